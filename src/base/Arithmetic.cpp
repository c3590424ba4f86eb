/*
 * Small numeric helpers, each standing alone: minima and maxima, a three-way choice, decimal
 * rounding, a capped exponential and a geometric mean.
 */
#include "base/Arithmetic.h"

#include <cmath>

Integer MaxInt(Integer a, Integer b) { return a > b ? a : b; }
Integer MinInt(Integer a, Integer b) { return a < b ? a : b; }
Single MaxSng(Single a, Single b) { return a > b ? a : b; }
Single MinSng(Single a, Single b) { return a < b ? a : b; }
Double MaxDbl(Double a, Double b) { return a > b ? a : b; }
Double MinDbl(Double a, Double b) { return a < b ? a : b; }

Integer ChooseInt(Integer mode, Integer a, Integer b, Integer c) {
  switch (mode) {
    case 0: return a;
    case 1: return b;
    case 2: return c;
    default: return 0;
  }
}

Single RoundToPower(Single x, Integer k) {
  const Double f = std::pow(10.0, k);
  // E.g. x 1234, k 2: f 100, floor(12.84) 12, result 1200; a negative k rounds to decimals.
  return static_cast<Single>(std::floor(x / f + 0.5) * f);
}

// The cap is applied before widening to Double.
Double SafeExp(Single x) { return std::exp(static_cast<Double>(x < 75.0f ? x : 75.0f)); }

Double GeometricMean(Double a, Double b) { return std::sqrt(a * b); }
