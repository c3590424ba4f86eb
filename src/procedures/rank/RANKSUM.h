#pragma once
// Wilcoxon rank-sum test of two independent samples. Effect P(Y > X): Noether (1987) with the
// exact null variance of the Mann-Whitney statistic. With "Ordered Categories": a
// proportional-odds model with a common odds ratio, Whitehead (1993).
struct Family;

extern const Family RankSumFamily;
