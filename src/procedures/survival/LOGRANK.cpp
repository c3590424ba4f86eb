/*
 * Plans the log-rank comparison of two exponential hazards with exponential losses to follow-up,
 * from hazards or from incidences per interval. Entries are spread over a recruiting period with a
 * given rate. The parameter list fixes the positions of the later values, which shift by one when
 * incidences need an interval length, and the check, search and reading helpers follow those
 * positions. The residual compares the hazard difference with standard deviations under H0 and H1
 * built from ObservedEventProbability. The simulation callbacks hand the losses and the recruiting
 * rate to the shared survival simulation.
 */
#include "procedures/survival/LOGRANK.h"

#include <cmath>

#include "design/SELLIST.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/ZPOWER.h"
#include "procedures/survival/SurvivalKit.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

constexpr Integer HazardPos = 2, LossPos = 4, RecruitingPos = 6, StudyTimePos = 7;

bool Incidence = false;
Integer HazardChoice = 0, LossChoice = 0;

// The interval length follows the study time when the rates are incidences.
Integer IntervalPos() { return StudyTimePos + 1; }
// With incidences the interval length sits at 8, the rate at 9 and the sizes at 10 and 11; with
// hazards the rate is at 8 and the sizes at 9 and 10.
Integer RatePos() { return Incidence ? 9 : 8; }
Integer Size1Pos() { return RatePos() + 1; }
Integer Size2Pos() { return Size1Pos() + 1; }

void LogRankParameters() {
  Incidence = BoxTicked(0);
  HazardChoice = ChoiceOfGroup(0);
  LossChoice = ChoiceOfGroup(1);
  G.EffectForm = ChoiceOfGroup(2);
  if (Incidence) {
    SetParameterList(
        {SignificanceLevel, Power, H1Incidence1,
         ChooseInt(HazardChoice, H1Incidence2, H1Incidence2Difference, H1Incidence2Ratio),
         LossIncidence1,
         ChooseInt(LossChoice, LossIncidence2, LossIncidence2Difference, LossIncidence2Ratio),
         RecruitingTime, TotalStudyTime, TimeIntervalLength, RecruitingRate});
  } else {
    SetParameterList(
        {SignificanceLevel, Power, H1HazardRate1,
         ChooseInt(HazardChoice, H1HazardRate2, H1HazardRate2Difference, H1HazardRate2Ratio),
         LossRate1, ChooseInt(LossChoice, LossRate2, LossRate2Difference, LossRate2Ratio),
         RecruitingTime, TotalStudyTime, RecruitingRate});
  }
  AppendTwoSampleSizes();
}

bool LogRankCheck() {
  return CheckSecondValue(HazardPos, HazardPos + 1, PositionLow(HazardPos), PositionHigh(HazardPos),
                          HazardChoice) &&
         CheckSecondValue(LossPos, LossPos + 1, PositionLow(LossPos), PositionHigh(LossPos),
                          LossChoice) &&
         (MonteCarloSession() || CheckNotAbove(RecruitingPos, StudyTimePos)) &&
         CheckSecondValue(Size1Pos(), Size2Pos(), G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm);
}

void LogRankSearchInterval(Double& lo, Double& hi) {
  const Integer p = G.CalcPar;
  if (p == HazardPos || p == HazardPos + 1)
    LimitEffectPair(lo, hi, HazardPos, PositionLow(HazardPos), PositionHigh(HazardPos),
                    HazardChoice);
  else if (p == LossPos || p == LossPos + 1)
    LimitSecondValue(lo, hi, LossPos, PositionLow(LossPos), PositionHigh(LossPos), LossChoice);
  else if (p == RecruitingPos)
    hi = std::fmin(hi, PositionValue(StudyTimePos));
  else if (p == StudyTimePos)
    lo = std::fmax(lo, PositionValue(RecruitingPos));
  else if (p == Size1Pos())
    LimitSize1(Size2Pos(), lo, hi);
  else if (p == Size2Pos())
    LimitSize2(Size1Pos(), lo, hi);
}

// The design's values with the rates as hazards.
struct LogRankValues {
  Double hazard1 = 0, hazard2 = 0, loss1 = 0, loss2 = 0, R = 0, T = 0, rate = 0, n1 = 0, n2 = 0;
};

LogRankValues ReadLogRankValues() {
  LogRankValues v;
  const Double first = PositionValue(HazardPos), firstLoss = PositionValue(LossPos);
  const Double second = SecondPositionValue(HazardPos + 1, first, HazardChoice);
  const Double secondLoss = SecondPositionValue(LossPos + 1, firstLoss, LossChoice);
  if (Incidence) {
    // All four incidences are converted with the same interval length.
    const Double length = PositionValue(IntervalPos());
    v.hazard1 = HazardFromIncidence(first, length);
    v.hazard2 = HazardFromIncidence(second, length);
    v.loss1 = HazardFromIncidence(firstLoss, length);
    v.loss2 = HazardFromIncidence(secondLoss, length);
  } else {
    v.hazard1 = first;
    v.hazard2 = second;
    v.loss1 = firstLoss;
    v.loss2 = secondLoss;
  }
  v.R = PositionValue(RecruitingPos);
  v.T = PositionValue(StudyTimePos);
  v.rate = PositionValue(RatePos());
  v.n1 = PositionValue(Size1Pos());
  v.n2 = SecondPositionValue(Size2Pos(), v.n1, G.EffectForm);
  return v;
}

