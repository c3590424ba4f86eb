#pragma once
// Tests of Pearson correlations by Fisher's z transformation, zeta = atanh(rho) with variance
// 1 / (n - 3) (Fisher 1921; Cohen 1988, ch. 4): one correlation against H0, two one-sided tests
// against equivalence limits, or the difference of two independent correlations.
#include "state/Types.h"

struct Family;
struct TestSettings;

extern const Family CorrelationTestFamily;

// Standard error of Fisher's z from a sample of n pairs.
Double FisherZStandardError(Double n);
// Power of the one-sample test of H1 correlation rho1 against rho0 (tails 1 and 2).
Double CorrelationPower(const TestSettings& s, Double rho0, Double rho1, Double n);
// Power of the two one-sided tests of rho1 inside the limits (lower, upper).
Double CorrelationEquivalencePower(const TestSettings& s, Double lower, Double upper, Double rho1,
                                   Double n);
// Power of the test of rho2 - rho1 = d0 (taken at the H1 rho1) with samples n1 and n2.
Double CorrelationDifferencePower(const TestSettings& s, Double d0, Double rho1, Double rho2,
                                  Double n1, Double n2);
