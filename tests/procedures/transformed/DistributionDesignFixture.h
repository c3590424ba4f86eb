#pragma once
// Sample-distribution designs set up as the selection form leaves them (the design's own option
// set-up), values typed by position and positions solved as the calculation driver solves them.
#include <string>
#include <vector>

#include "procedures/TestDesignFixture.h"

struct DistDesign {
  Integer dist = 0;
  Integer entry = 0;      // ParListIndex
  Integer procedure = 0;  // 0 Test, 1 Point Estimate, 2 Conf. Interval
  Integer samples = 1;
  Integer tails = 2;
  bool left = false;
  std::vector<Integer> choices;  // alternatives of the offered groups, frame by frame
  std::vector<Integer> boxes;    // offered check boxes ticked, by their place on the form
};

inline void ApplyDistDesign(const DistDesign& d) {
  G.TestSelected = FalseFlag;
  G.TestIndex = 0;
  G.DistIndex = d.dist;
  G.ParListIndex = d.entry;
  G.Procedure = d.procedure;
  G.NoOfSamples = d.samples;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.left);
  G.OptionValue.fill(0);
  InitDesignOptions();
  for (Integer box : d.boxes) G.OptionValue[G.CheckOption[box]] = 1;
  for (std::size_t k = 0; k < d.choices.size() && Integer(k) < G.NoOfIntPar; ++k)
    G.IntParChoice[G.IntParGroup[k]] = d.choices[k];
  FamilyParameters();
}

// A reference case of a sample distribution; see ReferenceCase.
struct DistReferenceCase {
  std::string name;
  DistDesign design;
  std::vector<Double> values;
  Integer solve;
  Double expected;  // NoValue for "-"
  std::vector<Integer> samePowerOnly = {}, notSolvable = {};
};

class DistributionDesignTest : public TestDesignTest {
 protected:
  // Each case solved to its reference value (4 significant digits), then every position solved
  // back from the others.
  void ExpectDistReferenceCases(const std::vector<DistReferenceCase>& cases) {
    for (const DistReferenceCase& c : cases) {
      SCOPED_TRACE(c.name);
      ApplyDistDesign(c.design);
      ASSERT_EQ(Integer(c.values.size()), G.LastPar + 1);
      TypeTestValues(c.values);
      const Double solved = SolveShown(c.solve);
      if (c.expected == NoValue) {
        EXPECT_EQ(solved, NoValue);
        continue;
      }
      EXPECT_NEAR(solved, c.expected, FourDigits(c.expected));
      EXPECT_TRUE(platform.messages.empty());
      ExpectRoundTrip(
          ReferenceCase{c.name, {}, c.values, c.solve, c.expected, c.samePowerOnly, c.notSolvable},
          solved);
    }
  }
};
