#pragma once
// Two independent proportions, H0 p1 = p2: Fisher's exact test planned with the
// continuity-corrected normal approximation of Casagrande, Pike & Smith (1978) in the
// unequal-allocation form of Fleiss, Tytun & Ury (1980). The chi-square test shares the list,
// checks and search interval.
#include "state/Types.h"

struct Family;
struct SimDesign;
struct SimWork;
struct TestSettings;

extern const Family FisherFamily;

void FisherParameters();
bool FisherCheck();
void FisherSearchInterval(Double& lo, Double& hi);

struct TwoProportions {
  Double p1 = 0, p2 = 0, n1 = 0, n2 = 0;
};
TwoProportions ReadTwoProportions();
// Power of the pooled z test of p2 - p1 (with Yates' correction (1/n1 + 1/n2)/2 when
// corrected) minus the required power.
Double TwoProportionResidual(const TestSettings& s, const TwoProportions& v, bool corrected);

// ---- Simulation (shared with the chi-square test): counts of successes of samples 1 and 2 in
// SimWork's sum1 and sum2. The set-up gives H0 the effect 0 and H1 the effect 1, so the
// hypothesis reaches the generator as its effect; under H0 both samples have the pooled
// proportion of the final sample sizes.
void TwoProportionSimSetup(SimDesign& design);
void TwoProportionSimGenerate(Integer d1, Integer d2, Single hypothesis, const SimDesign& design,
                              SimWork& work);
// p-value of Fisher's conditional test of the table (x1, n1 - x1; x2, n2 - x2), by the tails.
Single FisherPValue(Long x1, Long n1, Long x2, Long n2);
// p-value of the pooled z (chi-square) test, with Yates' correction when corrected.
Single ChiSquarePValue(Long x1, Long n1, Long x2, Long n2, bool corrected);
