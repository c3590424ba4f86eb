// The figure to plan with after a sample size was solved: whole sizes rounded up, the second
// group from its ratio, and the power those whole sizes achieve by the design's own family.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "design/DIMGETPAR.h"
#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/DIMCALC.h"
#include "drivers/PlanningFigure.h"
#include "drivers/SETOTHER.h"
#include "forms/SessionWindows.h"
#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

// Opens a new calculation session and drives its parameter window, CalcForms[1], as a user would:
// type into a box, run its change handler, click a label to solve for that parameter.
class PlanningFigureTest : public ::testing::Test {
 protected:
  // Open runs the user's sequence: a new calculation file, the test chosen from the menu, then OK.
  void Open(Integer test) {
    StartUp();
    Integer newCalculation = FileNewCalculation;
    FileCommand(newCalculation);
    mnuTest_Click(test);
    cmdOK_Click();
  }
  static TextBox& Field(Integer p) { return CalcForms[1].txtParValue[p]; }
  // Setting Text is only a field write, so the change handler is called after it, as the window
  // would.
  static void Type(Integer p, const std::string& text) {
    Field(p).Text = text;
    txtParValue_Change(1, p);
  }
  // Finds the window position whose label, without its accelerator mark, equals label; on a miss
  // the test fails with every label seen, and 0 is returned so the caller can go on.
  static Integer Position(const std::string& label) {
    for (Integer p = 0; p <= G.LastPar; ++p)
      if (StripAccelerator(G.ParLabel[G.ParIndex[p]]) == label) return p;
    std::string labels;
    for (Integer p = 0; p <= G.LastPar; ++p) labels += G.ParLabel[G.ParIndex[p]] + "|";
    ADD_FAILURE() << "no position " << label << " in " << labels;
    return 0;
  }
  // The power the family gives for the whole sizes, solved in the window as a user would.
  Double FamilyPowerAt(Integer size, const std::string& n, Integer ratio, const std::string& r) {
    Type(size, n);
    if (ratio >= 0) Type(ratio, r);
    cmdParLabel_Click(1, 1);
    return Val(Field(1).Text);
  }

  RecordingPlatform platform;
};

// One design: the power to reach, the ratio of sizes for two samples, and the whole sizes expected
// after rounding up.
struct SizeCase {
  Integer test;
  const char* sizeLabel;
  const char* power;
  const char* ratio;  // "" for a design with one sample
  long n1, n2;        // expected whole sizes (n2 0 for one sample)
};

class PlanningCases : public PlanningFigureTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(PlanningCases, RoundUpAndReachThePowerTheFamilyGivesAtTheWholeSizes) {
  const SizeCase& c = GetParam();
  Open(c.test);
  const bool two = c.ratio[0] != '\0';
  const Integer size = Position(c.sizeLabel);
  const Integer ratio = two ? Position("Sample Size 2 / Sample Size 1") : Integer(-1);
  // The power goes in position 1; clicking the size label then solves the size for it.
  Type(1, c.power);
  if (two) Type(ratio, c.ratio);
  cmdParLabel_Click(1, size);
  const Double root = Val(Field(size).Text);
  // A root of 1 or less would leave nothing to round up.
  ASSERT_GT(root, 1);

  const PlanningResult plan = PlanWithWholeSizes(root);
  ASSERT_EQ(plan.sizes.size(), two ? 2u : 1u);
  EXPECT_EQ(plan.sizes[0].label, c.sizeLabel);
  EXPECT_EQ(plan.sizes[0].whole, c.n1);
  // The first whole size is the ceiling of the root: any root above 13 and up to 14 gives 14.
  EXPECT_EQ(plan.sizes[0].whole, static_cast<long>(std::ceil(root)));
  if (two) {
    EXPECT_EQ(plan.sizes[1].label, "Sample Size 2");
    // The second size follows from the ratio: 14 times 1.5 gives 21.
    EXPECT_EQ(plan.sizes[1].whole, c.n2);
  }
  EXPECT_EQ(plan.criterionLabel, "Power");
  // Rounding up must not fall short of the power asked for.
  EXPECT_GE(plan.achieved, Val(c.power));
  EXPECT_EQ(CurrentPlanningFigure(), PlanningText(plan));
  // Planning must not change which parameter the window solves for.
  EXPECT_EQ(G.CalcPar, size);  // left as it was

  char wholeRatio[32] = "";
  // %.17g writes n2 / n1 at full precision, so the window solves at exactly the ratio of the whole
  // sizes.
  if (two) std::snprintf(wholeRatio, sizeof wholeRatio, "%.17g", double(c.n2) / c.n1);
  // The power the window shows for the whole sizes may differ from the plan's figure by at most
  // 0.000051.
  EXPECT_NEAR(FamilyPowerAt(size, std::to_string(c.n1), ratio, wholeRatio), plan.achieved,
              0.000051);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, PlanningCases,
    ::testing::Values(SizeCase{TestUnpairedT, "Sample Size 1", "0.9", "1", 23, 23},
                      SizeCase{TestUnpairedT, "Sample Size 1", "0.8", "1.5", 14, 21},
                      SizeCase{TestPairedT, "Sample Size", "0.9", "", 13, 0}));

// The figure starts with the first size, then names the second and the total in brackets, and ends
// with the power.
TEST_F(PlanningFigureTest, TextNamesBothGroupsTheirSumAndThePower) {
  Open(TestUnpairedT);
  Type(1, "0.9");
  cmdParLabel_Click(1, Position("Sample Size 1"));
  const std::string text = CurrentPlanningFigure();
  EXPECT_EQ(text.rfind("Plan with Sample Size 1 = ", 0), 0u) << text;
  EXPECT_NE(text.find(" and Sample Size 2 = "), std::string::npos) << text;
  EXPECT_NE(text.find(" in all): Power 0."), std::string::npos) << text;
}

TEST_F(PlanningFigureTest, NoFigureForOtherParametersStaleResultsOrFailedChecks) {
  Open(TestUnpairedT);
  // The window opens solving the power, so there is no size to plan with yet.
  EXPECT_EQ(CurrentPlanningFigure(), "");  // the power was solved
  const Integer size = Position("Sample Size 1");
  cmdParLabel_Click(1, size);
  EXPECT_NE(CurrentPlanningFigure(), "");
  Type(0, "0.01");  // the shown result no longer belongs to the values
  EXPECT_EQ(CurrentPlanningFigure(), "");
  // A significance level of 2 fails the checks: the field shows "-" and no figure is offered.
  Type(0, "2");
  cmdParLabel_Click(1, size);
  EXPECT_EQ(Field(size).Text, "-");
  EXPECT_EQ(CurrentPlanningFigure(), "");
}

}  // namespace
