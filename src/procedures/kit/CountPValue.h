#pragma once
// p-values of the simulated count tests (proportions and Poisson rates) by the design's tails
// (NoOfTails, LeftTail): the z test of an observed rate or difference, with or without the
// continuity correction, and the exact test from its two tail probabilities.
#include <functional>

#include "state/Types.h"

// A z test of `observed` against h0 (tails 1, 2) or, two one-sided tests, against the limits
// (tails 3: the larger of the right p-value at lower and the left one at upper). se(reference)
// is the standard error when testing against reference (a score test: the reference's own; a
// Wald test: the same for every reference). The difference is shrunk towards 0 by c. A
// standard error of 0 rejects when the difference lies strictly on the rejection side, or, with
// keep, never.
struct CountZTest {
  Double observed = 0;
  Double h0 = 0, lower = 0, upper = 0;
  Double c = 0;
  std::function<Double(Double reference)> se;
  bool keep = false;
};
Double CountZPValue(const CountZTest& t);

// The p-value of a difference D with standard error se by tails 1 or 2 (another number: 1).
Double TailsZPValue(Double D, Double se, bool keep);

// The exact test: tail(reference, true) = P(X >= x), tail(reference, false) = P(X <= x) for the
// observed count x at the reference. One-sided: the tail of LeftTail at h0; two-sided: twice the
// smaller tail at h0, at most 1; tails 3: the larger of the upper tail at lower and the lower
// tail at upper.
Double ExactTailsPValue(const std::function<Double(Double reference, bool upper)>& tail, Double h0,
                        Double lower, Double upper);

// An interval or estimate of a count design has its width in the plan's place: "Simulation is
// not available for this design." and AbortFlag, which stops the run.
void RefuseCountSimulation();
