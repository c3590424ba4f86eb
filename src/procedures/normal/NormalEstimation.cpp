#include "procedures/normal/NormalEstimation.h"

#include <cmath>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/PARNORM.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTS2.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

// The sample sizes: n (one sample) or n1 and n2 by EffectForm from the entry after n1.
struct SampleSizes {
  Single n1 = 0, n2 = 0;
};

Integer EstSdChoice = 0;      // entry 0, two samples: standard deviation 2 as value/diff./ratio
Integer EstDfOption = 0;      // entry 1: "&Degrees Of Freedom" ticked
Integer EstGroupsOption = 0;  // entry 1: "&No Of Groups In ANOVA" ticked

enum Entry : Integer { MeanSdKnown = 0, MeanSdUnknown = 1 };

using namespace cat;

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

void RefreshSdChoice() { EstSdChoice = ChoiceOfGroup(0); }

void ExtendWithSampleSizes() {
  if (OneSample())
    AppendParameter(SampleSize);
  else
    AppendTwoSampleSizes();
}

void SetHeadOfList() {
  const bool oneSided = G.NoOfTails == 1;
  if (ConfidenceInterval()) {
    if (G.ParListIndex == MeanSdKnown)
      SetParameterList({ConfidenceLevel, IntervalWidth});
    else
      SetParameterList({ConfidenceLevel, WidthProbability,
                        Integer(VarianceEntry() ? RelativeIntervalWidth : IntervalWidth)});
  } else if (VarianceEntry()) {
    SetParameterList({ErrorLevel, Integer(oneSided ? UpperRelativeError : RelativeError)});
  } else {
    SetParameterList({ErrorLevel, Integer(oneSided ? UpperAbsoluteError : AbsoluteError)});
  }
}

SampleSizes ReadSampleSizes() {
  const Integer k = SizePosition();
  SampleSizes s;
  s.n1 = static_cast<Single>(PositionValue(k));
  if (TwoSamples()) s.n2 = SecondValue(k + 1, s.n1, G.EffectForm);
  return s;
}

// Standard error of the mean (difference) with the standard deviations known.
Double KnownSdStandardError(Double sd1, Double sd2, const SampleSizes& s, bool two) {
  if (!two) return sd1 / std::sqrt(Double(s.n1));
  return std::sqrt(sd2 * sd2 / s.n2 + sd1 * sd1 / s.n1);
}

// Standard error and degrees of freedom with one common standard deviation estimated; the
// groups of an ANOVA come in addition to sample 1. option is the value of a ticked option.
EstimationValues EstimatedStandardError(Double sd, const SampleSizes& s, bool two, Double option) {
  EstimationValues r;
  if (!two) {
    r.se = sd / std::sqrt(Double(s.n1));
    r.f = s.n1 - 1;
    if (EstDfOption == 1) r.f = static_cast<Single>(option);
    if (EstGroupsOption == 1) r.f = static_cast<Single>((s.n1 - 1) * option);
  } else {
    r.se = sd * std::sqrt(1 / Double(s.n2) + 1 / Double(s.n1));
    r.f = s.n1 + s.n2 - 2;
    if (EstDfOption == 1) r.f = static_cast<Single>(option);
    if (EstGroupsOption == 1) r.f = static_cast<Single>((s.n2 - 1) * option + (s.n1 - 1));
  }
  return r;
}

// Probability that the interval for the variance (ratio), relative to the true value, is
// narrower than w; 0 when the lower quantile leaves no interval.
template <class Law>
Double VarianceWidthProbability(Law& law, Double alpha, Double w) {
  const Double lower = law.Quantile(alpha / 2);
  const Double upper = law.Quantile(1 - alpha / 2);
  if (!(lower > 0)) return 0;
  return law.Cdf(w / (1 / lower - 1 / upper));
}

