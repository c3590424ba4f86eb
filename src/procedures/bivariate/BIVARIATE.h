#pragma once
// The Bivariate Normal distribution: one sample of n pairs with standard deviations s1, s2 and
// correlation rho. Its entries plan the paired mean difference (t test and its intervals), the
// ratio s2 / s1 (Pitman 1939; Morgan 1939), the correlation (the correlation test, and the
// Fisher-z interval) and the slope of X2 on X1 (the slope t test, and its intervals).
#include "state/Types.h"

struct Family;

// The routing record of the distribution's menu row: ProcText by entry, then the family that
// computes the entry's procedure.
extern const Family BivariateFamily;

// Standard deviation of X2 - X1.
Double PairDifferenceSd(Double sd1, Double sd2, Double rho);
// Correlation of U = X1 + X2 / r0 and V = X2 / r0 - X1 for the ratio k = (s2 / s1) / r0: zero
// exactly when s2 / s1 = r0.
Double PitmanMorganCorrelation(Double k, Double rho);
// Width of the Fisher-z interval of a correlation rho from n pairs at level 1 - alpha.
Double FisherIntervalWidth(Double rho, Double n, Double alpha);
