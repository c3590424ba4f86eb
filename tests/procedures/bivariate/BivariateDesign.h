#pragma once
// Designs of the Bivariate Normal distribution set up as the selection form leaves them.
#include <vector>

#include "procedures/TestDesignFixture.h"

struct BivariateDesign {
  Integer entry = 0;
  Integer procedure = 0;  // 0 Test, 1 Point Estimate, 2 Conf. Interval
  Integer tails = 2;
  bool left = false;
  std::vector<Integer> choices;  // alternatives of the offered groups, frame by frame
};

inline void ApplyBivariateDesign(const BivariateDesign& d) {
  G.TestSelected = FalseFlag;
  G.DistIndex = 10;
  G.ParListIndex = d.entry;
  G.Procedure = d.procedure;
  G.NoOfSamples = 1;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.left);
  G.OptionValue.fill(0);
  InitDesignOptions();
  for (std::size_t k = 0; k < d.choices.size() && Integer(k) < G.NoOfIntPar; ++k)
    G.IntParChoice[G.IntParGroup[k]] = d.choices[k];
  FamilyParameters();
}
