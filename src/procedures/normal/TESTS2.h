#pragma once
// Tests of one standard deviation (chi-square) and of the ratio of two (F), one-sided,
// two-sided or as two one-sided tests of equivalence.
#include "state/Types.h"

struct Family;

// The Normal distribution's standard-deviation tests (parameter-list entries 2 and 3).
extern const Family SdTestFamily;

// Interchangeable groups of the standard-deviation tests.
void SdOptions();

// ParIndex and LastPar of the design; SdEffectChoice and, for two samples, EffectForm.
void SdParameters();
// The H1 entry (one sample) or the sample-size pair (two samples) in range, and the
// equivalence limits in order.
bool SdCheck();
// Narrows [lo, hi] for the parameter to calculate; empty when it cannot be solved.
void SdSearchInterval(Double& lo, Double& hi);
// Achieved power minus the required power.
Double SdResidual();

// Degrees of freedom of a sample of size n: n with the mean known (parameter-list entry 2),
// n - 1 with the mean estimated.
Single SdDegreesOfFreedom(Double n);

// Distributions of a sum of squares relative to its expectation: chi-square with f degrees of
// freedom for one sample, F with (f2, f1) for the ratio of sample 2 to sample 1. Quantiles and
// cdfs take the probability or value first. An F quantile holds the law to the degrees of
// freedom it was computed with (capped at 1000 when the other is 10 or less), so that the cdfs
// that follow describe the same law.
struct ChiSquareLaw {
  Single f;
  Double Quantile(Double p) const;
  Double Cdf(Double x) const;
};
struct FLaw {
  Single f2, f1;
  Double Quantile(Double p);
  Double Cdf(Double x) const;
};
// The F law of the two samples whose sample size 1 is at position k and the sample-size-2
// entry (by EffectForm) at k + 1.
FLaw TwoSampleLaw(Integer k);