// Probability that the variance (ratio) estimate lies within the relative error, where centre
// is the expectation of the law's variable.
template <class Law>
Double RelativeErrorProbability(Law& law, Double centre, Double error, Integer tails) {
  const Double hi = law.Cdf((1 + error) * centre);
  if (tails == 1) return hi;
  return hi - law.Cdf((1 - error) * centre);
}

// The residual of a variance design on the chi-square law of one sample or the F law of two.
template <class Residual>
Double OnScaleLaw(bool two, Single f1, Single f2, Residual residual) {
  if (two) {
    FLaw law{f2, f1};
    return residual(law, Double{1});
  }
  ChiSquareLaw law{f1};
  return residual(law, Double{law.f});
}

Double ConfidenceIntervalResidual(const EstimationValues& v) {
  const Double alpha = 1 - v.level;
  switch (G.ParListIndex) {
    case MeanSdKnown: return v.criterion - 2 * NormalQuantile(Single(1 - alpha / 2)) * v.se;
    case MeanSdUnknown: return MeanWidthProbability(alpha, v.width, v.se, v.f) - v.criterion;
    default: return VarianceWidthResidual(v.two, v.f1, v.f2, alpha, v.width, v.criterion);
  }
}

Double PointEstimateResidual(const EstimationValues& v) {
  const Double alpha = v.level;
  const Double q = ErrorQuantileLevel(alpha, v.tails);
  switch (G.ParListIndex) {
    case MeanSdKnown: return v.se * NormalQuantile(Single(q)) - v.criterion;
    case MeanSdUnknown: return v.se * StudentTQuantile(Single(q), v.f) - v.criterion;
    default: return RelativeErrorResidual(v.two, v.f1, v.f2, alpha, v.criterion, v.tails);
  }
}

}  // namespace

Integer EstimationSdChoice() { return EstSdChoice; }

void EstimationParameters() {
  const bool meanKnownSd = G.ParListIndex == MeanSdKnown;
  EstSdChoice = 0;
  if (meanKnownSd && TwoSamples()) RefreshSdChoice();
  const bool dfEntry = G.ParListIndex == MeanSdUnknown;
  EstDfOption = dfEntry ? Integer(BoxTicked(0)) : Integer(0);
  EstGroupsOption = dfEntry ? Integer(BoxTicked(1)) : Integer(0);
  if (TwoSamples()) G.EffectForm = ChoiceOfGroup(meanKnownSd ? 1 : 0);

  SetHeadOfList();
  if (meanKnownSd) {
    if (OneSample())
      AppendParameter(StandardDeviation);
    else
      ExtendParameterList({Sd1, ChooseInt(EstSdChoice, Sd2, Sd2Difference, Sd2Ratio)});
  } else if (dfEntry) {
    AppendParameter(StandardDeviation);
  }
  ExtendWithSampleSizes();
  // The groups option replaces the degrees of freedom when both are ticked.
  if (EstGroupsOption == 1)
    AppendParameter(NoOfGroups);
  else if (EstDfOption == 1)
    AppendParameter(DegreesOfFreedom);
}

bool EstimationCheck() {
  if (!TwoSamples()) return true;
  if (G.ParListIndex == MeanSdKnown) {
    if (PointEstimate()) RefreshSdChoice();
    if (!CheckSecondValue(2, 3, PositionLow(2), PositionHigh(2), EstSdChoice)) return false;
  }
  const Integer size1 = SizePosition();
  return CheckSecondValue(size1, size1 + 1, PositionLow(size1), PositionHigh(size1), G.EffectForm);
}

void EstimationSearchInterval(Double& lo, Double& hi) {
  if (!TwoSamples()) return;
  if (G.ParListIndex == MeanSdKnown) {
    if (PointEstimate()) RefreshSdChoice();
    LimitSecondValue(lo, hi, 2, PositionLow(2), PositionHigh(2), EstSdChoice);
  }
  const Integer size1 = SizePosition();
  if (G.CalcPar == size1) LimitSize1(size1 + 1, lo, hi);
  if (G.CalcPar == size1 + 1) LimitSize2(size1, lo, hi);
}

