#pragma once
// Test-procedure designs set up as the selection form leaves them, values typed by position,
// and positions solved as the calculation driver solves them (family check, search interval,
// root finder, accepted root or "-").
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "design/INITSMP.h"
#include "drivers/DIMCALC.h"
#include "output/DIMGNRL.h"
#include "output/NumberText.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

struct TestDesign {
  Integer testIndex = 0;
  Integer samples = 1;
  Integer tails = 2;
  bool left = false;
  std::vector<Integer> choices;  // alternatives of the offered groups, frame by frame
  bool box = false;              // the first offered check box ticked
};

inline void ApplyTestDesign(const TestDesign& d) {
  G.TestSelected = TrueFlag;
  G.TestIndex = d.testIndex;
  G.DistIndex = 0;
  G.ParListIndex = 0;
  G.Procedure = 0;
  G.NoOfSamples = d.samples;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.left);
  G.OptionValue.fill(0);
  InitDesignOptions();
  if (d.box) {
    G.OptionValue[G.CheckOption[0]] = 1;
    InitDesignOptions();  // a box may change the groups
  }
  for (std::size_t k = 0; k < d.choices.size() && Integer(k) < G.NoOfIntPar; ++k)
    G.IntParChoice[G.IntParGroup[k]] = d.choices[k];
  FamilyParameters();
}

// Types the values into positions 0, 1, ... (ParValues and the texts the checks look at).
inline void TypeTestValues(const std::vector<Double>& values) {
  for (std::size_t k = 0; k < values.size(); ++k) {
    G.ParValues[k] = values[k];
    G.ParDefault[G.ParIndex[k]] = ShortestText(values[k]);
  }
}

// The value shown for position pos when it is calculated, NoValue for "-".
inline Double SolveShown(Integer pos) {
  G.CalcPar = pos;
  if (!FamilyCheck()) return NoValue;
  const CalcParRoot found = SolveCalcPar();
  return RootAccepted(found) && !ShownAsNoValue(found.root) ? found.root : NoValue;
}

// The power the design achieves at the typed values.
inline Double PowerShown() {
  G.CalcPar = 1;
  return FamilyResidual() + G.ParValues[1];
}

inline std::vector<Integer> ListedEntries() {
  return std::vector<Integer>(G.ParIndex.begin(), G.ParIndex.begin() + G.LastPar + 1);
}

// A reference case: the design, its values (the solved position's value is ignored), the
// position solved and the value to 4 significant digits.
struct ReferenceCase {
  std::string name;
  TestDesign design;
  std::vector<Double> values;
  Integer solve;
  Double expected;
  // Positions that another value of the same power may answer (the power is symmetric in
  // them), and positions the design cannot solve ("-").
  std::vector<Integer> samePowerOnly = {}, notSolvable = {};
};

// One unit in the 4th significant digit.
inline Double FourDigits(Double x) {
  return std::pow(10.0, std::floor(std::log10(std::fabs(x))) - 3);
}

class TestDesignTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  RecordingPlatform platform;

  // Each case solved to its reference value; then, with that value typed, every position
  // solved from the others comes back (to a relative 1E-03, the root finder's reach on a flat
  // power; the significance level to 2E-03 of itself).
  void ExpectReferenceCases(const std::vector<ReferenceCase>& cases) {
    for (const ReferenceCase& c : cases) {
      SCOPED_TRACE(c.name);
      ApplyTestDesign(c.design);
      TypeTestValues(c.values);
      const Double solved = SolveShown(c.solve);
      EXPECT_NEAR(solved, c.expected, FourDigits(c.expected));
      EXPECT_TRUE(platform.messages.empty());
      ExpectRoundTrip(c, solved);
    }
  }

  void ExpectRoundTrip(const ReferenceCase& c, Double solved) {
    const Integer solvedPos = c.solve;
    const auto listed = [](const std::vector<Integer>& list, Integer pos) {
      return std::find(list.begin(), list.end(), pos) != list.end();
    };
    std::vector<Double> values(G.ParValues.begin(), G.ParValues.begin() + G.LastPar + 1);
    values[solvedPos] = solved;
    if (solvedPos != 1) {  // the power the values achieve, not the one asked for
      TypeTestValues(values);
      values[1] = SolveShown(1);
    }
    for (Integer pos = 0; pos <= G.LastPar; ++pos) {
      SCOPED_TRACE("round trip, position " + std::to_string(pos));
      TypeTestValues(values);
      const Double back = SolveShown(pos);
      if (listed(c.notSolvable, pos)) {
        EXPECT_EQ(back, NoValue);
      } else if (listed(c.samePowerOnly, pos) && std::fabs(back - values[pos]) > 1e-3) {
        ASSERT_NE(back, NoValue);
        G.ParValues[pos] = back;
        EXPECT_NEAR(FamilyResidual(), 0, 1e-3);
      } else {
        EXPECT_NEAR(back, values[pos], 1e-3 * std::fmax(1, std::fabs(values[pos])));
      }
    }
    TypeTestValues(values);
  }
};
