#pragma once
// Pairs (X1, X2) from a bivariate normal distribution for the Monte Carlo sessions: X1 = s1 Z1,
// X2 = mu + s2 (rho Z1 + sqrt(1 - rho^2) Z2) from two standard normal deviates, kept as the five
// running sums of SimWork; and the centred sums the tests and intervals are computed from.
#include "state/Types.h"

struct SimDesign;
struct SimWork;

struct PairLaw {
  Double sd1 = 1, sd2 = 1, rho = 0, mu = 0;
};

// The laws drawn from under H0 (hypothesis 0) and H1 (hypothesis 1).
void SetPairLaws(const PairLaw& h0, const PairLaw& h1);
// Adds d1 pairs from the law of the hypothesis (0 or 1) to the running sums.
void GeneratePairs(Integer d1, Integer d2, Single hypothesis, const SimDesign& design,
                   SimWork& work);

// Means and centred sums of squares and products of n pairs.
struct PairMoments {
  Double n = 0, mean1 = 0, mean2 = 0;
  Double sxx = 0, syy = 0, sxy = 0;
};
PairMoments ReadPairMoments(Integer n, const SimWork& work);

// p-value of a t statistic t with f degrees of freedom against one tail (right: large t), the
// other, or both.
Single TTailPValue(Double t, Double f, bool leftTail);
Single TTwoSidedPValue(Double t, Double f);
