/*
 * Plans the log-rank comparison of two groups from the proportions of patients with an event by
 * the end of follow-up. The parameter callback reads the tick box and the choice groups into
 * file-level state. The check, search-interval and residual callbacks then use that state to find
 * each value by its position. The residual turns the two proportions into a hazard ratio and takes
 * the number of events either as entered or as expected from the two sample sizes. It hands the
 * resulting drift to the normal-power residual, and the reset callback restores the defaults.
 */
#include "procedures/survival/EVENTSLOGRANK.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

// EventsPos and Size1Pos share position 4: with ByEvents the list ends with the event count,
// otherwise with the two sample sizes at 4 and 5.
constexpr Integer Proportion1Pos = 2, Proportion2Pos = 3, EventsPos = 4, Size1Pos = 4, Size2Pos = 5;

bool ByEvents = false;
Integer Proportion2Choice = 0;

void EventsLogRankParameters() {
  ByEvents = BoxTicked(0);
  Proportion2Choice = ChoiceOfGroup(0);
  // The sample-size form matters only when sizes are entered, so the events mode leaves
  // G.EffectForm untouched.
  if (!ByEvents) G.EffectForm = ChoiceOfGroup(1);
  SetParameterList(
      {SignificanceLevel, Power, H1Proportion1,
       ChooseInt(Proportion2Choice, H1Proportion2, H1Proportion2Difference, H1Proportion2Ratio)});
  if (ByEvents)
    AppendParameter(TotalNoOfEvents);
  else
    AppendTwoSampleSizes();
}

bool EventsLogRankCheck() {
  return CheckSecondValue(Proportion1Pos, Proportion2Pos, G.ParLowLimit[H1Proportion1],
                          G.ParHighLimit[H1Proportion1], Proportion2Choice) &&
         (ByEvents || CheckSecondValue(Size1Pos, Size2Pos, G.ParLowLimit[SampleSize1],
                                       G.ParHighLimit[SampleSize1], G.EffectForm));
}

void EventsLogRankSearchInterval(Double& lo, Double& hi) {
  LimitEffectPair(lo, hi, Proportion1Pos, G.ParLowLimit[H1Proportion1],
                  G.ParHighLimit[H1Proportion1], Proportion2Choice);
  if (ByEvents) return;
  if (G.CalcPar == Size1Pos)
    LimitSize1(Size2Pos, lo, hi);
  else if (G.CalcPar == Size2Pos)
    LimitSize2(Size1Pos, lo, hi);
}

// The expected log-rank statistic for d events with n2/n1 = phi and hazard ratio theta.
Double LogRankDrift(Double events, Double phi, Double theta) {
  // With 100 events, phi = 1 and theta = 1.94 this gives 10 * 0.94 / 2.94 = 3.2.
  return std::sqrt(events * phi) * (theta - 1) / (1 + phi * theta);
}

Double EventsLogRankResidual() {
  const Double p1 = PositionValue(Proportion1Pos);
  const Double p2 = SecondPositionValue(Proportion2Pos, p1, Proportion2Choice);
  // Ratio of the cumulative hazards -log(1 - p) of exponential survival; p1 = 0.3 and p2 = 0.5
  // give 0.693 / 0.357 = 1.94.
  const Double theta = std::log1p(-p2) / std::log1p(-p1);
  Double events, phi = 1;
  if (ByEvents) {
    events = PositionValue(EventsPos);
  } else {
    const Double n1 = PositionValue(Size1Pos), n2 = SecondPositionValue(Size2Pos, n1, G.EffectForm);
    phi = n2 / n1;
    // The expected event count with every patient followed to the end; phi carries the entered
    // allocation into the drift.
    events = n1 * p1 + n2 * p2;
  }
  return ZPowerResidual(ReadTestSettings(), LogRankDrift(events, phi, theta), 0, 1, 1);
}

void ResetChoices() {
  ByEvents = false;
  Proportion2Choice = 0;
}

}  // namespace

const Family EventsLogRankFamily{.parameters = EventsLogRankParameters,
                                 .check = EventsLogRankCheck,
                                 .searchInterval = EventsLogRankSearchInterval,
                                 .residual = EventsLogRankResidual,
                                 .reset = ResetChoices};
