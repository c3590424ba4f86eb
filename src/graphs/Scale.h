#pragma once
// Axis scaling: bounds on whole multiples of a simple interval width (1, 2, 5, 10 or 20 times a
// power of ten) around a data range.
#include "state/Types.h"

// Bounds lo and hi, n intervals of one simple width apart, that lie outside [a, b] and keep the
// data near the middle. a must lie below b and n be 1 or more. The width is (hi - lo) / n.
// A range that no candidate covers in n intervals (n = 1 away from zero) gets the covering
// bounds of the widest candidate, more than one width apart.
void ScaleAxis(Single a, Single b, Integer n, Single& lo, Single& hi);
