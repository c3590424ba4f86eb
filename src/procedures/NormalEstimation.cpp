#include "procedures/NormalEstimation.h"

#include <cmath>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/CHECKSEARCH.h"
#include "procedures/ParameterList.h"
#include "procedures/TESTS2.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

Integer EstSdChoice = 0;      // entry 0, two samples: standard deviation 2 as value/diff./ratio
Integer EstDfOption = 0;      // entry 1: "&Degrees Of Freedom" ticked
Integer EstGroupsOption = 0;  // entry 1: "&No Of Groups In ANOVA" ticked

enum Entry : Integer { MeanSdKnown = 0, MeanSdUnknown = 1 };

Double P(Integer k) { return G.ParValues[k]; }
Double Low(Integer k) { return G.ParLowLimit[G.ParIndex[k]]; }
Double High(Integer k) { return G.ParHighLimit[G.ParIndex[k]]; }

bool ConfidenceInterval() { return G.Procedure == 2; }
bool PointEstimate() { return G.Procedure == 1; }
bool VarianceEntry() { return G.ParListIndex >= 2; }

// The design values follow the level and the criterion, and for the intervals with a random
// width also the required width w.
Integer FirstDesignPosition() {
  return ConfidenceInterval() && G.ParListIndex != MeanSdKnown ? 3 : 2;
}
// Sample size (1) follows the standard deviations: two with known sd and two samples, one for
// the mean designs otherwise, none for the variance designs.
Integer SizePosition() {
  Integer sdPositions = 0;
  if (G.ParListIndex == MeanSdKnown) sdPositions = TwoSamples() ? 2 : 1;
  if (G.ParListIndex == MeanSdUnknown) sdPositions = 1;
  return FirstDesignPosition() + sdPositions;
}

// A check box of the design that is offered and ticked.
Integer OfferedOption(Integer box) {
  if (box >= G.NoOfChecks) return 0;
  return G.OptionValue[G.CheckOption[box]];
}

void RefreshSdChoice() { EstSdChoice = G.IntParChoice[G.IntParGroup[0]]; }

void ExtendWithSampleSizes() {
  if (OneSample()) AppendParameter(85);
  else ExtendParameterList({4, ChooseInt(G.EffectForm, 37, 38, 5)});
}

void SetHeadOfList() {
  const bool oneSided = G.NoOfTails == 1;
  if (ConfidenceInterval()) {
    if (G.ParListIndex == MeanSdKnown) SetParameterList({22, 100});
    else SetParameterList({22, 101, Integer(VarianceEntry() ? 145 : 100)});
  } else if (VarianceEntry()) {
    SetParameterList({143, Integer(oneSided ? 24 : 23)});
  } else {
    SetParameterList({143, Integer(oneSided ? 19 : 18)});
  }
}

// The sample sizes: n (one sample) or n1 and n2 by EffectForm from the entry after n1.
struct SampleSizes {
  Single n1 = 0, n2 = 0;
};
SampleSizes ReadSampleSizes() {
  const Integer k = SizePosition();
  SampleSizes s;
  s.n1 = static_cast<Single>(P(k));
  if (TwoSamples()) s.n2 = SecondValue(k + 1, s.n1, G.EffectForm);
  return s;
}

// Standard error of the mean (difference) with the standard deviations known.
Double KnownSdStandardError() {
  const SampleSizes s = ReadSampleSizes();
  const Double sd1 = P(2);
  if (OneSample()) return sd1 / std::sqrt(Double(s.n1));
  const Double sd2 = SecondValue(3, static_cast<Single>(sd1), EstSdChoice);
  return std::sqrt(sd2 * sd2 / s.n2 + sd1 * sd1 / s.n1);
}

struct EstimatedSd {
  Double se = 0;
  Single f = 0;
};

// Standard error and degrees of freedom with one common standard deviation estimated; the
// groups of an ANOVA come in addition to sample 1.
EstimatedSd EstimatedStandardError() {
  const SampleSizes s = ReadSampleSizes();
  const Double sd = P(FirstDesignPosition());
  const Double v = P(G.LastPar);
  EstimatedSd r;
  if (OneSample()) {
    r.se = sd / std::sqrt(Double(s.n1));
    r.f = s.n1 - 1;
    if (EstDfOption == 1) r.f = static_cast<Single>(v);
    if (EstGroupsOption == 1) r.f = static_cast<Single>((s.n1 - 1) * v);
  } else {
    r.se = sd * std::sqrt(1 / Double(s.n2) + 1 / Double(s.n1));
    r.f = s.n1 + s.n2 - 2;
    if (EstDfOption == 1) r.f = static_cast<Single>(v);
    if (EstGroupsOption == 1) r.f = static_cast<Single>((s.n2 - 1) * v + (s.n1 - 1));
  }
  return r;
}

