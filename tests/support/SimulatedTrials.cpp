/*
 * Runs `trials` simulated trials of one design through the family's set-up, generation and p-value
 * roles, and returns the share whose p-value falls below alpha. Each trial is drawn in two looks.
 */
#include "support/SimulatedTrials.h"

#include "stats/RANDDIST.h"

void DrawInTwoLooks(const Family& family, Integer n1, Integer n2, Single effect,
                    const SimDesign& design, SimWork& work) {
  family.simGenerate(Integer(n1 / 2), Integer(n2 / 2), effect, design, work);
  // The second look takes the remainder, so an odd size such as 25 is split into 12 and then 13.
  family.simGenerate(Integer(n1 - n1 / 2), Integer(n2 - n2 / 2), effect, design, work);
}

double TwoLookRejectionRate(const Family& family, bool h1, Integer n1, Integer n2, double alpha,
                            int trials) {
  SimDesign design;
  family.simSetup(design);
  SeedRandom(20261216);
  int rejected = 0;
  for (int t = 0; t < trials; ++t) {
    SimWork work;
    DrawInTwoLooks(family, n1, n2, h1 ? design.h1 : design.h0, design, work);
    if (family.simPValue(n1, n2, design, work) < alpha) ++rejected;
  }
  return double(rejected) / trials;
}