EstimationValues ReadEstimationValues() {
  const bool two = TwoSamples();
  const SampleSizes sizes = ReadSampleSizes();
  EstimationValues v;
  switch (G.ParListIndex) {
    case MeanSdKnown: {
      const Double sd1 = PositionValue(2);
      const Double sd2 = two ? Double(SecondValue(3, static_cast<Single>(sd1), EstSdChoice)) : 0;
      v.se = KnownSdStandardError(sd1, sd2, sizes, two);
      break;
    }
    case MeanSdUnknown:
      v = EstimatedStandardError(PositionValue(FirstDesignPosition()), sizes, two,
                                 PositionValue(G.LastPar));
      break;
    default: {
      const bool meanKnown = SdDesignMeanKnown();
      v.f1 = SdDegreesOfFreedom(two ? Double(sizes.n1) : PositionValue(SizePosition()), meanKnown);
      if (two) v.f2 = SdDegreesOfFreedom(sizes.n2, meanKnown);
      break;
    }
  }
  v.two = two;
  v.level = PositionValue(0);
  v.criterion = PositionValue(1);
  if (ConfidenceInterval() && G.ParListIndex != MeanSdKnown) v.width = PositionValue(2);
  v.tails = G.NoOfTails;
  return v;
}

Double MeanWidthProbability(Double alpha, Double w, Double se, Single f) {
  const Double t = StudentTQuantile(Single(1 - alpha / 2), f);
  const Double ratio = w / (2 * t * se);
  return ChiSquareCdf(Single(f * ratio * ratio), f);
}

Double ErrorQuantileLevel(Double alpha, Integer tails) {
  return tails == 2 ? 1 - alpha / 2 : 1 - Double(Single(alpha));
}

Double VarianceWidthResidual(bool two, Single f1, Single f2, Double alpha, Double w,
                             Double required) {
  return OnScaleLaw(two, f1, f2, [&](auto& law, Double) {
    return VarianceWidthProbability(law, alpha, w) - required;
  });
}

Double RelativeErrorResidual(bool two, Single f1, Single f2, Double alpha, Double error,
                             Integer tails) {
  return OnScaleLaw(two, f1, f2, [&](auto& law, Double centre) {
    return RelativeErrorProbability(law, centre, error, tails) - (1 - alpha);
  });
}

Double EstimationResidual() {
  const EstimationValues v = ReadEstimationValues();
  return ConfidenceInterval() ? ConfidenceIntervalResidual(v) : PointEstimateResidual(v);
}

// ---- The family record

namespace {

void SetUpSimulation(SimDesign& design) {
  IntervalSimSetup(design.h0, design.sd1, design.sd2, design.widthLimit);
}

// The known-sd intervals need the sums only, the others also the sums of squares.
void GenerateObservations(Integer d1, Integer d2, Single effect, const SimDesign& design,
                          SimWork& work) {
  const Family& generator = G.ParListIndex == MeanSdKnown ? ZTestFamily : StudentTFamily;
  generator.simGenerate(d1, d2, effect, design, work);
}

void SimulatedInterval(Integer n1, Integer n2, const SimDesign& design, Single level,
                       SimWork& work) {
  IntervalSimulate(n1, n2, work.sum1, work.sum2, work.sumsq1, work.sumsq2, design.h0, design.sd1,
                   design.sd2, level, work.covered, work.width);
}

void ResetChoices() {
  EstSdChoice = 0;
  EstDfOption = 0;
  EstGroupsOption = 0;
}

}  // namespace

const Family NormalEstimationFamily{.parameters = EstimationParameters,
                                    .check = EstimationCheck,
                                    .searchInterval = EstimationSearchInterval,
                                    .residual = EstimationResidual,
                                    .simSetup = SetUpSimulation,
                                    .simGenerate = GenerateObservations,
                                    .simInterval = SimulatedInterval,
                                    .reset = ResetChoices};
