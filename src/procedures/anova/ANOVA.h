#pragma once
// One-way analysis of variance: the F test of k equal means, with group 1 of size n1 and k - 1
// groups of size nk; exact power from the non-central F distribution (Cohen 1988, ch. 8).
#include "state/Types.h"

struct Family;

extern const Family AnovaFamily;

// How the effect is given: the standard deviation of the means, the largest or the smallest
// difference from mean 1.
enum class AnovaEffect { SdOfMeans = 0, MaxDifference = 1, MinDifference = 2 };

struct AnovaDesign {
  AnovaEffect kind = AnovaEffect::SdOfMeans;
  Double effect = 0, sigma = 1;
  Double k = 2;           // number of groups (real while it is being solved)
  Double n1 = 0, nk = 0;  // size of group 1 and of each other group
};

// Power of the level-alpha F test (least favourable means for the two difference effects).
Double AnovaPower(Double alpha, const AnovaDesign& d);
