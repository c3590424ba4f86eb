/*
 * Checks the alternative-group tables filled by InitIntParLabels and the option table filled by
 * InitOptionLabels on the global G. Each of the 32 groups has captions in rows 0 to 2 of
 * IntParLabel, with row 2 empty for the six two-alternative groups and row 3 always empty. Each
 * group also has an "H1:" frame title or none, and a start choice in IntParChoice. Option captions
 * are fixed, and every option value is reset to 0. Refilling restores start choices and clears
 * stale entries.
 */
#include <gtest/gtest.h>

#include <set>

#include "state/DIMGLOB.h"
#include "state/LabelTables.h"

namespace {

class LabelTables : public ::testing::Test {
 protected:
  void SetUp() override {
    G = DimGlob{};
    InitIntParLabels();
    InitOptionLabels();
  }
};

TEST_F(LabelTables, FrameTitleIsH1OnlyForTheSecondSampleGroups) {
  // The twelve groups whose frame title is "H1:"; every other group's title is empty.
  const std::set<int> h1Groups{1, 5, 7, 10, 12, 13, 16, 17, 20, 24, 26, 28};
  for (int g = 0; g < 32; ++g)
    EXPECT_EQ(G.IntParTitle[g], h1Groups.count(g) ? "H1:" : "") << "group " << g;
}

TEST_F(LabelTables, OnlyTheTwoAlternativeGroupsLackAThirdCaption) {
  const std::set<int> twoAlternatives{10, 13, 16, 19, 20, 26};
  for (int g = 0; g < 32; ++g) {
    EXPECT_FALSE(G.IntParLabel[0][g].empty()) << "group " << g;
    EXPECT_FALSE(G.IntParLabel[1][g].empty()) << "group " << g;
    // Row 2 is empty exactly for the groups in twoAlternatives.
    EXPECT_EQ(G.IntParLabel[2][g].empty(), twoAlternatives.count(g) == 1) << "group " << g;
    EXPECT_EQ(G.IntParLabel[3][g], "") << "group " << g;
  }
}

// Expected captions for rows 0 to 2 of one group, and the choice the group starts with.
struct GroupCase {
  int group;
  const char* alt0;
  const char* alt1;
  const char* alt2;
  Integer startChoice;
};

TEST_F(LabelTables, GroupCaptionsAndStartChoices) {
  const GroupCase cases[] = {
      {0, "H1:Mean", "H1:Mean-H0:Mean", "H1:Mean/H0:Mean", 0},
      {1, "Mean 2", "Mean 2 - Mean 1", "Mean 2 / Mean 1", 1},
      {2, "Sample Size 2", "Size 2 - Size 1", "Size 2 / Size 1", 2},
      {7, "Incidence 2", "Incide.2 - Incide.1", "Incide.2 / Incide.1", 2},
      {10, "Median 2", "Median2/Median1", "", 1},
      {11, "H1:Proportion", "H1:Prop.- H0:Prop.", "H1:Prop./ H0:Prop", 0},
      {14, "H1:Location", "H1:Loc.- H0:Loc.", "H1:Loc./ H0:Loc.", 1},
      {17, "Std.Dev of Means", "Max (Mean k - 1)", "Min (Mean k - 1)", 0},
      {19, "Std. Deviation", "Coeff.of Variation", "", 0},
      {21, "H1:Mean of Diff.", "H1:Mean-H0:Mean", "H1:Mean/H0:Mean", 0},
      {26, "Diff. Aver.Prop.", "Equal Aver.Prop.", "", 1},
      {29, "Std.Deviation 2", "StdDev2-StdDev1", "StdDev2/StdDev1", 2},
      {30, "Loss Incidence 2", "Loss 2 - Loss 1", "Loss 2 / Loss 1", 2},
      {31, "Shape 2", "Shape2-Shape1", "Shape2/Shape1", 2},
  };
  for (const GroupCase& c : cases) {
    EXPECT_EQ(G.IntParLabel[0][c.group], c.alt0) << "group " << c.group;
    EXPECT_EQ(G.IntParLabel[1][c.group], c.alt1) << "group " << c.group;
    EXPECT_EQ(G.IntParLabel[2][c.group], c.alt2) << "group " << c.group;
    EXPECT_EQ(G.IntParChoice[c.group], c.startChoice) << "group " << c.group;
  }
}

TEST_F(LabelTables, GroupsSharingCaptionsKeepSeparateChoices) {
  // Groups 8 and 30 share rows 1 and 2 of their captions but keep separate choices. Groups 0 and
  // 21 share the "H1:Mean-H0:Mean" caption, yet changing group 0 leaves group 21 at 0.
  EXPECT_EQ(G.IntParLabel[1][8], G.IntParLabel[1][30]);
  EXPECT_EQ(G.IntParLabel[2][8], G.IntParLabel[2][30]);
  G.IntParChoice[0] = 2;
  EXPECT_EQ(G.IntParChoice[21], 0);
}

TEST_F(LabelTables, RefillingRestoresStartChoicesAndClearsUnusedAlternative) {
  // Refilling puts group 5 back to its start choice 2 and empties row 3 again.
  G.IntParChoice[5] = 0;
  G.IntParLabel[3][5] = "stale";
  InitIntParLabels();
  EXPECT_EQ(G.IntParChoice[5], 2);
  EXPECT_EQ(G.IntParLabel[3][5], "");
}

TEST_F(LabelTables, OptionCaptionsAndAllUnticked) {
  const char* expected[] = {"&Degrees Of Freedom",      "&Continuity Correction",
                            "Arc Si&ne Transformation", "I&ncidence",
                            "&Number of Events",        "&No Of Groups In ANOVA",
                            "&Non-Parametric Analysis", "&Exact Calculation",
                            "&Ordered Categories"};
  // Setting every option value to 1 first shows that InitOptionLabels clears all nine to 0.
  G.OptionValue.fill(1);
  InitOptionLabels();
  for (int o = 0; o < 9; ++o) {
    EXPECT_EQ(G.OptionLabel[o], expected[o]) << "option " << o;
    EXPECT_EQ(G.OptionValue[o], 0) << "option " << o;
  }
}

}  // namespace
