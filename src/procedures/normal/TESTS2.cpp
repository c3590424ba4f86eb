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

constexpr Integer MeanKnownEntry = 2;

using namespace cat;

Double Squared(Double x) { return x * x; }

// Two-sample designs with the H1 ratio itself; otherwise the two standard deviations.
bool RatioGiven() { return SdEffectChoice == 1; }

// The H1 values start after H0 or after the two equivalence limits.
Integer FirstH1Position() { return TwoOneSided() ? 4 : 3; }
// Sample size (1) is the last position of one sample, the one before last of two samples.
Integer SizePosition() { return TwoSamples() ? G.LastPar - 1 : G.LastPar; }

// The midpoint of the equivalence limits on the ratio scale.
Double LimitsCentre() { return GeometricMean(PositionValue(2), PositionValue(3)); }

Double H1Ratio() {
  const Integer h = FirstH1Position();
  if (RatioGiven()) return PositionValue(h);
  const Double sd1 = PositionValue(h);
  return SecondValue(h + 1, static_cast<Single>(sd1), SdEffectChoice) / sd1;
}

// Power of the one- or two-sided test whose statistic, relative to its null distribution, is
// scaled by scale under H1.
template <class Law>
Double PowerOfTest(Law& law, const TestSettings& s, Double scale) {
  const Double alpha = s.alpha;
  auto cdfAtCritical = [&](Double p) { return law.Cdf(scale * law.Quantile(p)); };
  if (s.tails == 2) return 1 - cdfAtCritical(1 - alpha / 2) + cdfAtCritical(alpha / 2);
  if (s.leftTail) return cdfAtCritical(alpha);
  return 1 - cdfAtCritical(1 - alpha);
}

// Both one-sided tests reject: the difference of their marginal probabilities.
template <class Law>
Double PowerOfEquivalence(Law& law, Double alpha, Double rightScale, Double leftScale) {
  const Double right = law.Cdf(law.Quantile(alpha) * rightScale);
  return right - law.Cdf(law.Quantile(1 - alpha) * leftScale);
}

Double OneSamplePower(const TestSettings& s) {
  const Double alpha = s.alpha;
  ChiSquareLaw law{SdDegreesOfFreedom(PositionValue(SizePosition()))};
  if (TwoOneSided()) {
    const Double sd1 = PositionValue(4);
    return PowerOfEquivalence(law, alpha, Squared(PositionValue(3) / sd1), Squared(PositionValue(2) / sd1));
  }
  const Double sd0 = PositionValue(2);
  const Single sd1 = SecondValue(3, static_cast<Single>(sd0), SdEffectChoice);
  return PowerOfTest(law, s, Squared(sd0 / sd1));
}

Double TwoSamplePower(const TestSettings& s) {
  const Double alpha = s.alpha;
  FLaw law = TwoSampleLaw(SizePosition());
  const Double ratio1 = H1Ratio();
  if (TwoOneSided()) {
    return PowerOfEquivalence(law, alpha, Squared(PositionValue(3) / ratio1), Squared(PositionValue(2) / ratio1));
  }
  return PowerOfTest(law, s, 1 / Squared(ratio1 / PositionValue(2)));
}

void LimitTwoSampleSearch(Double& lo, Double& hi) {
  const Integer size1 = SizePosition();
  if (G.CalcPar == size1) LimitSize1(size1 + 1, lo, hi);
  if (G.CalcPar == size1 + 1) LimitSize2(size1, lo, hi);
  if (!TwoOneSided()) {
    LimitSdRatio(lo, hi, 2, SdEffectChoice);
  } else if (RatioGiven()) {
    if (G.CalcPar == 4) LimitByH0(lo, hi, LimitsCentre());
  } else if (G.CalcPar == 4 || G.CalcPar == 5) {
    LimitSdRatio2(lo, hi, LimitsCentre(), 3, SdEffectChoice);
  }
}

}  // namespace

