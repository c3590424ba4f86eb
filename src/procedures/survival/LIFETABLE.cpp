/*
 * Plans the actuarial log-rank comparison of two exponential-survival groups over intervals of
 * fixed length, from hazards or from incidences per interval converted to hazards. The parameter
 * callback records the tick box and the choices in file-level state, and the check, search,
 * reading and reset code depends on that state. The residual reads the design into LifeTableValues
 * and steps through the intervals to get the expected standardized score. It then passes that
 * score to the normal-power residual. The simulation callbacks set up the shared survival
 * simulation and judge each simulated trial by the life-table test over the stored interval
 * length.
 */
#include "procedures/survival/LIFETABLE.h"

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

constexpr Integer HazardPos = 2, RecruitingPos = 4, StudyTimePos = 5, IntervalPos = 6, Size1Pos = 7,
                  Size2Pos = 8;
// Caps the number of intervals: the check and the search keep the interval length at least T /
// MostIntervals.
constexpr Double MostIntervals = 5000;

bool Incidence = false;
Integer HazardChoice = 0;

void LifeTableParameters() {
  Incidence = BoxTicked(0);
  HazardChoice = ChoiceOfGroup(0);
  G.EffectForm = ChoiceOfGroup(1);
  if (Incidence)
    SetParameterList(
        {SignificanceLevel, Power, H1Incidence1,
         ChooseInt(HazardChoice, H1Incidence2, H1Incidence2Difference, H1Incidence2Ratio)});
  else
    SetParameterList(
        {SignificanceLevel, Power, H1HazardRate1,
         ChooseInt(HazardChoice, H1HazardRate2, H1HazardRate2Difference, H1HazardRate2Ratio)});
  ExtendParameterList({RecruitingTime, TotalStudyTime, TimeIntervalLength});
  AppendTwoSampleSizes();
}

bool LifeTableCheck() {
  // Recruiting time may exceed the study time only in a Monte Carlo session, and the interval
  // length must be at least T / 5000, e.g. 0.002 for T = 10.
  return CheckSecondValue(HazardPos, HazardPos + 1, PositionLow(HazardPos), PositionHigh(HazardPos),
                          HazardChoice) &&
         (MonteCarloSession() || CheckNotAbove(RecruitingPos, StudyTimePos)) &&
         CheckDerived(IntervalPos, PositionValue(StudyTimePos) / MostIntervals, 99999,
                      {StudyTimePos}) &&
         CheckSecondValue(Size1Pos, Size2Pos, G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm);
}

void LifeTableSearchInterval(Double& lo, Double& hi) {
  switch (G.CalcPar) {
    case HazardPos:
    case HazardPos + 1:
      LimitEffectPair(lo, hi, HazardPos, PositionLow(HazardPos), PositionHigh(HazardPos),
                      HazardChoice);
      break;
    case RecruitingPos: hi = std::fmin(hi, PositionValue(StudyTimePos)); break;
    case StudyTimePos:
      // As many intervals as the check allows: a longer search would not end in time.
      lo = std::fmax(lo, PositionValue(RecruitingPos));
      hi = std::fmin(hi, PositionValue(IntervalPos) * MostIntervals);
      break;
    // Keeps a computed interval length from giving more than MostIntervals intervals at the
    // current study time.
    case IntervalPos: lo = std::fmax(lo, PositionValue(StudyTimePos) / MostIntervals); break;
    case Size1Pos: LimitSize1(Size2Pos, lo, hi); break;
    case Size2Pos: LimitSize2(Size1Pos, lo, hi); break;
    default: break;
  }
}

struct LifeTableValues {
  Double hazard[2] = {0, 0};
  Double R = 0, T = 0, length = 0, n1 = 0, n2 = 0;
};

LifeTableValues ReadLifeTableValues() {
  LifeTableValues v;
  const Double first = PositionValue(HazardPos);
  const Double second = SecondPositionValue(HazardPos + 1, first, HazardChoice);
  v.length = PositionValue(IntervalPos);
  // Incidences are converted with the interval length, which is therefore read before the hazards.
  v.hazard[0] = Incidence ? HazardFromIncidence(first, v.length) : first;
  v.hazard[1] = Incidence ? HazardFromIncidence(second, v.length) : second;
  v.R = PositionValue(RecruitingPos);
  v.T = PositionValue(StudyTimePos);
  v.n1 = PositionValue(Size1Pos);
  v.n2 = SecondPositionValue(Size2Pos, v.n1, G.EffectForm);
  return v;
}

