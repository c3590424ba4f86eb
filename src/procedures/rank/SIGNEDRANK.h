#pragma once
// Wilcoxon signed-rank test of one sample (or paired differences) symmetric about 0. Effect
// P(X + X' > 0): Noether (1987) with the exact null moments of the signed-rank statistic, and a
// continuity correction of 1/2 when ticked.
struct Family;

extern const Family SignedRankFamily;