Double ChiSquareLaw::Quantile(Double p) const { return ChiSquareQuantile(Single(p), f); }
Double ChiSquareLaw::Cdf(Double x) const { return ChiSquareCdf(Single(x), f); }
Double FLaw::Quantile(Double p) {
  FQuantileDegrees(f2, f1);
  return FQuantile(Single(p), f2, f1);
}
Double FLaw::Cdf(Double x) const { return FCdf(Single(x), f2, f1); }

FLaw TwoSampleLaw(Integer k) {
  const Single n1 = static_cast<Single>(PositionValue(k));
  const Single n2 = SecondValue(k + 1, n1, G.EffectForm);
  return FLaw{SdDegreesOfFreedom(n2), SdDegreesOfFreedom(n1)};
}

Single SdDegreesOfFreedom(Double n) {
  return static_cast<Single>(G.ParListIndex == MeanKnownEntry ? n : n - 1);
}

void SdOptions() {
  if (TwoSamples()) {
    OfferGroups({13, 2});
    // Group 13 has two alternatives only.
    HideThirdAlternative(0);
  } else if (!TwoOneSided()) {
    OfferGroups({3});
  }
}

void SdParameters() {
  SdEffectChoice = ChoiceOfGroup(0);
  if (TwoSamples()) G.EffectForm = ChoiceOfGroup(1);
  const Integer g = SdEffectChoice;
  SetParameterList({SignificanceLevel, Power});
  if (TwoOneSided()) ExtendParameterList({LeftRatioLimit, RightRatioLimit});
  if (OneSample()) {
    if (TwoOneSided()) ExtendParameterList({H1Sd, SampleSize});
    else ExtendParameterList({H0Sd, ChooseInt(g, H1Sd, H1SdDifference, H1SdRatio), SampleSize});
    return;
  }
  if (!TwoOneSided()) AppendParameter(H0SdRatio);
  if (RatioGiven()) AppendParameter(H1SdRatio2);
  else ExtendParameterList({H1Sd1, ChooseInt(g, H1Sd2, H1SdRatio2, H1SdRatio2)});
  AppendTwoSampleSizes();
}

bool SdCheck() {
  if (TwoSamples()) {
    const Integer size1 = SizePosition();
    if (!CheckSecondValue(size1, size1 + 1, PositionLow(size1), PositionHigh(size1), G.EffectForm)) return false;
  } else if (!TwoOneSided()) {
    if (!CheckSecondValue(2, 3, PositionLow(2), PositionHigh(2), SdEffectChoice)) return false;
  }
  return !TwoOneSided() || CheckOrder(3);
}

void SdSearchInterval(Double& lo, Double& hi) {
  if (OneSample()) {
    if (TwoOneSided()) {
      if (G.CalcPar == 4) LimitByH0(lo, hi, LimitsCentre());
    } else if (G.CalcPar == 2 && SdEffectChoice == 2) {
      // With H1 given as a ratio the power does not depend on H0.
      lo = hi;
    } else {
      LimitEffectPair(lo, hi, 2, PositionLow(2), PositionHigh(2), SdEffectChoice);
    }
  } else if (TwoOneSided() || SdEffectChoice != 2) {
    LimitTwoSampleSearch(lo, hi);
  }
  if (TwoOneSided()) OrderLimits(2, lo, hi);
}

Double SdResidual() {
  const TestSettings s = ReadTestSettings();
  const Double power = TwoSamples() ? TwoSamplePower(s) : OneSamplePower(s);
  return power - s.power;
}

namespace {
void ResetChoices() { SdEffectChoice = 0; }
}  // namespace

const Family SdTestFamily{.parameters = SdParameters,
                          .check = SdCheck,
                          .searchInterval = SdSearchInterval,
                          .residual = SdResidual,
                          .simSetup = nullptr,
                          .simGenerate = nullptr,
                          .simPValue = nullptr,
                          .simInterval = nullptr,
                          .reset = ResetChoices};
