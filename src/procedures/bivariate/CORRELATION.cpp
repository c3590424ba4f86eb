/*
 * Plans tests of Pearson correlations on Fisher's z scale: one correlation against H0, two
 * one-sided tests against equivalence limits (tails 3), or the difference of two independent
 * correlations. CorrelationParameters lays out the entries and stores the group choices in
 * H1Choice and Rho2Choice, which check, search interval, residual and simulation read back by
 * position. CorrelationResidual returns achieved minus required power for the entry at G.CalcPar,
 * inside the bracket CorrelationSearchInterval narrows. For one sample the simulation hooks draw
 * pairs under the H0 or H1 correlation and test Fisher's z of the sample correlation.
 */
#include "procedures/bivariate/CORRELATION.h"

#include <cmath>
#include <limits>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/bivariate/PairSimulation.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

// A sample size below 3.00001 leaves Fisher's z without a variance.
constexpr Double SizeFloor = 3.00001;
// Entered sizes must reach 4, the first whole number of pairs at which 1 / sqrt(n - 3) exists (it
// is 1 there).
constexpr Double SmallestCheckedSize = 4;

// Both hold the choices of the last CorrelationParameters call, and later steps read the H1
// entries in value, difference or ratio form by them.
Integer H1Choice = 0;    // one sample: H1 as value, difference from H0 or ratio to it
Integer Rho2Choice = 2;  // two samples: correlation 2 as value, difference or ratio

bool Equivalence() { return G.NoOfTails == 3; }

// Positions count from 0: level, power, H0 (or the two limits), H1, then the size, so the size
// sits at 4, or at 5 when the second limit is added.
Integer OneSampleSizePosition() { return Equivalence() ? 5 : 4; }
// Two samples: H0 difference at 2, correlation 1 at 3, the correlation-2 entry at 4, the sizes at
// 5 and 6.
constexpr Integer Rho1Pos = 3, Size1Pos = 5, Size2Pos = 6;

void CorrelationParameters() {
  if (TwoSamples()) {
    Rho2Choice = ChoiceOfGroup(0);
    G.EffectForm = ChoiceOfGroup(1);
    SetParameterList(
        {SignificanceLevel, Power, H0CorrelationDifference, H1Correlation1,
         ChooseInt(Rho2Choice, H1Correlation2, H1Correlation2Difference, H1Correlation2Ratio)});
    AppendTwoSampleSizes();
  } else if (Equivalence()) {
    SetParameterList({SignificanceLevel, Power, LeftCorrelationLimit, RightCorrelationLimit,
                      H1Correlation, SampleSize});
  } else {
    H1Choice = ChoiceOfGroup(0);
    SetParameterList(
        {SignificanceLevel, Power, H0Correlation,
         ChooseInt(H1Choice, H1Correlation, H1CorrelationDifference, H1CorrelationRatio),
         SampleSize});
  }
}

Double CorrelationLow() { return G.ParLowLimit[H0Correlation]; }
Double CorrelationHigh() { return G.ParHighLimit[H0Correlation]; }
Double Rho1Low() { return G.ParLowLimit[H1Correlation1]; }
Double Rho1High() { return G.ParHighLimit[H1Correlation1]; }

// A sample size is checked when it is known: the calculated one is the search's business.
bool CheckKnownSize(Integer pos) {
  return G.CalcPar == pos || CheckRange(pos, SmallestCheckedSize, 99999);
}

