#pragma once
// Sign test: S, the number of positive observations of n (zeros dropped), is Bin(n, p) with
// H0 p = 1/2. The one-sample score test of a proportion with p0 = 1/2 (variances under H0 and
// H1), with a continuity correction of 1/2 on S, or the exact binomial test.
struct Family;

extern const Family SignTestFamily;
