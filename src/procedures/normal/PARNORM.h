#pragma once
// The Normal sample distribution: routes its tests to the mean and standard-deviation families
// and sets up its point estimates and confidence intervals.
#include "state/Types.h"

// Check boxes and interchangeable groups of the Normal distribution's designs.
void NormalDistOptions();

struct Family;

// The routing record of the Normal distribution: ProcText by procedure and parameter-list entry,
// then the estimation family, or the z, t or standard-deviation test family by entry.
extern const Family NormalDistFamily;

// Simulation parameters of a confidence-interval design: the true mean (difference) h0, the
// standard deviations and the required width w.
void IntervalSimSetup(Single& h0, Single& sd1, Single& sd2, Single& w);
// The interval of one simulated trial from the sums and sums of squares of its n1 and n2
// observations at confidence level `level`: covered is 1 when it strictly contains the true
// value, else 0; width is its width. Without observations width is 99999 and covered is kept.
void IntervalSimulate(Integer n1, Integer n2, Single sum1, Single sum2, Single sumsq1,
                      Single sumsq2, Single h0, Single sd1, Single sd2, Single level, Long& covered,
                      Single& width);
