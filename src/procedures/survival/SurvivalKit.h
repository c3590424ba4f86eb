#pragma once
// What the survival designs share: hazards from incidences per interval, and their simulated
// trials (patients recruited over [0, R], exponential event and loss times, analyses at
// calendar times).
#include <vector>

#include "state/Types.h"

struct SimDesign;
struct SimWork;

// The constant hazard under which an event happens within an interval of the given length
// with probability q.
Double HazardFromIncidence(Double q, Double length);

// One simulated design: hazards of samples 1 and 2 under H0 (row 0) and H1 (row 1), their loss
// hazards (0: no losses), the recruiting time and rate (0 uniform, > 0 faster at the start),
// the sample sizes.
struct SurvivalSimDesign {
  Double hazard[2][2] = {{0, 0}, {0, 0}};
  Double lossHazard[2] = {0, 0};
  Double recruitingTime = 0;
  Double recruitingRate = 0;
  Long n1 = 0, n2 = 0;
};

// Entry, event and loss times of every patient of a trial (sample 1 first) into work.
void GeneratePatients(const SurvivalSimDesign& design, Integer hypothesis, SimWork& work);

// The simulated design of the current run from the H1 hazards, the sizes (rounded) and the
// recruiting time; under H0 both samples have the pooled hazard. The hypothesis reaches the
// generator as its effect (H0 0, H1 1). The caller may add losses and a recruiting rate.
SurvivalSimDesign& SetUpSurvivalSimulation(Double hazard1, Double hazard2, Double n1, Double n2,
                                           Double recruitingTime, SimDesign& design);
// Generator role of the time designs: every patient at the first analysis, nothing later.
void SurvivalSimGenerate(Integer, Integer, Single hypothesis, const SimDesign&, SimWork& work);
// A patient's entry time drawn from the truncated exponential recruitment by inversion.
Double EntryTime(Double recruitingTime, Double rate, Double uniform);

// The follow-up of each patient entered before calendar time t (time to event, loss or t) and
// whether it ended in an event; n1 patients of sample 1 first.
struct FollowUp {
  std::vector<Double> time;
  std::vector<char> event;
  std::vector<char> secondSample;
};
void FollowUpAt(const SimWork& work, Long n1, Double t, FollowUp& out);
// The follow-up of the current run's patients at the time of the analysis in work.
const FollowUp& AnalysisFollowUp(const SimWork& work);

// p-value of the log-rank test on the exact event times (Peto & Peto 1972), by the tails;
// 1 when the variance is 0.
Single LogRankPValue(const FollowUp& f);
// p-value of the actuarial life-table (Mantel-Haenszel) test over intervals of the given
// length up to time t (Mantel 1966): withdrawals count as at risk for half their interval.
Single LifeTablePValue(const FollowUp& f, Double length, Double t);
