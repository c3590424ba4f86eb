#pragma once
// Monte Carlo simulation of a design with interim analyses (a group-sequential design): the
// analysis plan from the interim-analysis form, the run, one simulated trial, and the running
// estimates with their 95 % limits in the Monte Carlo window. The design's family supplies the
// set-up, the generator and the p-value or interval (its simulation roles); the engine knows
// no design.
#include <cstdint>
#include <optional>
#include <vector>

#include "procedures/kit/Family.h"
#include "state/Types.h"

// The plan of the current run: cumulative sizes of sample 1 and 2 per analysis, or study times
// in a time-based design, of sample 2 in IntTime2 where it has its own (element 0 is 0,
// analyses 1 to NoOfAnalyses).
extern std::vector<Integer> IntSize1;
extern std::vector<Integer> IntSize2;
extern std::vector<Single> IntTime;
extern std::vector<Single> IntTime2;
// The family's simulation parameters (effects under H0 and H1, limits, standard deviations,
// required width) and the running sums of the current trial.
extern SimDesign SimParameters;
extern SimWork SimTrial;
// Number of the current simulation.
extern Long SimNo;
// A fixed seed for the runs instead of the system timer (vexalor-batch --seed); none: timer.
extern std::optional<std::uint64_t> SimulationSeed;

// Where a catalogue parameter goes in the plan: 1 first per-analysis column (a study time),
// 2 second (a second study time), 3 sample size 1, 4 sample size 2 (5 and 6 in a time-based
// design, where they are common values), 0 a common value.
Integer PlanColumn(Integer catalogueIndex);
// Life table, log rank and the Poisson hazard rate: the first column holds study times.
bool TimeDesign();
// A time-based design whose plan gives sample 2 its own study time per analysis (the second
// column; two Poisson hazard rates).
bool SecondTimeColumn();
// The first position read from the form: 1 when position 1 is an input (width or error of an
// interval or point estimate of the Normal or exponential distribution), else 2.
Integer FirstPlanPar();

// True when the current design's family simulates it as its options stand. Otherwise says
// so in a message and sets AbortFlag.
bool DesignSimulates();
// The plan, analysis by analysis, into ParDefault and ParValues with the family's checks;
// sets AbortFlag on refusal. ParValues end with the final analysis.
void ReadAnalysisPlan();
// IntSize1, IntSize2 (or IntTime, IntTime2) from the size boxes; refuses sizes (times) that
// decrease.
void CheckAnalysisPlan();
// The whole run, until the maximum number of simulations or Exit.
void RunSimulation();
// True while a run's loop is on the stack (its event-loop turns included).
bool SimulationRunning();
// The family's set-up into SimParameters.
void SimSetup();
// One simulated trial of a test from analysis CurAnalysis + 1 on, under H0 (hypothesis 0) or
// H1 (1); p is the last p-value.
void SimulateTrial(Single& p, Integer hypothesis);
// One simulated trial of a confidence-interval design from analysis CurAnalysis + 1 on.
void SimulateInterval();
// Estimates with their limits into the Monte Carlo window.
void ShowSimResults();
// sqrt(estimate (1 - estimate) / n).
Single BinomialSE(Single estimate, Long n);
// How many simulations go between two displays, from the seconds the first 100 took.
Long DisplayInterval(Long seconds);
