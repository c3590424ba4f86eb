#pragma once
// Power of a z test whose standard error under H0 (s0, which sets the critical value) may differ
// from the one under H1 (s1), with an optional continuity correction c on the effect. The z
// tests of means are the case s0 = s1 = se, c = 0; the tests of proportions and ranks use the
// general form.
#include "state/Types.h"

struct TestSettings;

// Power for one tail (right: effect d above H0, left: below) or two tails, at level alpha.
// Equivalence and other tails give 0.
Double ZPowerSE(const TestSettings& s, Double d, Double c, Double s0, Double s1);
// Two one-sided tests: aL is the distance of H1 above the left limit, aR its distance below
// the right limit, s0L and s0R the H0 standard errors at the two limits.
Double ZPowerEquiv(const TestSettings& s, Double aL, Double aR, Double c, Double s0L, Double s0R,
                   Double s1);
// ZPowerSE minus the required power; 0 for tails other than 1 and 2.
Double ZPowerResidual(const TestSettings& s, Double d, Double c, Double s0, Double s1);
