#pragma once
// Tests of one standard deviation (chi-square) and of the ratio of two (F), one-sided,
// two-sided or as two one-sided tests of equivalence.
#include "procedures/kit/FamilyKit.h"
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

// Check and search interval of the tests of a positive parameter whose H1 is given by `choice`
// (one sample: value, difference, ratio to H0 at 2; two samples: 0 the two parameters, 1 their
// ratio), equivalence limits at 2 and 3 and sample size (1) at size1: the one-sample H1 entry
// or the two-sample sizes in range, limits in order; the H1 value on the tail's side of H0 or
// of the limits' geometric mean.
bool ScaleDesignCheck(Integer choice, Integer size1);
void ScaleDesignSearchInterval(Double& lo, Double& hi, Integer choice, Integer size1);

// Degrees of freedom of a sample of size n: n with the mean known (parameter-list entry 2),
// n - 1 with the mean estimated.
Single SdDegreesOfFreedom(Double n, bool meanKnown);
// Whether the current design's mean is known (parameter-list entry 2).
bool SdDesignMeanKnown();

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
// The F law of two samples of sizes n1 and n2.
FLaw TwoSampleLaw(Single n1, Single n2, bool meanKnown);
// Confidence limits at level 1 - alpha for a scale parameter whose statistic, divided by it,
// follows the chi-square law with f1 degrees of freedom (one sample) or the F law with (f2, f1)
// (two samples, the ratio of sample 2 to sample 1): the statistic over the law's quantiles at
// 1 - alpha/2 and alpha/2.
struct ScaleLimits {
  Double lower = 0, upper = 0;
};
ScaleLimits ScaleLawLimits(bool two, Double statistic, Single f1, Single f2, Double alpha);
// The sample sizes n1 (position k) and n2 (the entry by EffectForm at k + 1) of two samples.
struct TwoSampleSizes {
  Single n1 = 0, n2 = 0;
};
TwoSampleSizes ReadTwoSampleSizes(Integer k);

// Power of a one- or two-sided test whose statistic, relative to its null law, is multiplied by
// scale under H1.
template <class Law>
Double ScaledLawPower(Law& law, const TestSettings& s, Double scale) {
  const Double alpha = s.alpha;
  auto cdfAtCritical = [&](Double p) { return law.Cdf(scale * law.Quantile(p)); };
  if (s.tails == 2) return 1 - cdfAtCritical(1 - alpha / 2) + cdfAtCritical(alpha / 2);
  if (s.leftTail) return cdfAtCritical(alpha);
  return 1 - cdfAtCritical(1 - alpha);
}

// Both one-sided tests of equivalence reject: the difference of their marginal probabilities,
// with the statistic scaled by rightScale and leftScale against the two limits.
template <class Law>
Double ScaledLawEquivalencePower(Law& law, Double alpha, Double rightScale, Double leftScale) {
  const Double right = law.Cdf(law.Quantile(alpha) * rightScale);
  return right - law.Cdf(law.Quantile(1 - alpha) * leftScale);
}

// The values of a test of scale parameters, read once: one sample tests the parameter itself,
// two samples the ratio of sample 2 to sample 1.
struct ScaleTestValues {
  bool two = false;
  Double h0 = 0;                // H0 parameter or ratio (not used by equivalence)
  Double h1 = 0;                // H1 parameter or ratio
  Double h1Sample1 = 1;         // two samples: H1 parameter of sample 1 when given, else 1
  Double lower = 0, upper = 0;  // equivalence limits
  Double n1 = 0, n2 = 0;        // sample sizes
  Single f1 = 0, f2 = 0;        // degrees of freedom of sample 1 and 2, set by the family
};
// The values of a design listed by SdParameters (whatever the catalogue entries are called);
// the degrees of freedom are left to the family.
ScaleTestValues ReadScaleTestValues();

// Power of the chi-square (one sample) or F (two samples) test of a scale parameter that enters
// the statistic's law raised to `exponent` (2 for standard deviations, 1 for the scale of a
// chi-square law itself).
Double ScaleTestPower(const TestSettings& s, const ScaleTestValues& v, int exponent);