// Fraction of the patients still under observation at follow-up time t (uniform entry over
// [0, R], analysis at T).
Double Observed(Double t, const LifeTableValues& v) {
  // Patients entering at the end of recruitment are still followed at T - R; R = 2, T = 5, t = 4
  // gives (5 - 4) / 2 = 0.5. With R = 0 the first two tests cover every t, so no division by zero
  // occurs.
  if (t <= v.T - v.R) return 1;
  if (t >= v.T) return 0;
  return (v.T - t) / v.R;
}

// The expected log-rank score over the intervals divided by its standard deviation under H0
// (Lakatos 1988): expected numbers at risk, withdrawn alive and dying in each interval.
Double ExpectedScore(const LifeTableValues& v) {
  Double atRisk[2] = {v.n1, v.n2};
  const Double start = v.n1 + v.n2;
  Double mean = 0, variance = 0;
  // The small subtraction stops an exact multiple from adding an empty interval: T = 10 with
  // length 2.5 gives 4, and T = 10 with length 3 also gives 4, the last cut to [9, 10].
  const Long intervals = Long(std::ceil(v.T / v.length - 1e-9));
  for (Long j = 1; j <= intervals; ++j) {
    const Double t0 = Double(j - 1) * v.length, t1 = std::fmin(Double(j) * v.length, v.T);
    const Double g0 = Observed(t0, v);
    // Stops once nobody can still be observed or the expected numbers at risk fall below a
    // billionth of the start.
    if (g0 <= 0 || atRisk[0] + atRisk[1] < 1e-9 * start) break;
    // The share of those observable at t0 who are still observable at t1; the rest are withdrawn
    // alive during the interval.
    const Double kept = Observed(t1, v) / g0;
    Double exposed[2], events[2], withdrawn[2];
    for (int i = 0; i < 2; ++i) {
      withdrawn[i] = atRisk[i] * (1 - kept);
      // Withdrawals count as at risk for half the interval, the actuarial adjustment.
      exposed[i] = atRisk[i] - withdrawn[i] / 2;
      events[i] = exposed[i] * -std::expm1(-v.hazard[i] * (t1 - t0));
    }
    const Double A = exposed[0] + exposed[1], D = events[0] + events[1];
    if (A > 0) {
      // Observed minus expected events in group 2, so the score is positive when the second hazard
      // is the larger.
      mean += events[1] - D * exposed[1] / A;
      variance += D * exposed[0] * exposed[1] * (A - D) / (A * A * A);
    }
    for (int i = 0; i < 2; ++i) atRisk[i] -= events[i] + withdrawn[i];
  }
  return variance > 0 ? mean / std::sqrt(variance) : 0;
}

Double LifeTableResidual() {
  const TestSettings s = ReadTestSettings();
  const Double z = ExpectedScore(ReadLifeTableValues());
  // A non-finite score returns minus the power setting instead of calling ZPowerResidual.
  if (!std::isfinite(z)) return -s.power;
  return ZPowerResidual(s, z, 0, 1, 1);
}

// ---- Simulation: life-table intervals of the design's length.
Double SimInterval = 1;

void LifeTableSimSetup(SimDesign& design) {
  const LifeTableValues v = ReadLifeTableValues();
  SetUpSurvivalSimulation(v.hazard[0], v.hazard[1], v.n1, v.n2, v.R, design);
  // LifeTableSimPValue reads this value, so setup must run before any simulated p-value.
  SimInterval = v.length;
}

Single LifeTableSimPValue(Integer, Integer, const SimDesign&, const SimWork& work) {
  return LifeTablePValue(AnalysisFollowUp(work), SimInterval, work.time);
}

void ResetChoices() {
  // Defaults only; the next parameter call overwrites both from the tick box and the choices.
  Incidence = false;
  HazardChoice = 0;
}

}  // namespace

const Family LifeTableFamily{.parameters = LifeTableParameters,
                             .check = LifeTableCheck,
                             .searchInterval = LifeTableSearchInterval,
                             .residual = LifeTableResidual,
                             .simSetup = LifeTableSimSetup,
                             .simGenerate = SurvivalSimGenerate,
                             .simPValue = LifeTableSimPValue,
                             .reset = ResetChoices};
