#pragma once
// McNemar's test of paired proportions, H0 p1 = p2, planned by Connor (1987): the difference
// p2 - p1 of the marginal proportions against the discordant probability psi = p10 + p01.
#include "state/Types.h"

struct Family;
struct SimDesign;
struct SimWork;

extern const Family McNemarFamily;

struct PairedProportions {
  Double p1 = 0, p2 = 0;
  Double psi = 0;  // probability of a discordant pair
  Double n = 0;    // number of pairs
};

// ---- Simulation: discordant pairs "10" in SimWork's sum1 and "01" in sum2. The set-up gives
// H0 the effect 0 and H1 the effect 1 (H0: both discordant cells psi / 2).
void McNemarSimSetup(SimDesign& design);
void McNemarSimGenerate(Integer d1, Integer d2, Single hypothesis, const SimDesign& design,
                        SimWork& work);
// McNemar's z = (c - b) / sqrt(b + c) without continuity correction, by the tails.
Single McNemarPValue(Long b, Long c);