bool CorrelationCheck() {
  if (TwoSamples()) {
    // The last check keeps the H0 difference at 2 within the range left above correlation 1,
    // because the power takes atanh(rho1 + d0); with rho1 = 0.6 the difference may not pass the
    // high limit minus 0.6.
    return CheckKnownSize(Size1Pos) &&
           CheckSecondValue(Size1Pos, Size2Pos, SmallestCheckedSize, 99999, G.EffectForm) &&
           CheckSecondValue(Rho1Pos, Rho1Pos + 1, Rho1Low(), Rho1High(), Rho2Choice) &&
           CheckDerived(2, Rho1Low() - PositionValue(Rho1Pos), Rho1High() - PositionValue(Rho1Pos),
                        {Rho1Pos});
  }
  if (!CheckKnownSize(OneSampleSizePosition())) return false;
  if (Equivalence()) {
    // Each limit is checked against the correlation range unless it is the one being calculated.
    return (G.CalcPar == 2 || CheckRange(2, CorrelationLow(), CorrelationHigh())) &&
           (G.CalcPar == 3 || CheckRange(3, CorrelationLow(), CorrelationHigh())) && CheckOrder(3);
  }
  return CheckSecondValue(2, 3, CorrelationLow(), CorrelationHigh(), H1Choice);
}

void LimitToCorrelations(Double& lo, Double& hi) {
  lo = MaxDbl(lo, CorrelationLow());
  hi = MinDbl(hi, CorrelationHigh());
}

void CorrelationSearchInterval(Double& lo, Double& hi) {
  if (TwoSamples()) {
    LimitEffectPair2(lo, hi, PositionValue(2), 2, Rho1Low(), Rho1High(), Rho2Choice);
    if (G.CalcPar == 2) {
      lo = MaxDbl(lo, Rho1Low() - PositionValue(Rho1Pos));
      hi = MinDbl(hi, Rho1High() - PositionValue(Rho1Pos));
    }
    LimitSizeMin(Size1Pos, Size2Pos, SizeFloor, lo, hi);
    return;
  }
  // A calculated size stays above 3 so that n - 3 is positive.
  if (G.CalcPar == OneSampleSizePosition()) lo = MaxDbl(lo, SizeFloor);
  if (!Equivalence()) {
    LimitEffectPair(lo, hi, 2, CorrelationLow(), CorrelationHigh(), H1Choice);
    return;
  }
  // The power is symmetric about the limits' midpoint on the z scale.
  if (G.CalcPar == 4)
    LimitByH0(lo, hi, std::tanh((std::atanh(PositionValue(2)) + std::atanh(PositionValue(3))) / 2));
  if (G.CalcPar == 2 || G.CalcPar == 3) LimitToCorrelations(lo, hi);
  OrderLimits(2, lo, hi);
}

// A NaN from an undefined Fisher z passes straight through to the residual.
Double CorrelationResidual() {
  const TestSettings s = ReadTestSettings();
  if (TwoSamples()) {
    const Double rho1 = PositionValue(Rho1Pos), n1 = PositionValue(Size1Pos);
    // Correlation 2 and size 2 are read in their chosen forms relative to correlation 1 and size
    // 1.
    const Double rho2 = SecondPositionValue(Rho1Pos + 1, rho1, Rho2Choice);
    const Double n2 = SecondPositionValue(Size2Pos, n1, G.EffectForm);
    return CorrelationDifferencePower(s, PositionValue(2), rho1, rho2, n1, n2) - s.power;
  }
  if (Equivalence()) {
    return CorrelationEquivalencePower(s, PositionValue(2), PositionValue(3), PositionValue(4),
                                       PositionValue(5)) -
           s.power;
  }
  const Double rho0 = PositionValue(2);
  const Double rho1 = SecondPositionValue(3, rho0, H1Choice);
  return CorrelationPower(s, rho0, rho1, PositionValue(4)) - s.power;
}

// ---- Simulation of the one-sample tests: pairs of unit variances with the H1 correlation, or
// under H0 the H0 correlation (the left limit); Fisher's z of the sample correlation.

Double SimZ0 = 0, SimZLower = 0, SimZUpper = 0;

