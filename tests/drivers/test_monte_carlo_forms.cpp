// The interim form and the Monte Carlo window laid out for a design: rows, captions, heights
// and the proposed plan.
#include <string>

#include "MonteCarloFixture.h"

namespace {

// Checks how the interim-analysis parameter form and the Monte Carlo result window lay themselves
// out for the chosen design. Each test sets a design through the fixture's helpers, reads the
// form, then calls LayoutMonteResults, which builds the window from the same global state G, so
// the design must be chosen first. The empty subclass only names the suite; all setup comes from
// MonteCarloTest. Heights and positions are asserted as the layout's own arithmetic in steps of
// 360, 350 and fixed offsets, so a change of spacing must change these sums.
class MonteForms_ : public MonteCarloTest {};

TEST_F(MonteForms_, NoInterimAnalysisHasOneFinalRow) {
  ChooseTest(TestUnpairedT, 0);
  const FrmShowIntPar& f = Form();
  ASSERT_TRUE(f.Loaded);
  EXPECT_EQ(G.OutputLineCount, 2);  // H0, H1 and the standard deviation
  EXPECT_EQ(f.lblAnalysis[0].Caption, "Final Analysis");
  EXPECT_FALSE(f.txtAcceptH0[0].Visible);
  EXPECT_FALSE(f.lblAnalysis[1].Visible);
  EXPECT_EQ(f.txtMaxNoOfSim.Text, "");
  EXPECT_EQ(f.lblSize2.Caption, "Si&ze2 / Size1");
  // The height is summed from 360-unit lines: twice for the two output lines counted above, then a
  // fixed 1550, then one more 360.
  EXPECT_EQ(f.Height, 2 * 360 + 1550 + 360);
  EXPECT_EQ(f.Caption, "Monte Carlo Simulation 1. " + G.HeadText);
  // The window reads the design state set by ChooseTest, so its rows match the form's single final
  // row.
  LayoutMonteResults();
  const FrmMonte& w = Window();
  EXPECT_EQ(w.lblInterimAnalysis[0].Caption, "Final Analysis");
  EXPECT_FALSE(w.lblInterimAnalysis[1].Visible);
  // 1600 is the frame height with only the final row; the next test adds 360 for each further row.
  EXPECT_EQ(w.fraSim.Height, 1600);
}

TEST_F(MonteForms_, TwoInterimAnalysesProposeEqualSteps) {
  // The default at position 0 is set before the test is chosen, so every reject box below is
  // filled with 0.05.
  G.ParDefault[G.ParIndex[0]] = "0.05";
  mnuTest_Click(TestUnpairedT);
  // Option 2 gives two interim analyses, so there are three rows with the final one.
  MarkSelected(frmShowSmp.optInterim, 2);
  cmdOK_Click();
  // The size typed with a comma is read as a number.
  G.ParDefault[G.ParIndex[5]] = "120,0";
  // Laying the form out again proposes equal steps from the new total: 120 split into 40, 80 and
  // 120.
  LayoutIntParForm();
  const FrmShowIntPar& f = Form();
  const char* names[] = {"Interim Analysis 1", "Interim Analysis 2", "Final Analysis"};
  const char* sizes[] = {"40", "80", "120"};
  for (int a = 0; a < 3; ++a) {
    EXPECT_EQ(f.lblAnalysis[a].Caption, names[a]);
    EXPECT_EQ(f.txtSize1[a].Text, sizes[a]);
    EXPECT_EQ(f.txtRejectH0[a].Text, "0.05");
    EXPECT_EQ(f.txtAcceptH0[a].Text, "1.0");
    // Only interim rows take an accept limit; the final row, a = 2, hides its box.
    EXPECT_EQ(f.txtAcceptH0[a].Visible, a < 2);
    // A ratio of the sizes stays the same at every analysis.
    EXPECT_EQ(f.txtSize2[a].Text, G.ParDefault[G.ParIndex[6]]);
    // Rows start 250 below the reject label and lie 350 apart, so row 2 is at +950.
    EXPECT_EQ(f.txtSize1[a].Top, f.lblRejectH0.Top + 250 + 350 * a);
  }
  EXPECT_FALSE(f.lblAnalysis[3].Visible);
  // The divider is drawn 400 below the last analysis row.
  EXPECT_EQ(f.lnLine2.Y1, f.txtSize1[2].Top + 400);

  LayoutMonteResults();
  const FrmMonte& w = Window();
  const char* rows[] = {"Interim Analysis 1", "Interim Analysis 2", "Final Analysis", "Over-All"};
  for (int r = 0; r < 4; ++r) {
    EXPECT_EQ(w.lblInterimAnalysis[r].Caption, rows[r]);
    EXPECT_TRUE(w.lblSignEstimate[r].Visible);
    // All four rows show a rejection estimate, but the over-all row, r = 3, has no accept
    // estimate.
    EXPECT_EQ(w.lblPrAcceptEstimate[r].Visible, r < 3);
  }
  EXPECT_FALSE(w.lblInterimAnalysis[4].Visible);
  // Three rows beyond the single-row 1600, at 360 each.
  EXPECT_EQ(w.fraSim.Height, 3 * 360 + 1600);
  // Exit sits 410 below the over-all row, the last row shown.
  EXPECT_EQ(w.cmdExit.Top, w.lblInterimAnalysis[3].Top + 410);
}

// In an interval design the reject column holds the confidence level and nothing is accepted, so
// the accept column is hidden in the form and in the window.
TEST_F(MonteForms_, AnIntervalDesignHasNoAcceptColumn) {
  ChooseNormal(0, 2, 2, 1);
  const FrmShowIntPar& f = Form();
  EXPECT_EQ(f.lblRejectH0.Caption, "Confidence &Level");
  EXPECT_FALSE(f.lblAcceptH0.Visible);
  EXPECT_FALSE(f.txtAcceptH0[0].Visible);
  LayoutMonteResults();
  // The power column reports instead the share of intervals narrower than w.
  EXPECT_EQ(Window().lblPower.Caption, "Prob (Interval Width < w)");
  EXPECT_FALSE(Window().lblPrAccept.Visible);
  EXPECT_FALSE(Window().lblPrAcceptEstimate[0].Visible);
}

TEST_F(MonteForms_, ClearAndEnableTouchTheRowsInUse) {
  ChooseTest(TestUnpairedT, 1);
  // The row count the enable step uses is fixed at two here.
  G.NoOfAnalyses = 2;
  FrmMonte& w = Window();
  // Every row starts as "x", so each caption that is cleared reads empty and each untouched one
  // keeps the mark.
  for (int r = 0; r < MonteResultRows; ++r)
    w.lblSignEstimate[r].Caption = w.lblPrAcceptEstimate[r].Caption = "x";
  Integer n = 1;
  // With n = 1 only the rejection caption of row 1 and the accept caption of row 0 are cleared;
  // later rows keep theirs.
  ClearSimResults(n);
  EXPECT_EQ(w.lblSignEstimate[1].Caption, "");
  EXPECT_EQ(w.lblSignEstimate[2].Caption, "x");
  EXPECT_EQ(w.lblPrAcceptEstimate[0].Caption, "");
  EXPECT_EQ(w.lblPrAcceptEstimate[1].Caption, "x");
  // With two analyses the rejection rows 0 to 2, the over-all row included, and the accept rows 0
  // and 1 are greyed; rows past them are left as they were.
  EnableSimResults(FalseFlag);
  EXPECT_FALSE(w.lblSignEstimate[2].Enabled);  // the over-all row
  EXPECT_TRUE(w.lblSignEstimate[3].Enabled);
  EXPECT_FALSE(w.lblPrAcceptEstimate[1].Enabled);
  EXPECT_TRUE(w.lblPrAcceptEstimate[2].Enabled);
}

TEST_F(MonteForms_, BoxesRefuseLettersAndSelectOnFocus) {
  ChooseTest(TestUnpairedT, 0);
  G.ResultValid = TrueFlag;
  TextBox& box = Form().txtRejectH0[0];
  // The letter is dropped and the digits and the point are kept.
  Type(box, "0.0a5");
  EXPECT_EQ(box.Text, "0.05");
  // Any change to a box marks the shown result stale.
  Type(box, "0.01");
  EXPECT_FALSE(IsTrue(G.ResultValid));
  // Focus selects the whole text, the four characters of 0.01.
  IntParText_GotFocus(box);
  EXPECT_EQ(box.SelLength, 4);
}

}  // namespace
