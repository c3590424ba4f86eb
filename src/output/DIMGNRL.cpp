#include "output/DIMGNRL.h"

#include <cmath>

Integer MaxInt(Integer a, Integer b) { return a > b ? a : b; }
Integer MinInt(Integer a, Integer b) { return a < b ? a : b; }
Single MaxSng(Single a, Single b) { return a > b ? a : b; }
Single MinSng(Single a, Single b) { return a < b ? a : b; }
Double MaxDbl(Double a, Double b) { return a > b ? a : b; }
Double MinDbl(Double a, Double b) { return a < b ? a : b; }

Double SafeExp(Single x) { return std::exp(static_cast<Double>(x < 75.0f ? x : 75.0f)); }
