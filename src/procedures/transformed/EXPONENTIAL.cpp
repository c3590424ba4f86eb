#include "procedures/transformed/EXPONENTIAL.h"

#include <cmath>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/NormalEstimation.h"
#include "procedures/normal/TESTS2.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/RANDDIST.h"

namespace {

using namespace cat;

enum Entry : Integer { Location = 0, ScaleLocationKnown = 1, ScaleLocationUnknown = 2 };

constexpr Double Unbounded = 99999;

bool Test() { return G.Procedure == 0; }
bool ConfidenceInterval() { return G.Procedure == 2; }

// ---- Location with the scale known (entry 0)

// H1 location as value, difference or ratio to H0 (tests of one or two tails).
Integer LocationChoice = 1;

// What the location designs read, once.
struct LocationValues {
  Double h0 = 0, h1 = 0;        // H0 and H1 location (one or two tails)
  Double lower = 0, upper = 0;  // equivalence limits
  Double scale = 0, n = 0;
};

LocationValues ReadLocationValues() {
  LocationValues v;
  if (TwoOneSided()) {
    v.lower = PositionValue(2);
    v.upper = PositionValue(3);
    v.h1 = PositionValue(4);
  } else {
    v.h0 = PositionValue(2);
    v.h1 = SecondPositionValue(3, v.h0, LocationChoice);
  }
  v.scale = PositionValue(G.LastPar - 1);
  v.n = PositionValue(G.LastPar);
  return v;
}

// The critical minimum above `from` at tail probability p: from + theta ln(1/p) / n.
Double CriticalMinimum(Double from, Double p, const LocationValues& v) {
  return from + v.scale * std::log(1 / p) / v.n;
}

// P(X(1) > x) under H1.
Double MinimumAbove(Double x, const LocationValues& v) {
  return std::exp(-v.n * MaxDbl(0, x - v.h1) / v.scale);
}

// The test rejects for a minimum beyond the critical values of its tails.
Double LocationPowerResidual(const TestSettings& s, const LocationValues& v) {
  const Double alpha = s.alpha;
  const auto oneSided = [&](bool leftTail) {
    if (leftTail) return 1 - MinimumAbove(CriticalMinimum(v.h0, 1 - alpha, v), v);
    return MinimumAbove(CriticalMinimum(v.h0, alpha, v), v);
  };
  const auto twoSided = [&] {
    return 1 - MinimumAbove(CriticalMinimum(v.h0, 1 - alpha / 2, v), v) +
           MinimumAbove(CriticalMinimum(v.h0, alpha / 2, v), v);
  };
  const auto equivalence = [&] {
    return MaxDbl(0, MinimumAbove(CriticalMinimum(v.lower, alpha, v), v) -
                         MinimumAbove(CriticalMinimum(v.upper, 1 - alpha, v), v));
  };
  return PowerResidualByTails(s, oneSided, twoSided, equivalence);
}

void LocationTestParameters() {
  LocationChoice = TwoOneSided() ? Integer(0) : ChoiceOfGroup(0);
  SetParameterList({SignificanceLevel, Power});
  if (TwoOneSided())
    ExtendParameterList({LeftLocationLimit, RightLocationLimit, H1Location});
  else
    ExtendParameterList(
        {H0Location, ChooseInt(LocationChoice, H1Location, H1LocationDifference, H1LocationRatio)});
  ExtendParameterList({Scale, SampleSize});
}

bool LocationTestCheck() { return !TwoOneSided() || CheckOrder(3); }

void LocationTestSearchInterval(Double& lo, Double& hi) {
  if (!TwoOneSided()) {
    // The power depends on H1 - H0 only.
    if (G.CalcPar == 2 && LocationChoice == 1)
      lo = hi;
    else
      LimitEffectPair(lo, hi, 2, -Unbounded, Unbounded, LocationChoice);
    return;
  }
  // The equivalence power rises up to the point where the left test starts to reject surely
  // and falls beyond it: that point, not the middle of the limits, separates the two roots.
  if (G.CalcPar == 4) {
    const LocationValues v = ReadLocationValues();
    LimitByH0(lo, hi, CriticalMinimum(v.lower, PositionValue(0), v));
  }
  OrderLimits(2, lo, hi);
}

Double LocationTestResidual() {
  return LocationPowerResidual(ReadTestSettings(), ReadLocationValues());
}

// Width of the shortest interval [X(1) - theta ln(1/alpha)/n, X(1)] at level 1 - alpha.
Double LocationIntervalWidth(Double level, Double scale, Double n) {
  return scale * std::log(1 / (1 - level)) / n;
}

// The interval above; estimate X(1) - theta/n, whose error e has
// P(|error| <= e) = exp(-max(0, 1 - k)) - exp(-(1 + k)), k = n e / theta.
void LocationEstimationParameters() {
  if (ConfidenceInterval())
    SetParameterList({ConfidenceLevel, IntervalWidth});
  else
    SetParameterList({ErrorLevel, Integer(G.NoOfTails == 1 ? UpperAbsoluteError : AbsoluteError)});
  ExtendParameterList({Scale, SampleSize});
}

Double LocationEstimationResidual() {
  const Double level = PositionValue(0), criterion = PositionValue(1);
  const Double scale = PositionValue(2), n = PositionValue(3);
  if (ConfidenceInterval()) return criterion - LocationIntervalWidth(level, scale, n);
  const Double k = n * criterion / scale;
  const Double within = 1 - std::exp(-(1 + k));
  const Double below = G.NoOfTails == 1 ? 0 : 1 - std::exp(-MaxDbl(0, 1 - k));
  return within - below - (1 - level);
}

// ---- Simulation of the location tests: the minimum of d new observations is
// mu + theta E / d with E standard exponential.

// H0 (two one-sided tests: the left limit), H1 and the limits of a test's values.
template <class TestValues>
void SetHypotheses(const TestValues& v, SimDesign& d) {
  d.lower = Single(v.lower);
  d.upper = Single(v.upper);
  d.h0 = TwoOneSided() ? d.lower : Single(v.h0);
  d.h1 = Single(v.h1);
}

void SetUpLocationSimulation(SimDesign& d) {
  const LocationValues v = ReadLocationValues();
  SetHypotheses(v, d);
  d.sd1 = Single(v.scale);
}

void GenerateMinimum(Integer d1, Integer, Single location, const SimDesign& design, SimWork& work) {
  if (d1 <= 0) return;
  const Single least = location + design.sd1 * Single(ExponentialRandom()) / Single(d1);
  work.minimum1 = work.drawn == 0 ? least : MinSng(work.minimum1, least);
  work.drawn += d1;
}

// P(X(1) >= x) when the location is mu.
Double MinimumTail(Single x, Single mu, Integer n, Single scale) {
  return std::exp(-Double(n) * MaxDbl(0, Double(x) - mu) / scale);
}

// The p-value by the tails from upper(v), the p-value against the null value v of a test that
// rejects for large statistics: one-sided against H0, two-sided twice the smaller side, two
// one-sided tests the larger of the upper p-value against the lower limit and the lower one
// against the upper limit.
template <class UpperPValue>
Single PValueByTails(const SimDesign& design, UpperPValue upper) {
  const TestSettings s = ReadTestSettings();
  const auto lower = [&](Single v) { return 1 - Double(upper(v)); };
  switch (s.tails) {
    case 1: return Single(s.leftTail ? lower(design.h0) : upper(design.h0));
    case 2: return Single(MinDbl(1, 2 * MinDbl(lower(design.h0), upper(design.h0))));
    case 3: return Single(MaxDbl(upper(design.lower), lower(design.upper)));
    default: return 1;
  }
}

Single LocationPValue(Integer n1, Integer, const SimDesign& design, const SimWork& work) {
  if (n1 < 1 || work.drawn < 1) return 1;
  return PValueByTails(design,
                       [&](Single mu) { return MinimumTail(work.minimum1, mu, n1, design.sd1); });
}

// The interval of the location mu = 0 from the minimum.
void SetUpLocationIntervalSimulation(SimDesign& d) {
  d.h0 = 0;
  d.widthLimit = Single(PositionValue(1));
  d.sd1 = Single(PositionValue(2));
}

void LocationInterval(Integer n1, Integer, const SimDesign& design, Single level, SimWork& work) {
  if (n1 < 1 || work.drawn < 1) {
    work.width = Single(NoValue);
    return;
  }
  const Double width = LocationIntervalWidth(level, design.sd1, n1);
  const Double upper = work.minimum1, lower = upper - width;
  work.width = Single(width);
  work.covered = lower < design.h0 && design.h0 < upper ? 1 : 0;
}

void ResetLocationChoice() { LocationChoice = 1; }

const Family LocationTestFamily{.parameters = LocationTestParameters,
                                .check = LocationTestCheck,
                                .searchInterval = LocationTestSearchInterval,
                                .residual = LocationTestResidual,
                                .simSetup = SetUpLocationSimulation,
                                .simGenerate = GenerateMinimum,
                                .simPValue = LocationPValue,
                                .reset = ResetLocationChoice};

const Family LocationEstimationFamily{.parameters = LocationEstimationParameters,
                                      .check = NoFurtherCheck,
                                      .searchInterval = NoSearchRule,
                                      .residual = LocationEstimationResidual,
                                      .simSetup = SetUpLocationIntervalSimulation,
                                      .simGenerate = GenerateMinimum,
                                      .simInterval = LocationInterval};

// ---- Scale (entries 1 and 2)

bool LocationKnown() { return G.ParListIndex == ScaleLocationKnown; }

// 2T/theta is chi-square with 2n degrees of freedom, or 2n - 2 with the location estimated.
Single ScaleDegreesOfFreedom(Double n) {
  return static_cast<Single>(LocationKnown() ? 2 * n : 2 * n - 2);
}

// The standard-deviation tests' list with the scale entries in their places.
Integer ScaleEntry(Integer sdEntry) {
  switch (sdEntry) {
    case H0Sd: return H0Scale;
    case H1Sd: return H1Scale;
    case H1SdDifference: return H1ScaleDifference;
    case H1SdRatio: return H1ScaleRatio;
    case H0SdRatio: return H0ScaleRatio;
    case H1SdRatio2: return H1ScaleRatio2;
    case LeftRatioLimit: return LeftScaleLimit;
    case RightRatioLimit: return RightScaleLimit;
    case H1Sd1: return H1Scale1;
    case H1Sd2: return H1Scale2;
    default: return sdEntry;
  }
}

void ScaleTestParameters() {
  SdParameters();
  for (Integer k = 0; k <= G.LastPar; ++k) G.ParIndex[k] = ScaleEntry(G.ParIndex[k]);
}

// The scale enters the chi-square and F laws as it is, not squared like a standard deviation.
Double ScaleTestResidual() {
  const TestSettings s = ReadTestSettings();
  ScaleTestValues v = ReadScaleTestValues();
  v.f1 = ScaleDegreesOfFreedom(v.n1);
  if (v.two) v.f2 = ScaleDegreesOfFreedom(v.n2);
  return ScaleTestPower(s, v, 1) - s.power;
}

// ---- Simulation of the scale designs. The observations have location 0, the location that
// entry 1 knows; entry 2 measures them from the sample minimum.

// Adds d observations of the scale to a sample's sum and minimum.
void DrawScaleSample(Integer d, Double scale, Single& sum, Single& minimum, Long& drawn) {
  Double added = 0;
  for (Integer i = 0; i < d; ++i) {
    const Single x = Single(scale * ExponentialRandom());
    added += x;
    minimum = drawn == 0 ? x : MinSng(minimum, x);
    ++drawn;
  }
  sum = Single(sum + added);
}

// One sample: the scale is the effect. Two samples: sample 2 has the effect (a ratio) times the
// scale of sample 1.
void GenerateScaleSamples(Integer d1, Integer d2, Single effect, const SimDesign& design,
                          SimWork& work) {
  const Double scale1 = TwoSamples() ? Double(design.sd1) : Double(effect);
  DrawScaleSample(d1, scale1, work.sum1, work.minimum1, work.drawn);
  if (TwoSamples()) DrawScaleSample(d2, effect * scale1, work.sum2, work.minimum2, work.drawn2);
}

// T of a sample of size n with its degrees of freedom (below 1 when it has too few).
struct ScaleStatistic {
  Double t = 0;
  Integer f = 0;
};

ScaleStatistic SampleStatistic(Integer n, Single sum, Single minimum) {
  if (n < 1) return {};
  const Double t = LocationKnown() ? Double(sum) : sum - Double(n) * minimum;
  return {t, Integer(ScaleDegreesOfFreedom(n))};
}

// The statistics of the trial's samples; false when a sample has no degree of freedom.
bool TrialStatistics(Integer n1, Integer n2, const SimWork& work, ScaleStatistic& s1,
                     ScaleStatistic& s2) {
  s1 = SampleStatistic(n1, work.sum1, work.minimum1);
  if (!TwoSamples()) return s1.f >= 1;
  s2 = SampleStatistic(n2, work.sum2, work.minimum2);
  return s1.f >= 1 && s2.f >= 1;
}

// (T2/f2) / (T1/f1): the F statistic of the ratio of scale 2 to scale 1.
Double ScaleRatioEstimate(const ScaleStatistic& s1, const ScaleStatistic& s2) {
  return (s2.t / s2.f) / (s1.t / s1.f);
}

void SetUpScaleSimulation(SimDesign& d) {
  const ScaleTestValues v = ReadScaleTestValues();
  SetHypotheses(v, d);
  d.sd1 = Single(v.two ? v.h1Sample1 : 1);
}

// 2T/theta0 against the chi-square law, or the ratio estimate over rho0 against the F law.
Single ScalePValue(Integer n1, Integer n2, const SimDesign& design, const SimWork& work) {
  ScaleStatistic s1, s2;
  if (!TrialStatistics(n1, n2, work, s1, s2)) return 1;
  if (!TwoSamples()) {
    return PValueByTails(design, [&](Single theta) {
      Single x = Single(2 * s1.t / theta), p = 1;
      ChiSquareUpper(1, s1.f, x, p);
      return p;
    });
  }
  const Double ratio = ScaleRatioEstimate(s1, s2);
  return PValueByTails(design, [&](Single rho) {
    Single F = Single(ratio / rho), p = 1;
    FUpper(1, s2.f, s1.f, F, p);
    return p;
  });
}

const Family ScaleTestFamily{.parameters = ScaleTestParameters,
                             .check = SdCheck,
                             .searchInterval = SdSearchInterval,
                             .residual = ScaleTestResidual,
                             .simSetup = SetUpScaleSimulation,
                             .simGenerate = GenerateScaleSamples,
                             .simPValue = ScalePValue};

void ScaleEstimationParameters() {
  if (TwoSamples()) G.EffectForm = ChoiceOfGroup(0);
  if (ConfidenceInterval())
    SetParameterList({ConfidenceLevel, WidthProbability, RelativeIntervalWidth});
  else
    SetParameterList({ErrorLevel, Integer(G.NoOfTails == 1 ? UpperRelativeError : RelativeError)});
  if (TwoSamples())
    AppendTwoSampleSizes();
  else
    AppendParameter(SampleSize);
}

Integer EstimationSizePosition() { return TwoSamples() ? G.LastPar - 1 : G.LastPar; }

bool ScaleEstimationCheck() {
  if (!TwoSamples()) return true;
  const Integer size1 = EstimationSizePosition();
  return CheckSecondValue(size1, size1 + 1, PositionLow(size1), PositionHigh(size1), G.EffectForm);
}

void ScaleEstimationSearchInterval(Double& lo, Double& hi) {
  if (!TwoSamples()) return;
  const Integer size1 = EstimationSizePosition();
  if (G.CalcPar == size1) LimitSize1(size1 + 1, lo, hi);
  if (G.CalcPar == size1 + 1) LimitSize2(size1, lo, hi);
}

// The variance designs' interval width and relative error, with these degrees of freedom.
Double ScaleEstimationResidual() {
  const bool two = TwoSamples();
  Single f1, f2 = 0;
  if (two) {
    const TwoSampleSizes n = ReadTwoSampleSizes(EstimationSizePosition());
    f1 = ScaleDegreesOfFreedom(n.n1);
    f2 = ScaleDegreesOfFreedom(n.n2);
  } else {
    f1 = ScaleDegreesOfFreedom(PositionValue(G.LastPar));
  }
  if (ConfidenceInterval()) {
    return VarianceWidthResidual(two, f1, f2, 1 - PositionValue(0), PositionValue(2),
                                 PositionValue(1));
  }
  return RelativeErrorResidual(two, f1, f2, PositionValue(0), PositionValue(1), G.NoOfTails);
}

// Intervals for the scale 1 (or the ratio 1) with the width relative to it.
void SetUpScaleIntervalSimulation(SimDesign& d) {
  d.h0 = 1;
  d.sd1 = 1;
  d.widthLimit = Single(PositionValue(2));
}

void ScaleInterval(Integer n1, Integer n2, const SimDesign& design, Single level, SimWork& work) {
  ScaleStatistic s1, s2;
  if (!TrialStatistics(n1, n2, work, s1, s2)) {
    work.width = Single(NoValue);
    return;
  }
  const bool two = TwoSamples();
  const Double statistic = two ? ScaleRatioEstimate(s1, s2) : 2 * s1.t;
  const ScaleLimits l =
      ScaleLawLimits(two, statistic, Single(s1.f), Single(s2.f), 1 - Double(level));
  const Double truth = design.h0;
  work.width = Single((l.upper - l.lower) / truth);
  work.covered = l.lower < truth && truth < l.upper ? 1 : 0;
}

const Family ScaleEstimationFamily{.parameters = ScaleEstimationParameters,
                                   .check = ScaleEstimationCheck,
                                   .searchInterval = ScaleEstimationSearchInterval,
                                   .residual = ScaleEstimationResidual,
                                   .simSetup = SetUpScaleIntervalSimulation,
                                   .simGenerate = GenerateScaleSamples,
                                   .simInterval = ScaleInterval};

// ---- Routing

const Family* RoutedFamily() {
  if (G.ParListIndex == Location) return Test() ? &LocationTestFamily : &LocationEstimationFamily;
  return Test() ? &ScaleTestFamily : &ScaleEstimationFamily;
}

void Describe() {
  static const char* const OneSample[] = {"Location (Scale known)", "Scale (location known)",
                                          "Scale (location unknown)"};
  static const char* const TwoSample[] = {"Location (Scale known)",
                                          "Scale2 / Scale1 (location known)",
                                          "Scale2 / Scale1 (location unknown)"};
  const Integer entry = G.ParListIndex;
  if (entry < 0 || entry > 2) {
    G.ProcText = "";
    return;
  }
  G.ProcText = TwoSamples() ? TwoSample[entry] : OneSample[entry];
}

}  // namespace

const Family ExponentialFamily{
    .route = RoutedFamily, .describe = Describe, .reset = ResetLocationChoice};
