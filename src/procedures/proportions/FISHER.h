#pragma once
// Two independent proportions, H0 p1 = p2: Fisher's exact test planned with the
// continuity-corrected normal approximation of Casagrande, Pike & Smith (1978) in the
// unequal-allocation form of Fleiss, Tytun & Ury (1980). The chi-square test shares the list,
// checks and search interval.
#include "state/Types.h"

struct Family;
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

