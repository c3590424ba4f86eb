#pragma once
// Average bioequivalence in a 2x2 cross-over of N subjects (N/2 per sequence) with log-normal
// data: two one-sided t tests of the ratio of medians against the limits L and R. Exact power
// (Owen 1965; Phillips 1990) as one integral over the chi distribution of the estimated
// standard error, by Gauss-Legendre quadrature.
#include "state/Types.h"

struct Family;

extern const Family BioequivalenceFamily;

// The design of one power evaluation: level, limits and H1 ratio of medians, within-subject
// standard deviation on the ln scale and number of subjects.
struct TostDesign {
  Double alpha = 0;
  Double lower = 0, upper = 0;
  Double ratio = 0;
  Double sigma = 0;
  Double n = 0;
};

// Exact power of the two one-sided tests, with `panelsPerUnit` 16-point Gauss-Legendre panels
// per unit of the chi variable (1 in the program); 0 when no test can reject.
Double TostPower(const TostDesign& d, Integer panelsPerUnit = 1);

// The within-subject standard deviation on the ln scale of a coefficient of variation.
Double LogSdOfCv(Double cv);
