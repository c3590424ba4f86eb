#include "procedures/transformed/BIOEQUIVALENCE.h"

#include <cmath>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST2.h"

namespace {

using namespace cat;

// H1 as the two medians (0) or their ratio (1); the spread as the residual standard deviation
// on the ln scale (0) or the coefficient of variation (1).
Integer RatioChoice = 1;
Integer SpreadChoice = 0;

// The chi density is below 1e-30 farther than this from its mode.
constexpr Double ChiHalfRange = 12;
// At a level of 0.5 or more the two one-sided tests never both reject, while just below it the
// power is at its largest: the search for a level stops short of that jump.
constexpr Double LargestLevel = 0.4999;

bool RatioGiven() { return RatioChoice == 1; }
Integer SpreadPosition() { return RatioGiven() ? 5 : 6; }

void BioequivalenceParameters() {
  RatioChoice = ChoiceOfGroup(0);
  SpreadChoice = ChoiceOfGroup(1);
  SetParameterList({SignificanceLevel, Power, LeftMedianRatioLimit, RightMedianRatioLimit});
  if (RatioGiven())
    AppendParameter(H1MedianRatio2);
  else
    ExtendParameterList({H1Median1, H1Median2});
  ExtendParameterList({SpreadChoice == 1 ? CoefficientOfVariation : ResidualSdLog, SampleSize});
}

TostDesign ReadTostDesign() {
  TostDesign d;
  d.alpha = PositionValue(0);
  d.lower = PositionValue(2);
  d.upper = PositionValue(3);
  d.ratio = RatioGiven() ? PositionValue(4) : PositionValue(5) / PositionValue(4);
  const Double spread = PositionValue(SpreadPosition());
  d.sigma = SpreadChoice == 1 ? LogSdOfCv(spread) : spread;
  d.n = PositionValue(SpreadPosition() + 1);
  return d;
}

bool BioequivalenceCheck() { return CheckOrder(3); }

// The power is symmetric in ln(ratio) about the ln of the limits' geometric mean.
void BioequivalenceSearchInterval(Double& lo, Double& hi) {
  const Double centre = GeometricMean(PositionValue(2), PositionValue(3));
  if (RatioGiven()) {
    if (G.CalcPar == 4) LimitByH0(lo, hi, centre);
  } else if (G.CalcPar == 4 || G.CalcPar == 5) {
    LimitSdRatio2(lo, hi, centre, 3, 0);
  }
  OrderLimits(2, lo, hi);
  if (G.CalcPar == 0) hi = MinDbl(hi, LargestLevel);
}

Double BioequivalenceResidual() { return TostPower(ReadTostDesign()) - PositionValue(1); }

// ---- Simulation of the cross-over: subject i of a trial is in sequence AB when i is odd, else
// in BA; its period difference is normal with mean +h (AB) or -h (BA) and standard deviation
// sigma_w sqrt 2. Sample 1 holds the AB differences, sample 2 the BA differences.

void SetUpSimulation(SimDesign& d) {
  const TostDesign t = ReadTostDesign();
  d.h1 = Single(std::log(t.ratio));
  d.lower = Single(std::log(t.lower));
  d.upper = Single(std::log(t.upper));
  d.h0 = d.lower;
  d.sd1 = Single(t.sigma);
  d.sd2 = d.sd1;
}

void AddDifferences(Long count, Single mean, Single sd, Single& sum, Single& sumsq) {
  if (count <= 0) return;
  DrawNormalDeviates(Integer(count));
  for (Long i = 1; i <= count; ++i) {
    const Single x = G.XValues[std::size_t(i)] * sd + mean;
    sum = sum + x;
    sumsq = sumsq + x * x;
  }
}

Long InSequenceAB(Long subjects) { return (subjects + 1) / 2; }

void GenerateSubjects(Integer d1, Integer, Single effect, const SimDesign& design, SimWork& work) {
  const Long before = work.drawn;
  work.drawn = before + d1;
  const Long ab = InSequenceAB(work.drawn) - InSequenceAB(before);
  const Single sd = Single(design.sd1 * std::sqrt(2.0));
  AddDifferences(ab, effect, sd, work.sum1, work.sumsq1);
  AddDifferences(d1 - ab, -effect, sd, work.sum2, work.sumsq2);
}

Single SquaredDeviations(Single sum, Single sumsq, Long n) { return sumsq - sum * sum / Single(n); }

// The two one-sided t tests of the estimated ln ratio (mean_AB - mean_BA)/2 against the limits.
Single SimulatedPValue(Integer n1, Integer, const SimDesign& design, const SimWork& work) {
  const Long ab = InSequenceAB(n1), ba = n1 - ab;
  const Single f = Single(n1 - 2);
  if (ab < 1 || ba < 1 || f < 1) return 1;
  const Double s = std::sqrt((Double(SquaredDeviations(work.sum1, work.sumsq1, ab)) +
                              SquaredDeviations(work.sum2, work.sumsq2, ba)) /
                             f);
  const Single estimate = (work.sum1 / Single(ab) - work.sum2 / Single(ba)) / 2;
  const Single se = Single(s / 2 * std::sqrt(1.0 / Double(ab) + 1.0 / Double(ba)));
  if (!(se > 0)) return 1;
  return TTestPValue(estimate, design.h0, se, design.lower, design.upper, f);
}

void ResetChoices() {
  RatioChoice = 1;
  SpreadChoice = 0;
}

}  // namespace

Double LogSdOfCv(Double cv) { return std::sqrt(std::log1p(cv * cv)); }

// Given the chi variable x of the estimated standard error, both tests reject when the
// estimate lies within u - t x / sqrt(f) and v + t x / sqrt(f) standard errors; that interval
// is empty beyond x_max.
Double TostPower(const TostDesign& d, Integer panelsPerUnit) {
  const Double f = d.n - 2;
  if (!(f > 0) || !(d.sigma > 0) || !(d.ratio > 0) || panelsPerUnit < 1) return 0;
  const Double se = d.sigma * std::sqrt(2 / d.n);
  const Double t = StudentTQuantileD(1 - d.alpha, f);
  const Double u = std::log(d.upper / d.ratio) / se;
  const Double v = std::log(d.lower / d.ratio) / se;
  const Double rootF = std::sqrt(f);
  const Double xMax = rootF * (u - v) / (2 * t);
  const Double mode = std::sqrt(MaxDbl(f - 1, 0));
  const Double a = MaxDbl(0, mode - ChiHalfRange);
  const Double b = MinDbl(xMax, mode + ChiHalfRange);
  if (!(t > 0) || !(b > a)) return 0;
  const auto integrand = [&](Double x) {
    const Double shift = t * x / rootF;
    return (NormalCdfD(u - shift) - NormalCdfD(v + shift)) * ChiDensity(x, f);
  };
  const Integer panels = Integer(std::ceil((b - a) * panelsPerUnit));
  const Double width = (b - a) / panels;
  Double power = 0;
  for (Integer i = 0; i < panels; ++i)
    power += GaussLegendre16::Integrate(integrand, a + i * width, a + (i + 1) * width);
  return power;
}

const Family BioequivalenceFamily{.parameters = BioequivalenceParameters,
                                  .check = BioequivalenceCheck,
                                  .searchInterval = BioequivalenceSearchInterval,
                                  .residual = BioequivalenceResidual,
                                  .simSetup = SetUpSimulation,
                                  .simGenerate = GenerateSubjects,
                                  .simPValue = SimulatedPValue,
                                  .reset = ResetChoices};
