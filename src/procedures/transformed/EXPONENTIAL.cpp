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

// Interval [X(1) - theta ln(1/alpha)/n, X(1)]; estimate X(1) - theta/n, whose error e has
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
  if (ConfidenceInterval()) return criterion - scale * std::log(1 / (1 - level)) / n;
  const Double k = n * criterion / scale;
  const Double within = 1 - std::exp(-(1 + k));
  const Double below = G.NoOfTails == 1 ? 0 : 1 - std::exp(-MaxDbl(0, 1 - k));
  return within - below - (1 - level);
}

// ---- Simulation of the location tests: the minimum of d new observations is
// mu + theta E / d with E standard exponential.

void SetUpLocationSimulation(SimDesign& d) {
  const LocationValues v = ReadLocationValues();
  d.lower = Single(v.lower);
  d.upper = Single(v.upper);
  d.h0 = TwoOneSided() ? d.lower : Single(v.h0);
  d.h1 = Single(v.h1);
  d.sd1 = Single(v.scale);
}

Single ExponentialRandom() { return Single(-std::log(Double(UniformRandom()) + 1e-10)); }

void GenerateMinimum(Integer d1, Integer, Single location, const SimDesign& design, SimWork& work) {
  if (d1 <= 0) return;
  const Single least = location + design.sd1 * ExponentialRandom() / Single(d1);
  work.minimum1 = work.drawn == 0 ? least : MinSng(work.minimum1, least);
  work.drawn += d1;
}

// P(X(1) >= x) when the location is mu.
Double MinimumTail(Single x, Single mu, Integer n, Single scale) {
  return std::exp(-Double(n) * MaxDbl(0, Double(x) - mu) / scale);
}

Single LocationPValue(Integer n1, Integer, const SimDesign& design, const SimWork& work) {
  if (n1 < 1 || work.drawn < 1) return 1;
  const TestSettings s = ReadTestSettings();
  const Single x = work.minimum1;
  const auto right = [&](Single mu) { return MinimumTail(x, mu, n1, design.sd1); };
  const auto left = [&](Single mu) { return 1 - MinimumTail(x, mu, n1, design.sd1); };
  switch (s.tails) {
    case 1: return Single(s.leftTail ? left(design.h0) : right(design.h0));
    case 2: return Single(MinDbl(1, 2 * MinDbl(left(design.h0), right(design.h0))));
    case 3: return Single(MaxDbl(right(design.lower), left(design.upper)));
    default: return 1;
  }
}

bool NoCheck() { return true; }
void NoSearchRule(Double&, Double&) {}

void ResetLocationChoice() { LocationChoice = 1; }

const Family LocationTestFamily{.parameters = LocationTestParameters,
                                .check = LocationTestCheck,
                                .searchInterval = LocationTestSearchInterval,
                                .residual = LocationTestResidual,
                                .simSetup = SetUpLocationSimulation,
                                .simGenerate = GenerateMinimum,
                                .simPValue = LocationPValue,
                                .simInterval = nullptr,
                                .reset = ResetLocationChoice};

const Family LocationEstimationFamily{.parameters = LocationEstimationParameters,
                                      .check = NoCheck,
                                      .searchInterval = NoSearchRule,
                                      .residual = LocationEstimationResidual,
                                      .simSetup = nullptr,
                                      .simGenerate = nullptr,
                                      .simPValue = nullptr,
                                      .simInterval = nullptr};

// ---- Scale (entries 1 and 2)

// 2T/theta is chi-square with 2n degrees of freedom, or 2n - 2 with the location estimated.
Single ScaleDegreesOfFreedom(Double n) {
  return static_cast<Single>(G.ParListIndex == ScaleLocationKnown ? 2 * n : 2 * n - 2);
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

const Family ScaleTestFamily{.parameters = ScaleTestParameters,
                             .check = SdCheck,
                             .searchInterval = SdSearchInterval,
                             .residual = ScaleTestResidual,
                             .simSetup = nullptr,
                             .simGenerate = nullptr,
                             .simPValue = nullptr,
                             .simInterval = nullptr,
                             .reset = nullptr};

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

const Family ScaleEstimationFamily{.parameters = ScaleEstimationParameters,
                                   .check = ScaleEstimationCheck,
                                   .searchInterval = ScaleEstimationSearchInterval,
                                   .residual = ScaleEstimationResidual,
                                   .simSetup = nullptr,
                                   .simGenerate = nullptr,
                                   .simPValue = nullptr,
                                   .simInterval = nullptr};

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

const Family ExponentialFamily{.parameters = nullptr,
                               .check = nullptr,
                               .searchInterval = nullptr,
                               .residual = nullptr,
                               .simSetup = nullptr,
                               .simGenerate = nullptr,
                               .simPValue = nullptr,
                               .simInterval = nullptr,
                               .route = RoutedFamily,
                               .describe = Describe,
                               .reset = ResetLocationChoice};
