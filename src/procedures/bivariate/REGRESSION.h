#pragma once
// Tests of the slope of a simple linear regression y = a + b x + e: the t test with
// se(b) = sigma / (sigma_x sqrt(n - 1)) and n - 2 degrees of freedom, or for two independent
// samples with a common sigma, se = sigma sqrt(1 / ((n1 - 1) sx1^2) + 1 / ((n2 - 1) sx2^2)) and
// n1 + n2 - 4 (Draper & Smith 1998, ch. 3). Power on the non-central t of the t tests.
#include "state/Types.h"

struct Family;
struct TestSettings;

extern const Family RegressionTestFamily;

// The slope's standard error and degrees of freedom.
struct SlopeError {
  Double se = 0;
  Double df = 0;
};
SlopeError OneSampleSlopeError(Double sigma, Double sigmaX, Double n);
SlopeError TwoSampleSlopeError(Double sigma, Double sigmaX1, Double sigmaX2, Double n1, Double n2);

// Achieved power of a slope test minus the required power: effect d (tails 1, 2) or the
// distances a1 = H1 - L, a2 = R - H1 (tails 3). Not a number where the error is undefined.
Double SlopePowerResidual(const TestSettings& s, Double d, Double a1, Double a2,
                          const SlopeError& e);
