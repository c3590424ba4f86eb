#pragma once
// Designs of the Normal sample distribution set up as the selection form leaves them, values
// typed by position, and one calculation solved as the drivers solve it.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "output/DIMGNRL.h"
#include "procedures/kit/DIMROOT.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

struct NormalDesign {
  Integer entry = 0;      // ParListIndex
  Integer procedure = 0;  // 0 Test, 1 Point Estimate, 2 Conf. Interval
  Integer samples = 1;
  Integer tails = 2;
  bool leftTail = false;
  Integer choice0 = 0;       // alternative of the first interchangeable group
  Integer choice1 = 0;       // alternative of the second group
  Integer dfOption = 0;      // "&Degrees Of Freedom" ticked (entry 1)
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

// Every test starts from the program's start state, with messages recorded.
class NormalDesignTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  RecordingPlatform platform;
};

// The catalogue indexes of positions 0 to LastPar.
inline std::vector<Integer> ParameterList() {
  return std::vector<Integer>(G.ParIndex.begin(), G.ParIndex.begin() + G.LastPar + 1);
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
  bool bracketed = false;  // the residuals at the ends differ in sign
};

inline Double ResidualWith(Double x) {
  G.ParValues[G.CalcPar] = x;
  return FamilyResidual();
}

// Solves position pos as the calculation driver does: catalogue range, family search
// interval, root finder with tolerance 0.00001 and 500 passes.
inline Solution SolvePosition(Integer pos) {
  G.CalcPar = pos;
  Double lo = G.ParLowLimit[G.ParIndex[pos]], hi = G.ParHighLimit[G.ParIndex[pos]];
  FamilySearchInterval(lo, hi);
  Solution s{lo, hi};
  if (!(lo < hi)) return s;
  s.bracketed = ResidualWith(lo) * ResidualWith(hi) <= 0;
  const RootResult r = FindRoot(ResidualWith, lo, hi, 0.00001, 500);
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

// The value at pos, on which the residual depends linearly, that makes the typed design exact
// (residual 0); the typed value is left in place.
inline Double ExactValueAt(Integer pos) {
  const Double typed = G.ParValues[pos];
  G.ParValues[pos] = 0;
  const Double at0 = FamilyResidual();
  G.ParValues[pos] = 1;
  const Double at1 = FamilyResidual();
  G.ParValues[pos] = typed;
  return -at0 / (at1 - at0);
}

// Types the value that makes the design exact into pos.
inline void MakeExactAt(Integer pos) {
  const Double v = ExactValueAt(pos);
  G.ParValues[pos] = v;
  G.ParDefault[G.ParIndex[pos]] = ShortestText(v);
}

// With the design exact, every position solved from the others gives a residual within 0.001
// whenever its true value lies in the search interval and the residuals at the ends of the
// interval differ in sign (the root finder promises nothing else). The sample size at
// sizePosition comes back to within what the residual's noise allows: the single-precision
// distribution routines (bisections stopping at a relative 1E-05) leave it uncertain by about
// 2E-05, which a flat residual turns into a wider spread of sample sizes.
inline void ExpectEveryPositionSolvable(Integer sizePosition) {
  const auto typed = G.ParValues;
  for (Integer pos = 0; pos <= G.LastPar; ++pos) {
    SCOPED_TRACE("position " + std::to_string(pos) + " of" + PositionNames());
    const Double truth = typed[pos];
    const Solution s = SolvePosition(pos);
    G.ParValues = typed;
    if (!(s.lo <= truth && truth <= s.hi)) continue;
    ASSERT_TRUE(s.searched) << "empty interval at the true value " << truth;
    if (!s.bracketed) continue;
    EXPECT_LE(std::fabs(s.residual), 0.001) << "root " << s.root << ", true value " << truth;
    if (pos == sizePosition) {
      G.CalcPar = pos;
      const Double slope = ResidualWith(truth + 0.5) - ResidualWith(truth - 0.5);
      G.ParValues = typed;
      EXPECT_NEAR(s.root, truth, MaxDbl(0.001, 2E-05 / std::fabs(slope)));
    }
  }
}