// Probability that the interval for the variance (ratio), relative to the true value, is
// narrower than w; -P(1) when the lower quantile leaves no interval.
template <class Law>
Double VarianceWidthResidual(Law& law, Double alpha, Double w) {
  const Double lower = law.Quantile(alpha / 2);
  const Double upper = law.Quantile(1 - alpha / 2);
  if (!(lower > 0)) return -P(1);
  return law.Cdf(w / (1 / lower - 1 / upper)) - P(1);
}

// Probability that the variance (ratio) estimate lies within the relative error, where centre
// is the expectation of the law's variable, minus the required probability 1 - alpha.
template <class Law>
Double RelativeErrorResidual(Law& law, Double centre, Double alpha) {
  const Double error = P(1);
  const Double hi = law.Cdf((1 + error) * centre);
  if (G.NoOfTails == 1) return hi - (1 - alpha);
  return (hi - law.Cdf((1 - error) * centre)) - (1 - alpha);
}

// The residual of a variance design on the law of its one or two samples.
template <class Residual>
Double OnVarianceLaw(Residual residual) {
  if (TwoSamples()) {
    FLaw law = TwoSampleLaw(SizePosition());
    return residual(law, Double{1});
  }
  ChiSquareLaw law{SdDegreesOfFreedom(P(SizePosition()))};
  return residual(law, Double{law.f});
}

Double ConfidenceIntervalResidual() {
  const Double alpha = 1 - P(0);
  switch (G.ParListIndex) {
    case MeanSdKnown:
      return P(1) - 2 * NormalQuantile(Single(1 - alpha / 2)) * KnownSdStandardError();
    case MeanSdUnknown: {
      const EstimatedSd e = EstimatedStandardError();
      const Double t = StudentTQuantile(Single(1 - alpha / 2), e.f);
      const Double ratio = P(2) / (2 * t * e.se);
      return ChiSquareCdf(Single(e.f * ratio * ratio), e.f) - P(1);
    }
    default:
      return OnVarianceLaw(
          [&](auto& law, Double) { return VarianceWidthResidual(law, alpha, P(2)); });
  }
}

Double PointEstimateResidual() {
  const Double alpha = P(0);
  const Double q = G.NoOfTails == 2 ? 1 - alpha / 2 : 1 - Double(Single(alpha));
  switch (G.ParListIndex) {
    case MeanSdKnown:
      return KnownSdStandardError() * NormalQuantile(Single(q)) - P(1);
    case MeanSdUnknown: {
      const EstimatedSd e = EstimatedStandardError();
      return e.se * StudentTQuantile(Single(q), e.f) - P(1);
    }
    default:
      return OnVarianceLaw(
          [&](auto& law, Double centre) { return RelativeErrorResidual(law, centre, alpha); });
  }
}

}  // namespace

Integer EstimationSdChoice() { return EstSdChoice; }

void EstimationParameters() {
  const bool meanKnownSd = G.ParListIndex == MeanSdKnown;
  EstSdChoice = 0;
  if (meanKnownSd && TwoSamples()) RefreshSdChoice();
  const bool dfEntry = G.ParListIndex == MeanSdUnknown;
  EstDfOption = dfEntry ? OfferedOption(0) : 0;
  EstGroupsOption = dfEntry ? OfferedOption(1) : 0;
  if (TwoSamples()) G.EffectForm = G.IntParChoice[G.IntParGroup[meanKnownSd ? 1 : 0]];

  SetHeadOfList();
  if (meanKnownSd) {
    if (OneSample()) AppendParameter(2);
    else ExtendParameterList({216, ChooseInt(EstSdChoice, 217, 218, 219)});
  } else if (dfEntry) {
    AppendParameter(2);
  }
  ExtendWithSampleSizes();
  // The groups option replaces the degrees of freedom when both are ticked.
  if (EstGroupsOption == 1) AppendParameter(17);
  else if (EstDfOption == 1) AppendParameter(36);
}

bool EstimationCheck() {
  if (!TwoSamples()) return true;
  if (G.ParListIndex == MeanSdKnown) {
    if (PointEstimate()) RefreshSdChoice();
    if (!CheckSecondValue(2, 3, Low(2), High(2), EstSdChoice)) return false;
  }
  const Integer size1 = SizePosition();
  return CheckSecondValue(size1, size1 + 1, Low(size1), High(size1), G.EffectForm);
}

void EstimationSearchInterval(Double& lo, Double& hi) {
  if (!TwoSamples()) return;
  if (G.ParListIndex == MeanSdKnown) {
    if (PointEstimate()) RefreshSdChoice();
    LimitSecondValue(lo, hi, 2, Low(2), High(2), EstSdChoice);
  }
  const Integer size1 = SizePosition();
  if (G.CalcPar == size1) LimitSize1(size1 + 1, lo, hi);
  if (G.CalcPar == size1 + 1) LimitSize2(size1, lo, hi);
}

Double EstimationResidual() {
  return ConfidenceInterval() ? ConfidenceIntervalResidual() : PointEstimateResidual();
}
