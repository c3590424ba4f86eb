/*
 * Plans Fisher's exact test of two independent proportions and supplies the pieces the chi-square
 * test shares. The list holds level, power, p1, a p2 entry given as a value, difference or ratio,
 * and two sample sizes, and ReadTwoProportions turns those positions back into p1, p2, n1 and n2.
 * Power is always found with the continuity-corrected pooled z approximation. The simulation draws
 * binomial counts and scores them with the exact conditional p-value. TwoProportionSimSetup must
 * run before TwoProportionSimGenerate, because the generator reads the probabilities the set-up
 * stores.
 */
#include "procedures/proportions/FISHER.h"

#include <algorithm>
#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/PROBDIST2.h"
#include "stats/RANDDIST.h"

namespace {

using namespace cat;

// Positions 0 and 1 hold the level and the power, so the proportions and sizes start at 2.
constexpr Integer Proportion1Pos = 2, Proportion2Pos = 3, Size1Pos = 4, Size2Pos = 5;

// Form of the p2 entry, read from choice group 0 by FisherParameters and used to turn that entry
// into p2. The reset returns it to 0.
Integer Proportion2Choice = 0;

// The exact test is planned with the corrected approximation, so the correction is on whatever box
// 0 says.
Double FisherResidual() {
  return TwoProportionResidual(ReadTestSettings(), ReadTwoProportions(), true);
}

void ResetProportion2Choice() { Proportion2Choice = 0; }

// Success probabilities of samples 1 and 2 under H0 (row 0) and H1 (row 1).
Double SimProportion[2][2] = {{0, 0}, {0, 0}};

// ln of the hypergeometric probability of x marked among n drawn from N with M marked.
Double LogHyperProbability(Long x, Long N, Long M, Long n) {
  // ln C(a, b) is computed through log-gamma, so large tables never form huge factorials.
  const auto logChoose = [](Double a, Double b) {
    return LogGammaD(a + 1) - LogGammaD(b + 1) - LogGammaD(a - b + 1);
  };
  return logChoose(M, x) + logChoose(N - M, n - x) - logChoose(N, n);
}

// Two-sided: the probability of the tables no more likely than the one observed (with R's
// relative allowance of 1E-07).
Double FisherTwoSidedPValue(Long x2, Long N, Long M, Long n) {
  // The counts possible with both margins fixed. For example, N = 10, M = 7, n = 5 allows x from 2
  // to 5.
  const Long lowest = std::max<Long>(0, n - (N - M)), highest = std::min(n, M);
  // Adding log1p(1e-7) raises the observed probability by a factor 1 + 1e-7. Tables equal to it up
  // to rounding therefore still count as no more likely.
  const Double observed = LogHyperProbability(x2, N, M, n) + std::log1p(1e-7);
  Double p = 0;
  for (Long x = lowest; x <= highest; ++x) {
    const Double logProbability = LogHyperProbability(x, N, M, n);
    if (logProbability <= observed) p += std::exp(logProbability);
  }
  // Rounding in the sum can carry it slightly above 1.
  return std::min(1.0, p);
}

// In this simulation sum1 and sum2 are the success counts of samples 1 and 2.
Single SimulatedFisherPValue(Integer n1, Integer n2, const SimDesign&, const SimWork& work) {
  return FisherPValue(Long(work.sum1), n1, Long(work.sum2), n2);
}

}  // namespace

void FisherParameters() {
  Proportion2Choice = ChoiceOfGroup(0);
  G.EffectForm = ChoiceOfGroup(1);
  SetParameterList(
      {SignificanceLevel, Power, H1Proportion1,
       ChooseInt(Proportion2Choice, H1Proportion2, H1Proportion2Difference, H1Proportion2Ratio)});
  // The two sizes land at positions 4 and 5, after the four entries above.
  AppendTwoSampleSizes();
}

bool FisherCheck() {
  // The p2 and n2 derived from their entries must stay within the limits of p1 and of sample size
  // 1.
  return CheckSecondValue(Proportion1Pos, Proportion2Pos, G.ParLowLimit[H1Proportion1],
                          G.ParHighLimit[H1Proportion1], Proportion2Choice) &&
         CheckSecondValue(Size1Pos, Size2Pos, G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm);
}

void FisherSearchInterval(Double& lo, Double& hi) {
  LimitEffectPair(lo, hi, Proportion1Pos, G.ParLowLimit[H1Proportion1],
                  G.ParHighLimit[H1Proportion1], Proportion2Choice);
  // When a sample size is calculated, the other size's entry bounds it.
  if (G.CalcPar == Size1Pos)
    LimitSize1(Size2Pos, lo, hi);
  else if (G.CalcPar == Size2Pos)
    LimitSize2(Size1Pos, lo, hi);
}

