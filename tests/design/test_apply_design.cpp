// Confirming a design with OK and rebuilding a stored session's design.
#include "SelectionFixture.h"

#include <array>
#include <cmath>
#include <string>

#include "design/DIMGETPAR.h"
#include "drivers/DIMCALC.h"
#include "drivers/SETOTHER.h"
#include "output/NumberText.h"
#include "support/RecordingPlatform.h"

namespace {

constexpr Integer DegreesOfFreedomEntry = 36;

using ApplyDesignTest = SelectionTest;

// The design's residual with the power shown in the window put in at position 1.
Double ResidualAtShownPower() {
  Double power = Val(CalcForms[1].txtParValue[1].Text);
  Double r = 0;
  ResidualAt(power, r);
  return r;
}

TEST_F(ApplyDesignTest, CalculationSessionIsLaidOutAndSolvedAtOnce) {
  mnuTest_Click(TestPairedT);
  ClickBox(0, 1);
  G.ResultValid = TrueFlag;  // a confirmed design is always solved afresh
  cmdOK_Click();
  EXPECT_EQ(G.OptionValue[0], 1);
  EXPECT_EQ(G.HeadText, "Student's paired t-test. 2-sided.");
  // The family's list, with the ticked option as the last position.
  ASSERT_GE(G.LastPar, 4);
  EXPECT_EQ(G.ParIndex[G.LastPar], DegreesOfFreedomEntry);
  const FrmCalc& w = CalcForms[1];
  EXPECT_EQ(w.lblHead1.Caption, G.HeadText);
  EXPECT_EQ(w.cmdParLabel[G.LastPar].Caption, "Degrees Of &Freedom");
  EXPECT_FALSE(w.txtHide.Visible);
  EXPECT_EQ(w.Height, w.cmdParLabel[G.LastPar].Top + 337 + 450);
  // Solved after the layout, then stored: the record holds the power that is shown.
  const std::string& power = w.txtParValue[1].Text;
  EXPECT_NE(power, "-");
  EXPECT_LT(std::fabs(ResidualAtShownPower()), 1e-4);
  EXPECT_EQ(w.txtParValue[1].BackColor, ColorSystemWindow);
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.Sessions[1].LastPar, G.LastPar);
  EXPECT_EQ(G.Sessions[1].ValueText[1], power);
  EXPECT_TRUE(IsTrue(G.SessionFlags[1].Changed));
  ASSERT_TRUE(FocusRequest.has_value());
  EXPECT_EQ(FocusRequest->Kind, KindCalculation);
  EXPECT_EQ(FocusRequest->WinIndex, 1);
  EXPECT_EQ(w.HelpContextID, TestPairedT * 10000 + G.NoOfSamples * 1000 + 2 * 100);
}

TEST_F(ApplyDesignTest, TableSessionAsksForAutomaticDecimalsAndDoesNotSolve) {
  StartWithSession(KindTable);
  mnuTest_Click(TestUnpairedT);
  frmShowPar.Loaded = true;
  frmShowPar.lblParLabel[9].Caption = "stale";
  cmdOK_Click();
  EXPECT_EQ(G.LastPar, 6);
  EXPECT_EQ(G.TableDecimals, -1);
  // Laid out afresh for the new design.
  EXPECT_TRUE(frmShowPar.Loaded);
  EXPECT_EQ(frmShowPar.lblParLabel[9].Caption, "");
  EXPECT_EQ(frmShowPar.cbYXZPar[0].Items.size(), 7u);
  EXPECT_FALSE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.Sessions[1].LastPar, 0);
  EXPECT_FALSE(FocusRequest.has_value());
}

TEST_F(ApplyDesignTest, MonteCarloConfidenceIntervalIsSimulatedAsSuch) {
  StartWithSession(KindMonteCarlo);
  mnuPar_Click(DistNormal);
  SelectProcedure(2);
  cmdOK_Click();
  EXPECT_TRUE(IsTrue(G.SimConfInterval));
  mnuPar_Click(DistNormal);  // a new pick starts without it
  EXPECT_FALSE(IsTrue(G.SimConfInterval));
}

TEST_F(ApplyDesignTest, AStopLeftByAnEarlierRunIsNoRefusal) {
  RecordingPlatform platform;
  mnuTest_Click(TestUnpairedT);
  G.AbortFlag = TrueFlag;  // as Exit leaves it after a simulation
  cmdOK_Click();
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(G.HeadText, "Student's unpaired t-test. 2-sided.");
}

// A design picked from the menu has no parameter set until OK: a store before then (here the
// one a File command starts with) must not put that empty design over the solved session, or
// saving it would write a file that opens as nothing.
TEST_F(ApplyDesignTest, PickedButUnconfirmedDesignIsNotStored) {
  mnuTest_Click(TestUnpairedT);
  cmdOK_Click();
  const SessionRec solved = G.Sessions[1];
  ASSERT_GT(solved.LastPar, 0);
  G.SessionFlags[1].Changed = FalseFlag;  // as just saved
  mnuTest_Click(TestPairedT);
  Integer newCalculation = 0;
  FileCommand(newCalculation);
  EXPECT_TRUE(G.Sessions[1] == solved);
  EXPECT_FALSE(IsTrue(G.SessionFlags[1].Changed));
}

TEST_F(ApplyDesignTest, RestoreSessionPutsTheStoredValueTextsBackWithoutSolving) {
  mnuTest_Click(TestUnpairedT);
  cmdOK_Click();
  SessionRec& r = G.Sessions[1];
  ASSERT_EQ(r.LastPar, 6);
  r.ValueText[1] = "0.9";
  r.ValueText[5] = "25";
  G.ParDefault[G.ParIndex[5]] = "99";  // typed in another session meanwhile
  RestoreSession();
  EXPECT_EQ(G.ParDefault[G.ParIndex[5]], "25");
  const FrmCalc& w = CalcForms[1];
  EXPECT_EQ(w.txtParValue[5].Text, "25");
  EXPECT_EQ(w.txtParValue[1].Text, "0.9");
  EXPECT_EQ(w.cmdParLabel[5].Caption, "Sample Size &1");
  EXPECT_FALSE(IsTrue(G.ResultValid));
  EXPECT_EQ(w.HelpContextID, 2200);
}

// A damaged file may name a menu separator, which holds no design.
TEST_F(ApplyDesignTest, RestoreSessionOfARefusedDesignLeavesValueTextsAlone) {
  mnuTest_Click(TestUnpairedT);
  G.ParIndex = {0, 1, 57};
  G.ParDefault[57] = "";
  SessionRec& r = G.Sessions[1];
  r.TestSelected = TrueFlag;
  r.TestIndex = 3;
  r.TestName = "Separator";
  r.LastPar = 2;
  r.ValueText = {"0.01", "0.9", "0.5"};
  RestoreSession();
  EXPECT_EQ(G.ParDefault[57], "");
  EXPECT_EQ(G.LastPar, 0);
}

}  // namespace
