#pragma once
// Designs of the count distributions (and the sign test) set up as the selection form leaves
// them, with the boxes ticked by option id, and solved as the calculation driver solves them.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "procedures/TestDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"

struct DiscreteDesign {
  bool test = false;  // a test procedure (index) or a sample distribution (index, entry)
  Integer index = 0;
  Integer entry = 0;
  Integer procedure = 0;  // 0 Test, 1 Point Estimate, 2 Conf. Interval
  Integer samples = 1;
  Integer tails = 2;
  bool left = false;
  std::vector<Integer> choices;  // alternatives of the offered groups, frame by frame
  std::vector<Integer> ticked;   // option ids of the ticked boxes
};

inline void ApplyDiscreteDesign(const DiscreteDesign& d) {
  G.TestSelected = ToFlag(d.test);
  G.TestIndex = d.test ? d.index : 0;
  G.DistIndex = d.test ? 0 : d.index;
  G.ParListIndex = d.entry;
  G.Procedure = d.procedure;
  G.NoOfSamples = d.samples;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.left);
  G.OptionValue.fill(0);
  for (Integer option : d.ticked) G.OptionValue[option] = 1;
  InitDesignOptions();
  for (std::size_t k = 0; k < d.choices.size() && Integer(k) < G.NoOfIntPar; ++k)
    G.IntParChoice[G.IntParGroup[k]] = d.choices[k];
  FamilyParameters();
}

struct DiscreteCase {
  std::string name;
  DiscreteDesign design;
  std::vector<Double> values;  // the solved position's value is ignored
  Integer solve;
  Double expected;
  // Positions the round trip expects "-" for, positions it leaves out (an exact sample size:
  // the first crossing of a saw-tooth need not return the size the power came from), and
  // positions another value of the same power may answer (p and 1 - p in a variance).
  std::vector<Integer> notSolvable = {}, skip = {}, samePower = {};
};

// A design, its values and the power they achieve.
struct DiscretePowerCase {
  std::string name;
  DiscreteDesign design;
  std::vector<Double> values;
  Double power;
};

class DiscreteDesignTest : public TestDesignTest {
 protected:
  // Each case's values achieve its power, within the tolerance.
  static void ExpectPowers(const std::vector<DiscretePowerCase>& cases, Double tolerance) {
    for (const DiscretePowerCase& c : cases) {
      SCOPED_TRACE(c.name);
      ApplyDiscreteDesign(c.design);
      TypeTestValues(c.values);
      EXPECT_NEAR(PowerShown(), c.power, tolerance);
    }
  }

  // Each case solved to its reference value (4 significant digits), then every other position
  // solved back from the values with the solved one typed.
  void ExpectCases(const std::vector<DiscreteCase>& cases) {
    for (const DiscreteCase& c : cases) {
      SCOPED_TRACE(c.name);
      ApplyDiscreteDesign(c.design);
      TypeTestValues(c.values);
      const Double solved = SolveShown(c.solve);
      EXPECT_NEAR(solved, c.expected, FourDigits(c.expected));
      EXPECT_TRUE(platform.messages.empty());
      ExpectSolvedBack(c, solved);
    }
  }

  // The size solved at sizePos is whole and the first one whose power reaches the target.
  static void ExpectFirstSizeReachingTarget(Integer sizePos, Double target) {
    const Double n = SolveShown(sizePos);
    ASSERT_NE(n, NoValue);
    EXPECT_EQ(n, std::round(n));
    G.ParValues[sizePos] = n;
    EXPECT_GE(PowerShown(), target);
    for (Double m = 3; m < n; ++m) {
      G.ParValues[sizePos] = m;
      ASSERT_LT(PowerShown(), target) << "at " << m;
    }
  }

  void ExpectSolvedBack(const DiscreteCase& c, Double solved) {
    const auto listed = [](const std::vector<Integer>& list, Integer pos) {
      return std::find(list.begin(), list.end(), pos) != list.end();
    };
    std::vector<Double> values(G.ParValues.begin(), G.ParValues.begin() + G.LastPar + 1);
    values[c.solve] = solved;
    if (c.solve != 1 && G.Procedure == 0) {  // the power the values achieve
      TypeTestValues(values);
      values[1] = SolveShown(1);
    }
    for (Integer pos = 0; pos <= G.LastPar; ++pos) {
      if (pos == c.solve || listed(c.skip, pos)) continue;
      SCOPED_TRACE("solved back, position " + std::to_string(pos));
      TypeTestValues(values);
      const Double back = SolveShown(pos);
      const Double tolerance = 2e-3 * std::fmax(1, std::fabs(values[pos]));
      if (listed(c.notSolvable, pos)) {
        EXPECT_EQ(back, NoValue);
      } else if (listed(c.samePower, pos) && std::fabs(back - values[pos]) > tolerance) {
        ASSERT_NE(back, NoValue);
        G.ParValues[pos] = back;
        G.CalcPar = 1;
        EXPECT_NEAR(FamilyResidual(), 0, 1e-3);
      } else {
        EXPECT_NEAR(back, values[pos], tolerance);
      }
    }
    TypeTestValues(values);
  }
};
