#include "procedures/TESTS2.h"

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/CHECKSEARCH.h"
#include "procedures/ParameterList.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

// How the H1 effect is given: 0 value, 1 difference (one sample) or ratio (two samples), 2 ratio.
Integer SdEffectChoice = 0;

constexpr Integer MeanKnownEntry = 2;

Double P(Integer k) { return G.ParValues[k]; }
Double Low(Integer k) { return G.ParLowLimit[G.ParIndex[k]]; }
Double High(Integer k) { return G.ParHighLimit[G.ParIndex[k]]; }
Double Squared(Double x) { return x * x; }

// Two-sample designs with the H1 ratio itself; otherwise the two standard deviations.
bool RatioGiven() { return SdEffectChoice == 1; }

// The H1 values start after H0 or after the two equivalence limits.
Integer FirstH1Position() { return TwoOneSided() ? 4 : 3; }
// Sample size (1) is the last position of one sample, the one before last of two samples.
Integer SizePosition() { return TwoSamples() ? G.LastPar - 1 : G.LastPar; }

// The midpoint of the equivalence limits on the ratio scale.
Double LimitsCentre() { return GeometricMean(P(2), P(3)); }

Double H1Ratio() {
  const Integer h = FirstH1Position();
  if (RatioGiven()) return P(h);
  const Double sd1 = P(h);
  return SecondValue(h + 1, static_cast<Single>(sd1), SdEffectChoice) / sd1;
}

// Power of the one- or two-sided test whose statistic, relative to its null distribution, is
// scaled by scale under H1.
template <class Law>
Double PowerOfTest(Law& law, Double alpha, Double scale) {
  auto cdfAtCritical = [&](Double p) { return law.Cdf(scale * law.Quantile(p)); };
  if (G.NoOfTails == 2) return 1 - cdfAtCritical(1 - alpha / 2) + cdfAtCritical(alpha / 2);
  if (IsTrue(G.LeftTail)) return cdfAtCritical(alpha);
  return 1 - cdfAtCritical(1 - alpha);
}

// Both one-sided tests reject: the difference of their marginal probabilities.
template <class Law>
Double PowerOfEquivalence(Law& law, Double alpha, Double rightScale, Double leftScale) {
  const Double right = law.Cdf(law.Quantile(alpha) * rightScale);
  return right - law.Cdf(law.Quantile(1 - alpha) * leftScale);
}

Double OneSamplePower(Double alpha) {
  ChiSquareLaw law{SdDegreesOfFreedom(P(SizePosition()))};
  if (TwoOneSided()) {
    const Double sd1 = P(4);
    return PowerOfEquivalence(law, alpha, Squared(P(3) / sd1), Squared(P(2) / sd1));
  }
  const Double sd0 = P(2);
  const Single sd1 = SecondValue(3, static_cast<Single>(sd0), SdEffectChoice);
  return PowerOfTest(law, alpha, Squared(sd0 / sd1));
}

Double TwoSamplePower(Double alpha) {
  FLaw law = TwoSampleLaw(SizePosition());
  const Double ratio1 = H1Ratio();
  if (TwoOneSided()) {
    return PowerOfEquivalence(law, alpha, Squared(P(3) / ratio1), Squared(P(2) / ratio1));
  }
  return PowerOfTest(law, alpha, 1 / Squared(ratio1 / P(2)));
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
  const Single n1 = static_cast<Single>(P(k));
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
  SdEffectChoice = G.IntParChoice[G.IntParGroup[0]];
  if (TwoSamples()) G.EffectForm = G.IntParChoice[G.IntParGroup[1]];
  const Integer g = SdEffectChoice;
  SetParameterList({0, 1});
  if (TwoOneSided()) ExtendParameterList({116, 117});
  if (OneSample()) {
    if (TwoOneSided()) ExtendParameterList({111, 85});
    else ExtendParameterList({110, ChooseInt(g, 111, 112, 113), 85});
    return;
  }
  if (!TwoOneSided()) AppendParameter(114);
  if (RatioGiven()) AppendParameter(115);
  else ExtendParameterList({139, ChooseInt(g, 140, 115, 115)});
  ExtendParameterList({4, ChooseInt(G.EffectForm, 37, 38, 5)});
}

bool SdCheck() {
  if (TwoSamples()) {
    const Integer size1 = SizePosition();
    if (!CheckSecondValue(size1, size1 + 1, Low(size1), High(size1), G.EffectForm)) return false;
  } else if (!TwoOneSided()) {
    if (!CheckSecondValue(2, 3, Low(2), High(2), SdEffectChoice)) return false;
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
      LimitEffectPair(lo, hi, 2, Low(2), High(2), SdEffectChoice);
    }
  } else if (TwoOneSided() || SdEffectChoice != 2) {
    LimitTwoSampleSearch(lo, hi);
  }
  if (TwoOneSided()) OrderLimits(2, lo, hi);
}

Double SdResidual() {
  const Double alpha = P(0);
  const Double power = TwoSamples() ? TwoSamplePower(alpha) : OneSamplePower(alpha);
  return power - P(1);
}
