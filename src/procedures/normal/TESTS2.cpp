/*
 * Implements the standard-deviation test family. SdParameters builds the parameter list from the
 * chosen effect group and the number of samples; ReadScaleTestValues reads the values back from
 * those same positions; SdResidual gives the chi-square (one sample) or F (two samples) power
 * minus the required power. SdCheck and SdSearchInterval pass the choice and the sample-size
 * position to the shared ScaleDesign routines. SdEffectChoice is written by SdParameters and read
 * by all the others, so SdParameters must run first, and the family's reset sets it back to 0.
 */
#include "procedures/normal/TESTS2.h"

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

// How the H1 effect is given: 0 value, 1 difference (one sample) or ratio (two samples), 2 ratio.
Integer SdEffectChoice = 0;

// SdDesignMeanKnown compares G.ParListIndex with this entry, which selects n rather than n - 1
// degrees of freedom.
constexpr Integer MeanKnownEntry = 2;

using namespace cat;

// A ratio of scale parameters as it enters the statistic's law.
Double Raised(Double x, int exponent) { return exponent == 2 ? x * x : x; }

// Two-sample designs with the H1 ratio itself; otherwise the two standard deviations.
bool RatioGiven() { return SdEffectChoice == 1; }

// The H1 values start after H0 or after the two equivalence limits.
Integer FirstH1Position() { return TwoOneSided() ? 4 : 3; }
// Sample size (1) is the last position of one sample, the one before last of two samples.
Integer SizePosition() { return TwoSamples() ? G.LastPar - 1 : G.LastPar; }

// The midpoint of the equivalence limits on the ratio scale.
Double LimitsCentre() { return GeometricMean(PositionValue(2), PositionValue(3)); }

// With the ratio given, it is read directly. Otherwise sd1 sits at the first H1 position, and sd2
// is resolved from the next entry by SecondValue under SdEffectChoice. The result is sd2 / sd1:
// sd1 2 and sd2 3 give 1.5.
Double H1Ratio() {
  const Integer h = FirstH1Position();
  if (RatioGiven()) return PositionValue(h);
  const Double sd1 = PositionValue(h);
  return SecondValue(h + 1, static_cast<Single>(sd1), SdEffectChoice) / sd1;
}

}  // namespace

// H0 (at 2) and the equivalence limits (at 2 and 3) share positions, so only one set is filled.
// The other set stays 0.
ScaleTestValues ReadScaleTestValues() {
  ScaleTestValues v;
  v.two = TwoSamples();
  if (TwoOneSided()) {
    v.lower = PositionValue(2);
    v.upper = PositionValue(3);
  } else {
    v.h0 = PositionValue(2);
  }
  // For two samples h1 is always the ratio. h1Sample1 holds sd1 only when both standard deviations
  // are entered; otherwise it stays 1.
  if (v.two) {
    const TwoSampleSizes n = ReadTwoSampleSizes(SizePosition());
    v.n1 = n.n1;
    v.n2 = n.n2;
    v.h1 = H1Ratio();
    if (!RatioGiven()) v.h1Sample1 = PositionValue(FirstH1Position());
    return v;
  }
  v.n1 = PositionValue(SizePosition());
  // One-sample equivalence has H1 at 4 as a plain value. Otherwise the entry at 3 is a value, a
  // difference or a ratio relative to h0, according to SdEffectChoice.
  v.h1 = TwoOneSided() ? PositionValue(4)
                       : Double(SecondValue(3, static_cast<Single>(v.h0), SdEffectChoice));
  return v;
}

