#pragma once
// Means of Poisson counts per observation unit (entry "mean") and rates of a Poisson process per
// unit of study time (entry "hazard rate"). Both plan on the total count X ~ Poisson(r x), with
// the exposure x the number of units or the person-time.
//
// One rate: the score z test (H0 variance for the critical value, H1 variance for the power),
// with the continuity correction 1/2 on the count, or the exact Poisson test with equal-tailed
// critical counts. Two rates: the Wald z test of r2 - r1 against an H0 difference (Chow, Shao &
// Wang 2008). Estimation: the Wald interval and error bound.
#include "state/Types.h"

struct Family;

extern const Family PoissonFamily;

// The exact power of the one-sample test at exposure x: X ~ Poisson(x r), critical counts of
// Poisson(x r0) (tails 1, 2; two-sided at alpha/2 per tail) or, for two one-sided tests, the
// region k_L <= X <= k_R from the limits `lower` and `upper`, each at level alpha.
struct PoissonExactTest {
  Integer tails = 2;
  bool leftTail = false;
  Double alpha = 0.05;
  Double r0 = 0, lower = 0, upper = 0, r1 = 0;
};
Double PoissonExactPower(const PoissonExactTest& t, Double x);

// The smallest exposure in [lo, hi] at which the exact power reaches `required`: the walk over
// the pieces between the jumps of the critical counts. Returns a negative value when no exposure
// up to hi reaches it (or the walk would take more pieces than it allows).
Double PoissonExactExposure(const PoissonExactTest& t, Double required, Double lo, Double hi);
