#pragma once
// General helpers: number formats, input checks and small shared routines.
#include "state/Types.h"

Integer MaxInt(Integer a, Integer b);
Integer MinInt(Integer a, Integer b);
Single MaxSng(Single a, Single b);
Single MinSng(Single a, Single b);
Double MaxDbl(Double a, Double b);
Double MinDbl(Double a, Double b);

// e raised to min(x, 75): keeps the exponentials of the distributions from overflowing.
Double SafeExp(Single x);
