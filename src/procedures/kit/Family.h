#pragma once
// A procedure family: the record of the roles that compute a design. The menu row of a design
// points at its family record (design/INITSMP); the dispatch (FamilyDispatch) and the Monte Carlo
// engine only look the roles up there, so a new family is its own files, its row pointer and its
// tests.
#include <vector>

#include "state/Types.h"

// What a simulation set-up reads from the design's values, once per run.
struct SimDesign {
  Single h0 = 0;                // effect under H0; the value the p-value routines test against
  Single h1 = 0;                // effect under H1
  Single lower = 0, upper = 0;  // equivalence limits
  Single sd1 = 0, sd2 = 0;      // standard deviations of sample 1 and 2
  Single widthLimit = 0;        // required width of a confidence-interval design
};

// The running sums of the current simulated trial (reset at its first analysis) and, for an
// interval design, the outcome of its last analysis.
struct SimWork {
  Single sum1 = 0, sum2 = 0;      // sums of the observations of sample 1 and 2
  Single sumsq1 = 0, sumsq2 = 0;  // sums of squares (families that estimate the spread)
  Single sumxy = 0;               // sum of the products of paired observations (pairs in 1, 2)
  Long drawn = 0;                 // observations of sample 1 drawn so far
  Single minimum1 = 0;            // the smallest of them (designs of an exponential location)
  Long drawn2 = 0;                // observations of sample 2 drawn so far
  Single minimum2 = 0;            // the smallest of them
  Long covered = 0;               // the interval contained the true value (1) or not (0)
  Single width = 0;               // width of the interval
  // Time designs: the study time of the current analysis (time2: of sample 2, where the plan
  // gives it its own), and per patient (sample 1 first) the calendar time of entry and the times
  // from entry to the event and to loss to follow-up.
  Double time = 0, time2 = 0;
  // Events counted over study time: the study times of sample 1 and 2 their counts cover.
  Double countedTime1 = 0, countedTime2 = 0;
  std::vector<Double> entry, event, loss;
};

struct Family {
  // ---- Calculation roles (every concrete family has all four).
  // ParIndex, LastPar and the family's own choices, from the design settings.
  void (*parameters)() = nullptr;
  // The family's own check beyond the catalogue ranges; shows its message and returns false.
  bool (*check)() = nullptr;
  // Narrows [lo, hi] for CalcPar; leaves lo >= hi when there is no solution.
  void (*searchInterval)(Double& lo, Double& hi) = nullptr;
  // The residual at the current ParValues whose zero solves the design.
  Double (*residual)() = nullptr;

  // ---- Simulation roles; left out (nullptr) where the family does not simulate.
  // Fills the simulation parameters from ParValues.
  void (*simSetup)(SimDesign& design) = nullptr;
  // Adds d1 and d2 new observations (effect carried as the design's generator decides).
  void (*simGenerate)(Integer d1, Integer d2, Single effect, const SimDesign& design,
                      SimWork& work) = nullptr;
  // p-value of a test at cumulative sizes n1, n2.
  Single (*simPValue)(Integer n1, Integer n2, const SimDesign& design,
                      const SimWork& work) = nullptr;
  // Interval of a confidence-interval design at level `level`: covered and width into work.
  void (*simInterval)(Integer n1, Integer n2, const SimDesign& design, Single level,
                      SimWork& work) = nullptr;
  // Whether the roles simulate the design as its options stand (an option may turn it into a
  // test they do not simulate); nullptr: whenever the roles are there.
  bool (*simApplies)() = nullptr;

  // ---- Routing: a design whose family depends on its options (for example the Normal
  // distribution: procedure and parameter-list entry) points at a routing record. Its `route`
  // picks the concrete record from the design settings; its `describe`, if any, sets ProcText
  // before the concrete record builds the list. A concrete record has route == nullptr.
  const Family* (*route)() = nullptr;
  void (*describe)() = nullptr;

  // Puts the family's own choices (read with its parameter list) back to their start values;
  // a routing record resets every record it routes to. Run at start-up.
  void (*reset)() = nullptr;
};

// Roles of a family that needs no check beyond the catalogue ranges, or no search rule of its
// own beyond the catalogue limits.
inline bool NoFurtherCheck() { return true; }
inline void NoSearchRule(Double&, Double&) {}

// The concrete family of a record: itself, or the record its route picks.
inline const Family* ConcreteFamily(const Family* family) {
  return family != nullptr && family->route != nullptr ? family->route() : family;
}
