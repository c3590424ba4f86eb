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
// Confidence interval: width or width probability minus its requirement; point estimate:
// error bound minus the required error (mean) or coverage minus 1 - error level (variance).
Double EstimationResidual();
// How standard deviation 2 of a two-sample known-sd design is given (0 value, 1 difference,
// 2 ratio), as read when the list was built.
Integer EstimationSdChoice();