// 1 - exp(-x), accurate for small x.
Double OneMinusExp(Double x) { return -std::expm1(-x); }

// E[exp(-a (T - z))] over the entry time z, without the factor exp(-a (T - R)).
Double FollowUpFactor(Double a, Double R, Double gamma) {
  // Entry times have density proportional to exp(-gamma z) on [0, R], so a positive gamma
  // front-loads recruitment. A near-zero gamma means uniform entry, giving (1 - exp(-aR)) / (aR):
  // a = 0.5 and R = 2 give 0.632, and aR = 0 gives 1.
  if (std::fabs(gamma) * R < 1e-8) return a * R > 0 ? OneMinusExp(a * R) / (a * R) : 1;
  if (gamma < 0) {
    const Double g = -gamma;
    // With u = R - z, this is the integral of exp(-(a + g) u) under the normalized density g
    // exp(-g u), built only from decaying exponentials.
    return g / OneMinusExp(g * R) * OneMinusExp((a + g) * R) / (a + g);
  }
  const Double b = a - gamma;
  Double I;
  if (b == 0)
    I = R * std::exp(-a * R);
  else if (b * R <= 1)
    I = std::exp(-a * R) * std::expm1(b * R) / b;
  else
    I = (std::exp(-gamma * R) - std::exp(-a * R)) / b;
  // The factor gamma / (1 - exp(-gamma R)) normalizes the entry density, turning the integral into
  // an expectation.
  return gamma / OneMinusExp(gamma * R) * I;
}

// Variance of the hazard estimate per patient.
Double HazardVariance(Double lambda, Double eta, const LogRankValues& v) {
  // Non-finite when no event can be observed, a case LogRankResidual catches.
  return lambda * lambda / ObservedEventProbability(lambda, eta, v.R, v.T, v.rate);
}

Double LogRankResidual() {
  const TestSettings s = ReadTestSettings();
  const LogRankValues v = ReadLogRankValues();
  // Allocation fractions weight the groups in the pooled H0 hazard and loss; n1 = 100 and n2 = 200
  // give q1 = 1/3.
  const Double q1 = v.n1 / (v.n1 + v.n2), q2 = 1 - q1;
  const Double meanHazard = q1 * v.hazard1 + q2 * v.hazard2;
  const Double meanLoss = q1 * v.loss1 + q2 * v.loss2;
  const Double s0 = std::sqrt(HazardVariance(meanHazard, meanLoss, v) * (1 / v.n1 + 1 / v.n2));
  const Double s1 = std::sqrt(HazardVariance(v.hazard1, v.loss1, v) / v.n1 +
                              HazardVariance(v.hazard2, v.loss2, v) / v.n2);
  // No event can be observed (the study ends at entry): no power.
  if (!std::isfinite(s0) || !std::isfinite(s1)) return -s.power;
  // The hazard difference is tested against 0, with s0 from the pooled rates and s1 from the group
  // rates.
  return ZPowerResidual(s, v.hazard2 - v.hazard1, 0, s0, s1);
}

// ---- Simulation: losses and the recruiting rate beside the hazards.
void LogRankSimSetup(SimDesign& design) {
  const LogRankValues v = ReadLogRankValues();
  SurvivalSimDesign& d = SetUpSurvivalSimulation(v.hazard1, v.hazard2, v.n1, v.n2, v.R, design);
  d.lossHazard[0] = v.loss1;
  d.lossHazard[1] = v.loss2;
  // These overwrite fields of the design returned by SetUpSurvivalSimulation, so they must follow
  // that call.
  d.recruitingRate = v.rate;
}

Single LogRankSimPValue(Integer, Integer, const SimDesign&, const SimWork& work) {
  return LogRankPValue(AnalysisFollowUp(work));
}

void ResetChoices() {
  Incidence = false;
  // Defaults only; the next parameter call overwrites them from the tick box and the choice
  // groups.
  HazardChoice = LossChoice = 0;
}

}  // namespace

// Probability that a patient's event comes before loss and before the analysis: lambda / a of
// first events are events, times the chance that a first event falls within the follow-up T - z.
// Returns 0 when a is not positive, NaN included. For lambda = 0.1, eta = 0, R = 0 and T = 5 it
// gives 1 - exp(-0.5) = 0.393.
Double ObservedEventProbability(Double lambda, Double eta, Double R, Double T, Double gamma) {
  const Double a = lambda + eta;
  if (!(a > 0)) return 0;
  const Double F = std::exp(-a * (T - R)) * FollowUpFactor(a, R, gamma);
  return lambda / a * (1 - F);
}

const Family LogRankFamily{.parameters = LogRankParameters,
                           .check = LogRankCheck,
                           .searchInterval = LogRankSearchInterval,
                           .residual = LogRankResidual,
                           .simSetup = LogRankSimSetup,
                           .simGenerate = SurvivalSimGenerate,
                           .simPValue = LogRankSimPValue,
                           .reset = ResetChoices};
