#pragma once
// Designs of the Normal sample distribution set up as the selection form leaves them, values
// typed by position, and one calculation solved as the drivers solve it.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>
#include <random>
#include <string>

#include "output/DIMGNRL.h"
#include "procedures/DIMROOT.h"
#include "procedures/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

struct NormalDesign {
  Integer entry = 0;      // ParListIndex
  Integer procedure = 0;  // 0 Test, 1 Point Estimate, 2 Conf. Interval
  Integer samples = 1;
  Integer tails = 2;
  bool leftTail = false;
  Integer choice0 = 0;    // alternative of the first interchangeable group
  Integer choice1 = 0;    // alternative of the second group
  Integer dfOption = 0;   // "&Degrees Of Freedom" ticked (entry 1)
  Integer groupsOption = 0;  // "&No Of Groups In ANOVA" ticked (entry 1)
};

// Sets the design globals, the groups of its option set-up and builds its parameter list.
inline void ApplyNormalDesign(const NormalDesign& d) {
  G.TestSelected = FalseFlag;
  G.DistIndex = 0;
  G.ParListIndex = d.entry;
  G.Procedure = d.procedure;
  G.NoOfSamples = d.samples;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.leftTail);
  G.NoOfChecks = 0;
  G.NoOfIntPar = 0;
  // Groups as the option set-ups offer them: use distinct groups so the choices are independent.
  G.IntParGroup = {30, 31, 0, 0};
  G.IntParChoice[30] = d.choice0;
  G.IntParChoice[31] = d.choice1;
  G.NoOfChecks = d.entry == 1 ? 2 : 0;
  G.CheckOption = {0, 5, 0};
  G.OptionValue[0] = d.dfOption;
  G.OptionValue[5] = d.groupsOption;
  FamilyParameters();
}

// Types values into positions 0, 1, ... (ParValues and the value texts the checks look at).
inline void TypeValues(const std::vector<Double>& values) {
  Integer k = 0;
  for (Double v : values) {
    G.ParValues[k] = v;
    G.ParDefault[G.ParIndex[k]] = ShortestText(v);
    ++k;
  }
}

struct Solution {
  Double lo = 0, hi = 0;  // the search interval
  bool searched = false;  // it was not empty
  Double root = 0, residual = 0;
};

// Solves position pos as the calculation driver does: catalogue range, family search
// interval, root finder with tolerance 0.00001 and 500 passes.
inline Solution SolvePosition(Integer pos) {
  G.CalcPar = pos;
  Double lo = G.ParLowLimit[G.ParIndex[pos]], hi = G.ParHighLimit[G.ParIndex[pos]];
  FamilySearchInterval(lo, hi);
  Solution s{lo, hi};
  if (!(lo < hi)) return s;
  const RootResult r = FindRoot(
      [](Double x) {
        G.ParValues[G.CalcPar] = x;
        return FamilyResidual();
      },
      lo, hi, 0.00001, 500);
  s.searched = true;
  s.root = r.root;
  s.residual = r.residual;
  return s;
}

// The catalogue names of the positions, for messages.
inline std::string PositionNames() {
  std::string names;
  for (Integer k = 0; k <= G.LastPar; ++k) names += " " + std::to_string(G.ParIndex[k]);
  return names;
}

// The design's criterion at the typed values (residual with a requirement of 0).
inline Double AchievedCriterion() {
  const Double typed = G.ParValues[1];
  G.ParValues[1] = 0;
  const Double achieved = FamilyResidual();
  G.ParValues[1] = typed;
  return achieved;
}

// With P(1) set to what the design achieves, every position solved from the others gives a
// residual within 0.001 whenever its true value lies in the search interval, and the sample
// size at sizePosition comes back: to within 0.005, as the single-precision distribution
// routines leave the power noisy in its last digits.
inline void ExpectEveryPositionSolvable(Integer sizePosition) {
  const auto typed = G.ParValues;
  for (Integer pos = 0; pos <= G.LastPar; ++pos) {
    SCOPED_TRACE("position " + std::to_string(pos) + " of" + PositionNames());
    const Double truth = typed[pos];
    const Solution s = SolvePosition(pos);
    G.ParValues = typed;
    if (!(s.lo <= truth && truth <= s.hi)) continue;
    ASSERT_TRUE(s.searched) << "empty interval at the true value " << truth;
    EXPECT_LE(std::fabs(s.residual), 0.001) << "root " << s.root << ", true value " << truth;
    if (pos == sizePosition) EXPECT_NEAR(s.root, truth, 0.005);
  }
}