namespace {

// Each sample size is bounded by the other. Outside equivalence the H1 ratio is bounded against H0
// at 2. In equivalence it is bounded against the limits' geometric mean: at 4 when the ratio is
// given, or at 4 or 5 when the two standard deviations are given.
void LimitTwoSampleSearch(Double& lo, Double& hi, Integer choice, Integer size1) {
  if (G.CalcPar == size1) LimitSize1(size1 + 1, lo, hi);
  if (G.CalcPar == size1 + 1) LimitSize2(size1, lo, hi);
  if (!TwoOneSided()) {
    LimitSdRatio(lo, hi, 2, choice);
  } else if (choice == 1) {
    if (G.CalcPar == 4) LimitByH0(lo, hi, LimitsCentre());
  } else if (G.CalcPar == 4 || G.CalcPar == 5) {
    LimitSdRatio2(lo, hi, LimitsCentre(), 3, choice);
  }
}

}  // namespace

Double ChiSquareLaw::Quantile(Double p) const { return ChiSquareQuantile(Single(p), f); }
Double ChiSquareLaw::Cdf(Double x) const { return ChiSquareCdf(Single(x), f); }
// Not const: FQuantileDegrees may adjust f2 and f1 before the quantile, so that later Cdf calls on
// the same object use the same degrees of freedom.
Double FLaw::Quantile(Double p) {
  FQuantileDegrees(f2, f1);
  return FQuantile(Single(p), f2, f1);
}
Double FLaw::Cdf(Double x) const { return FCdf(Single(x), f2, f1); }

// Sample 2 gives the numerator degrees of freedom. For n1 10 and n2 20 with an estimated mean,
// this gives FLaw{19, 9}.
FLaw TwoSampleLaw(Single n1, Single n2, bool meanKnown) {
  return FLaw{SdDegreesOfFreedom(n2, meanKnown), SdDegreesOfFreedom(n1, meanKnown)};
}

// Dividing by the upper quantile gives the lower limit. For alpha 0.05 the quantiles are taken at
// 0.975 and 0.025.
ScaleLimits ScaleLawLimits(bool two, Double statistic, Single f1, Single f2, Double alpha) {
  const auto limits = [&](auto law) {
    return ScaleLimits{statistic / law.Quantile(1 - alpha / 2),
                       statistic / law.Quantile(alpha / 2)};
  };
  return two ? limits(FLaw{f2, f1}) : limits(ChiSquareLaw{f1});
}

TwoSampleSizes ReadTwoSampleSizes(Integer k) {
  TwoSampleSizes n;
  n.n1 = static_cast<Single>(PositionValue(k));
  n.n2 = SecondValue(k + 1, n.n1, G.EffectForm);
  return n;
}

// For n 10 this gives 10 with the mean known and 9 with it estimated.
Single SdDegreesOfFreedom(Double n, bool meanKnown) {
  return static_cast<Single>(meanKnown ? n : n - 1);
}

bool SdDesignMeanKnown() { return G.ParListIndex == MeanKnownEntry; }

// The null critical value is scaled by (h0 / h1)^exponent. For standard deviations with h0 1 and
// h1 2, the scale is 0.25, so a right-tailed power is 1 - Cdf(0.25 q). For two samples the scale
// is written as 1 / (h1 / h0)^exponent.
Double ScaleTestPower(const TestSettings& s, const ScaleTestValues& v, int exponent) {
  if (!v.two) {
    ChiSquareLaw law{v.f1};
    // Tails 3 means two one-sided tests of equivalence. The limits are taken relative to h1, not
    // h0.
    if (s.tails == 3) {
      return ScaledLawEquivalencePower(law, s.alpha, Raised(v.upper / v.h1, exponent),
                                       Raised(v.lower / v.h1, exponent));
    }
    return ScaledLawPower(law, s, Raised(v.h0 / v.h1, exponent));
  }
  FLaw law{v.f2, v.f1};
  if (s.tails == 3) {
    return ScaledLawEquivalencePower(law, s.alpha, Raised(v.upper / v.h1, exponent),
                                     Raised(v.lower / v.h1, exponent));
  }
  return ScaledLawPower(law, s, 1 / Raised(v.h1 / v.h0, exponent));
}

// The order of the groups matters: SdParameters reads group 0 as the effect choice and group 1 as
// EffectForm.
void SdOptions() {
  if (TwoSamples()) {
    OfferGroups({13, 2});
    // Group 13 has two alternatives only.
    HideThirdAlternative(0);
  } else if (!TwoOneSided()) {
    OfferGroups({3});
  }
}

