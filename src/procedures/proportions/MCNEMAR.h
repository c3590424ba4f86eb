#pragma once
// McNemar's test of paired proportions, H0 p1 = p2, planned by Connor (1987): the difference
// p2 - p1 of the marginal proportions against the discordant probability psi = p10 + p01.
#include "state/Types.h"

struct Family;

extern const Family McNemarFamily;

struct PairedProportions {
  Double p1 = 0, p2 = 0;
  Double psi = 0;  // probability of a discordant pair
  Double n = 0;    // number of pairs
};
