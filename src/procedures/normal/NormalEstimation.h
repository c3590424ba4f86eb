#pragma once
// Point estimates and confidence intervals of the Normal distribution: the family roles of its
// estimation designs (Procedure 1 and 2), reached through PARNORM.
#include "state/Types.h"

struct Family;

// Point estimates and confidence intervals of the Normal distribution.
extern const Family NormalEstimationFamily;

// ParIndex, LastPar, EstSdChoice, the degrees-of-freedom options and EffectForm.
void EstimationParameters();
// Two-sample designs: the standard-deviation pair (known sd) and the sample-size pair.
bool EstimationCheck();
// Two-sample designs: keeps the second standard deviation and sample size in range.
void EstimationSearchInterval(Double& lo, Double& hi);
// The values of an estimation design, read once.
struct EstimationValues {
  Double level = 0;      // position 0: confidence level or error level
  Double criterion = 0;  // position 1: width, width probability or error
  Double width = 0;      // position 2 of the intervals with a random width
  Integer tails = 2;
  bool two = false;
  Double se = 0;          // mean designs: standard error of the mean (difference)
  Single f = 0;           // its degrees of freedom with the standard deviation estimated
  Single f1 = 0, f2 = 0;  // variance designs: degrees of freedom of sample 1 and 2
};
EstimationValues ReadEstimationValues();

// Probability that the t interval for a mean (difference) with standard error se and f degrees
// of freedom at level 1 - alpha is narrower than w.
Double MeanWidthProbability(Double alpha, Double w, Double se, Single f);
// The quantile level of a point estimate's error bound at error level alpha.
Double ErrorQuantileLevel(Double alpha, Integer tails);
// Variance designs on the chi-square law with f1 degrees of freedom (one sample) or the F law
// with (f2, f1) (two samples): the probability that the interval relative to the true value is
// narrower than w minus the required probability; the probability that the estimate lies
// within the relative error minus 1 - alpha.
Double VarianceWidthResidual(bool two, Single f1, Single f2, Double alpha, Double w,
                             Double required);
Double RelativeErrorResidual(bool two, Single f1, Single f2, Double alpha, Double error,
                             Integer tails);

// Confidence interval: width or width probability minus its requirement; point estimate:
// error bound minus the required error (mean) or coverage minus 1 - error level (variance).
Double EstimationResidual();
// How standard deviation 2 of a two-sample known-sd design is given (0 value, 1 difference,
// 2 ratio), as read when the list was built.
Integer EstimationSdChoice();