TwoProportions ReadTwoProportions() {
  TwoProportions v;
  v.p1 = PositionValue(Proportion1Pos);
  v.p2 = SecondPositionValue(Proportion2Pos, v.p1, Proportion2Choice);
  v.n1 = PositionValue(Size1Pos);
  v.n2 = SecondPositionValue(Size2Pos, v.n1, G.EffectForm);
  return v;
}

Double TwoProportionResidual(const TestSettings& s, const TwoProportions& v, bool corrected) {
  // Under H0 both samples share the size-weighted proportion. For example, p1 = 0.2, p2 = 0.4 and
  // n1 = n2 = 50 give 0.3, s0 = 0.0917, s1 = 0.0894 and c = 0.02.
  const Double pooled = (v.n1 * v.p1 + v.n2 * v.p2) / (v.n1 + v.n2);
  const Double inverseSizes = 1 / v.n1 + 1 / v.n2;
  const Double s0 = std::sqrt(pooled * (1 - pooled) * inverseSizes);
  const Double s1 = std::sqrt(v.p1 * (1 - v.p1) / v.n1 + v.p2 * (1 - v.p2) / v.n2);
  const Double c = corrected ? inverseSizes / 2 : 0;
  return ZPowerResidual(s, v.p2 - v.p1, c, s0, s1);
}

void TwoProportionSimSetup(SimDesign& design) {
  const TwoProportions v = ReadTwoProportions();
  // H0 gives both samples the pooled proportion of the final sizes. Interim analyses use the same
  // value.
  const Double pooled = (v.n1 * v.p1 + v.n2 * v.p2) / (v.n1 + v.n2);
  SimProportion[0][0] = SimProportion[0][1] = pooled;
  SimProportion[1][0] = v.p1;
  SimProportion[1][1] = v.p2;
  // The hypothesis passed to the generator is 0 or 1, and it picks the row of SimProportion.
  design.h0 = 0;
  design.h1 = 1;
}

void TwoProportionSimGenerate(Integer d1, Integer d2, Single hypothesis, const SimDesign&,
                              SimWork& work) {
  const Double* p = SimProportion[hypothesis > 0.5f ? 1 : 0];
  work.sum1 += Single(BinomialRandom(d1, p[0]));
  work.sum2 += Single(BinomialRandom(d2, p[1]));
}

Single FisherPValue(Long x1, Long n1, Long x2, Long n2) {
  // A sample with no units gives no evidence, so the p-value is 1.
  if (n1 <= 0 || n2 <= 0) return 1;
  // Given the total number of successes M, x2 is hypergeometric: n2 are drawn from N, of which M
  // are marked.
  const Long N = n1 + n2, M = x1 + x2;
  switch (G.NoOfTails) {
    // The left tail looks at small x2, that is, p2 below p1.
    case 1: return Single(IsTrue(G.LeftTail) ? HyperLower(x2, N, M, n2) : HyperUpper(x2, N, M, n2));
    case 2: return Single(FisherTwoSidedPValue(x2, N, M, n2));
    // Tails other than 1 and 2 are not tested here and give 1.
    default: return 1;
  }
}

Single ChiSquarePValue(Long x1, Long n1, Long x2, Long n2, bool corrected) {
  if (n1 <= 0 || n2 <= 0) return 1;
  const Double pooled = Double(x1 + x2) / (n1 + n2);
  // A pooled proportion of 0 or 1 makes the standard error 0, so no z is formed.
  if (pooled <= 0 || pooled >= 1) return 1;
  const Double inverseSizes = 1.0 / n1 + 1.0 / n2;
  const Double difference = Double(x2) / n2 - Double(x1) / n1;
  // Yates shrinks |difference| by (1/n1 + 1/n2)/2, not past 0, and keeps the sign. For example,
  // -0.05 with n1 = n2 = 50 becomes -0.03.
  const Double shrunk = std::max(0.0, std::fabs(difference) - inverseSizes / 2);
  const Double numerator = corrected ? std::copysign(shrunk, difference) : difference;
  const Double z = numerator / std::sqrt(pooled * (1 - pooled) * inverseSizes);
  return TailPValue(ReadTestSettings(), Single(z), 0, 1, 0, 0, NormalCdf);
}

const Family FisherFamily{.parameters = FisherParameters,
                          .check = FisherCheck,
                          .searchInterval = FisherSearchInterval,
                          .residual = FisherResidual,
                          .simSetup = TwoProportionSimSetup,
                          .simGenerate = TwoProportionSimGenerate,
                          .simPValue = SimulatedFisherPValue,
                          .reset = ResetProportion2Choice};