// Both laws have unit variances and zero mean; under H0 the pairs take the correlation at position
// 2, which in the equivalence design is the left limit.
void CorrelationSimSetup(SimDesign& design) {
  const Double h0 = PositionValue(2);
  const Double h1 = Equivalence() ? PositionValue(4) : SecondPositionValue(3, h0, H1Choice);
  SimZ0 = std::atanh(h0);
  SimZLower = Equivalence() ? std::atanh(PositionValue(2)) : 0;
  SimZUpper = Equivalence() ? std::atanh(PositionValue(3)) : 0;
  SetPairLaws({1, 1, h0, 0}, {1, 1, h1, 0});
  design.h0 = 0;
  design.h1 = 1;
}

// Fewer than 4 pairs give p = 1. Clamping r to 0.9999999 in size, where atanh is about 8.41, keeps
// z finite for a perfect sample correlation.
Single CorrelationPValue(Integer n1, Integer, const SimDesign&, const SimWork& work) {
  if (n1 < 4) return 1;
  const PairMoments m = ReadPairMoments(n1, work);
  const Double r = MaxDbl(-0.9999999, MinDbl(0.9999999, m.sxy / std::sqrt(m.sxx * m.syy)));
  return NormalTestPValue(Single(std::atanh(r)), Single(SimZ0), Single(FisherZStandardError(m.n)),
                          Single(SimZLower), Single(SimZUpper));
}

// Simulation applies only to the one-sample designs, the only ones CorrelationSimSetup reads.
bool SimulatesOneSample() { return OneSample(); }

void ResetChoices() {
  H1Choice = 0;
  Rho2Choice = 2;
}

// A correlation at +-1 or a sample of 3 or fewer pairs leaves Fisher's z undefined: no power
// (the single-precision normal routines would turn a NaN into 0.5).
bool Defined(Double effect, Double se) { return std::isfinite(effect) && std::isfinite(se); }

constexpr Double Undefined = std::numeric_limits<Double>::quiet_NaN();

}  // namespace

// Example: n = 28 gives 1 / sqrt(25) = 0.2; n of 3 or less gives NaN rather than an error.
Double FisherZStandardError(Double n) { return n > 3 ? 1 / std::sqrt(n - 3) : Undefined; }

// Example: rho0 = 0, rho1 = 0.3 and n = 28 give d = 0.3095 with standard error 0.2 under both
// hypotheses and no correction.
Double CorrelationPower(const TestSettings& s, Double rho0, Double rho1, Double n) {
  const Double se = FisherZStandardError(n), d = std::atanh(rho1) - std::atanh(rho0);
  return Defined(d, se) ? ZPowerSE(s, d, 0, se, se) : Undefined;
}

Double CorrelationEquivalencePower(const TestSettings& s, Double lower, Double upper, Double rho1,
                                   Double n) {
  const Double se = FisherZStandardError(n), z1 = std::atanh(rho1);
  const Double aL = z1 - std::atanh(lower), aR = std::atanh(upper) - z1;
  // The sum is finite only when both distances are, so one test covers a limit or H1 at plus or
  // minus 1.
  return Defined(aL + aR, se) ? ZPowerEquiv(s, aL, aR, 0, se, se, se) : Undefined;
}

Double CorrelationDifferencePower(const TestSettings& s, Double d0, Double rho1, Double rho2,
                                  Double n1, Double n2) {
  const Double se = std::sqrt(1 / (n1 - 3) + 1 / (n2 - 3));
  // The H0 difference shifts correlation 1 before the transform: rho1 = 0.3 and d0 = 0.1 compare
  // atanh(rho2) with atanh(0.4).
  const Double d = std::atanh(rho2) - std::atanh(rho1 + d0);
  return Defined(d, se) ? ZPowerSE(s, d, 0, se, se) : Undefined;
}

const Family CorrelationTestFamily{.parameters = CorrelationParameters,
                                   .check = CorrelationCheck,
                                   .searchInterval = CorrelationSearchInterval,
                                   .residual = CorrelationResidual,
                                   .simSetup = CorrelationSimSetup,
                                   .simGenerate = GeneratePairs,
                                   .simPValue = CorrelationPValue,
                                   .simApplies = SimulatesOneSample,
                                   .reset = ResetChoices};
