#pragma once
// Arithmetic shared by every layer, the distributions included; depends on nothing but the types.
#include "state/Types.h"

Integer MaxInt(Integer a, Integer b);
Integer MinInt(Integer a, Integer b);
Single MaxSng(Single a, Single b);
Single MinSng(Single a, Single b);
Double MaxDbl(Double a, Double b);
Double MinDbl(Double a, Double b);

// a for mode 0, b for 1, c for 2, 0 for any other mode.
Integer ChooseInt(Integer mode, Integer a, Integer b, Integer c);

// x rounded to a multiple of 10^k; halves round upwards.
Single RoundToPower(Single x, Integer k);

// e raised to min(x, 75): keeps the exponentials of the distributions from overflowing.
Double SafeExp(Single x);

// Square root of a * b (NaN when the product is negative).
Double GeometricMean(Double a, Double b);