// In the list, alpha and power come first, then either H0 or the two limits, then H1, and the
// sample size(s) last. With two standard deviations, choice 2 also maps to the ratio entry.
void SdParameters() {
  SdEffectChoice = ChoiceOfGroup(0);
  if (TwoSamples()) G.EffectForm = ChoiceOfGroup(1);
  const Integer g = SdEffectChoice;
  SetParameterList({SignificanceLevel, Power});
  if (TwoOneSided()) ExtendParameterList({LeftRatioLimit, RightRatioLimit});
  if (OneSample()) {
    if (TwoOneSided())
      ExtendParameterList({H1Sd, SampleSize});
    else
      ExtendParameterList({H0Sd, ChooseInt(g, H1Sd, H1SdDifference, H1SdRatio), SampleSize});
    return;
  }
  if (!TwoOneSided()) AppendParameter(H0SdRatio);
  if (RatioGiven())
    AppendParameter(H1SdRatio2);
  else
    ExtendParameterList({H1Sd1, ChooseInt(g, H1Sd2, H1SdRatio2, H1SdRatio2)});
  AppendTwoSampleSizes();
}

// Two samples check sample size 2 against the range of size 1. One-sample non-equivalence designs
// check the H1 entry at 3 against the range of H0 at 2. Equivalence designs also need their limits
// in order.
bool ScaleDesignCheck(Integer choice, Integer size1) {
  if (TwoSamples()) {
    if (!CheckSecondValue(size1, size1 + 1, PositionLow(size1), PositionHigh(size1), G.EffectForm))
      return false;
  } else if (!TwoOneSided()) {
    if (!CheckSecondValue(2, 3, PositionLow(2), PositionHigh(2), choice)) return false;
  }
  return !TwoOneSided() || CheckOrder(3);
}

void ScaleDesignSearchInterval(Double& lo, Double& hi, Integer choice, Integer size1) {
  if (OneSample()) {
    if (TwoOneSided()) {
      if (G.CalcPar == 4) LimitByH0(lo, hi, LimitsCentre());
    } else if (G.CalcPar == 2 && choice == 2) {
      // With H1 given as a ratio the power does not depend on H0.
      lo = hi;
    } else {
      LimitEffectPair(lo, hi, 2, PositionLow(2), PositionHigh(2), choice);
    }
  } else if (TwoOneSided() || choice != 2) {
    LimitTwoSampleSearch(lo, hi, choice, size1);
  }
  // Equivalence designs always pass through OrderLimits for the limits at 2 and 3, after any
  // narrowing above.
  if (TwoOneSided()) OrderLimits(2, lo, hi);
}

bool SdCheck() { return ScaleDesignCheck(SdEffectChoice, SizePosition()); }

void SdSearchInterval(Double& lo, Double& hi) {
  ScaleDesignSearchInterval(lo, hi, SdEffectChoice, SizePosition());
}

// The degrees of freedom are set here, not by ReadScaleTestValues. The exponent is 2 because
// standard deviations enter the law squared.
Double SdResidual() {
  const TestSettings s = ReadTestSettings();
  ScaleTestValues v = ReadScaleTestValues();
  const bool meanKnown = SdDesignMeanKnown();
  v.f1 = SdDegreesOfFreedom(v.n1, meanKnown);
  if (v.two) v.f2 = SdDegreesOfFreedom(v.n2, meanKnown);
  return ScaleTestPower(s, v, 2) - s.power;
}

namespace {
void ResetChoices() { SdEffectChoice = 0; }
}  // namespace

// The record has no simulation hooks, so only the analytic residual is available.
const Family SdTestFamily{.parameters = SdParameters,
                          .check = SdCheck,
                          .searchInterval = SdSearchInterval,
                          .residual = SdResidual,
                          .reset = ResetChoices};
