// Rules of the selection form: restrictions with their nested refresh, exclusive boxes,
// alternatives, head texts, and every reachable combination of the menus.
#include "SelectionFixture.h"

#include "design/DIMGETPAR.h"
#include "forms/FrmSplash.h"
#include "state/SplashAbout.h"

namespace {

// Turning off "Two One-sided" under an existing choice moves the selection to two-sided, and the
// form is rebuilt for the design that results.
TEST_F(SelectionTest, DisablingTwoOneSidedMovesToTwoSidedAndRefreshesTheForm) {
  mnuTest_Click(TestCorrelation);
  SelectSamples(0);
  // Tails option 2 gives NoOfTails 3, and this one-sample design shows no groups.
  SelectTails(2);  // one sample: two one-sided tests, no groups
  ASSERT_EQ(G.NoOfTails, 3);
  ASSERT_TRUE(Groups().empty());
  SelectSamples(1);  // two samples disable "Two One-sided"
  EXPECT_TRUE(frmShowSmp.optTails[1].Value);
  EXPECT_FALSE(frmShowSmp.optTails[2].Enabled);
  EXPECT_EQ(G.NoOfTails, 2);
  // The groups of the two-sample two-sided correlation design, not those of the design before.
  EXPECT_EQ(Groups(), (std::vector<int>{24, 2}));  // the two-sided design's groups
  EXPECT_EQ(VisibleFrames(), 2);
}

// The kind is changed directly in the stored session; the next menu pick reads it and replaces the
// point estimate (procedure 1) with a test, with the left-tail box and the interim frame shown.
TEST_F(SelectionTest, MonteCarloSessionTurnsAPointEstimateIntoATest) {
  mnuPar_Click(DistNormal);
  SelectProcedure(1);
  ASSERT_EQ(G.Procedure, 1);
  G.Sessions[1].Kind = KindMonteCarlo;
  mnuPar_Click(DistNormal);
  EXPECT_EQ(G.Procedure, 0);
  EXPECT_TRUE(frmShowSmp.optProcedure[0].Value);
  EXPECT_FALSE(frmShowSmp.optProcedure[1].Enabled);
  EXPECT_TRUE(frmShowSmp.chkLeftTail.Visible);
  EXPECT_TRUE(frmShowSmp.fraInterim.Visible);
}

// The two boxes are exclusive. Box 0 holds option 0 and box 1 holds option 5, so the second tick
// clears OptionValue[0].
TEST_F(SelectionTest, TickingABoxUnticksTheOthers) {
  mnuTest_Click(TestUnpairedT);
  ClickBox(0, 1);
  ClickBox(1, 1);
  EXPECT_EQ(frmShowSmp.chkCheck[0].Value, 0);
  EXPECT_EQ(G.OptionValue[0], 0);
  EXPECT_EQ(G.OptionValue[5], 1);
}

// OptionValue keeps a tick across a design that offers no boxes, and the tick comes back on the
// same option when a later design offers it.
TEST_F(SelectionTest, ATickedOptionComesBackInLaterDesignsOfferingIt) {
  mnuTest_Click(TestPairedT);
  ClickBox(0, 1);            // "&Degrees Of Freedom"
  mnuTest_Click(TestAnova);  // offers no boxes
  mnuTest_Click(TestUnpairedT);
  EXPECT_EQ(frmShowSmp.chkCheck[0].Caption, "&Degrees Of Freedom");
  EXPECT_EQ(frmShowSmp.chkCheck[0].Value, 1);
  EXPECT_EQ(frmShowSmp.chkCheck[1].Value, 0);
}

// The sign test offers options 1 and 7. Ticking option 0 in the paired t-test must not clear
// option 7's stored tick.
TEST_F(SelectionTest, BoxesLeftTickedByTheLastDesignDoNotOverwriteStoredTicks) {
  mnuTest_Click(TestSign);
  ClickBox(1, 1);  // "&Exact Calculation"
  mnuTest_Click(TestPairedT);
  ClickBox(0, 1);  // "&Degrees Of Freedom"
  mnuTest_Click(TestSign);
  EXPECT_EQ(frmShowSmp.chkCheck[1].Value, 1);
  EXPECT_EQ(G.OptionValue[7], 1);
}

// When both stored ticks are offered, the first box wins and the other's stored value is cleared,
// so the exclusive rule holds.
TEST_F(SelectionTest, OnlyTheFirstOfTwoStoredTicksIsShown) {
  G.OptionValue[1] = 1;  // ticked in the signed-rank test
  G.OptionValue[7] = 1;  // ticked earlier in the sign test
  mnuTest_Click(TestSign);
  EXPECT_EQ(frmShowSmp.chkCheck[0].Value, 1);
  EXPECT_EQ(frmShowSmp.chkCheck[1].Value, 0);
  EXPECT_EQ(G.OptionValue[7], 0);
}

// Group 10 has no third caption, so choosing alternative 2 is stored as 0. Group 2, shown in frame
// 1 for Fisher, keeps 2.
TEST_F(SelectionTest, ThirdAlternativeWithoutCaptionReadsBackAsZero) {
  mnuTest_Click(TestBioequivalence);  // groups 10 and 19 have two alternatives
  SelectAndClick(frmShowSmp.optIntPar[0], 2, [](int i) { optIntPar_Click(0, i); });
  EXPECT_EQ(G.IntParChoice[10], 0);
  mnuTest_Click(TestFisher);  // group 2 has three
  SelectAndClick(frmShowSmp.optIntPar[1], 0, [](int i) { optIntPar_Click(1, i); });
  SelectAndClick(frmShowSmp.optIntPar[1], 2, [](int i) { optIntPar_Click(1, i); });
  EXPECT_EQ(G.IntParChoice[2], 2);
}

TEST_F(SelectionTest, FramesShowTheirGroupsCaptionsAndChoices) {
  // Overrides FillLabels' start of 2 for group 29, so the middle frame shows its first
  // alternative.
  G.IntParChoice[29] = 0;
  mnuPar_Click(DistNormal);
  SelectSamples(1);  // known sigma, two samples: groups 1, 29, 2
  const FrmShowSmp& f = frmShowSmp;
  EXPECT_EQ(f.fraIntPar[0].Caption, "H1:");
  EXPECT_EQ(f.optIntPar[0][1].Caption, "Mean 2 - Mean 1");
  EXPECT_TRUE(f.optIntPar[0][1].Value);
  EXPECT_EQ(f.fraIntPar[1].Caption, "");
  EXPECT_TRUE(f.optIntPar[1][0].Value);
  EXPECT_TRUE(f.optIntPar[2][2].Value);
  // Frame 2 starts a second row, one frame height plus gap below frame 0.
  EXPECT_EQ(f.fraIntPar[2].Top, f.fraIntPar[0].Top + 1155 + 100);  // second row of the grid
  SelectProcedure(2);  // estimations show no frame titles
  EXPECT_EQ(f.fraIntPar[0].Caption, "");
}

// The incidence box swaps the hazard and loss groups 5 and 8 for the incidence groups 7 and 30.
TEST_F(SelectionTest, IncidenceBoxSwitchesTheLogRankGroups) {
  mnuTest_Click(TestLogRank);
  ClickBox(0, 1);
  EXPECT_EQ(Groups(), (std::vector<int>{7, 30, 2}));
  EXPECT_EQ(frmShowSmp.optIntPar[0][0].Caption, "Incidence 2");
  EXPECT_EQ(frmShowSmp.optIntPar[1][0].Caption, "Loss Incidence 2");
  // A tails click rebuilds the form, and the rebuild must still apply the ticked box.
  SelectTails(0);  // a refresh keeps the ticked box's groups
  EXPECT_EQ(Groups(), (std::vector<int>{7, 30, 2}));
}

// The number-of-events box drops the sample-size group. The height comes back the same after
// unticking, since one or two frames take one row.
TEST_F(SelectionTest, NumberOfEventsBoxHidesTheSecondGroup) {
  mnuTest_Click(TestEventsLogRank);
  const int twoGroups = frmShowSmp.Height;
  ClickBox(0, 1);
  EXPECT_EQ(G.NoOfIntPar, 1);
  EXPECT_FALSE(frmShowSmp.fraIntPar[1].Visible);
  ClickBox(0, 0);
  EXPECT_EQ(G.NoOfIntPar, 2);
  EXPECT_TRUE(frmShowSmp.fraIntPar[1].Visible);
  EXPECT_EQ(frmShowSmp.optIntPar[1][0].Caption, "Sample Size 2");
  EXPECT_EQ(frmShowSmp.Height, twoGroups);
}

// In the two-sample binomial design, "Two One-sided" and box 1 rule each other out in both
// directions.
TEST_F(SelectionTest, BinomialDisablesItsSecondBoxAndTwoOneSidedTogether) {
  mnuPar_Click(DistBinomial);
  SelectSamples(1);
  SelectTails(2);
  EXPECT_FALSE(frmShowSmp.chkCheck[1].Enabled);
  SelectTails(1);
  ClickBox(1, 1);
  EXPECT_FALSE(frmShowSmp.optTails[2].Enabled);
  mnuTest_Click(TestSign);  // boxes are enabled again in the next design
  EXPECT_TRUE(frmShowSmp.chkCheck[1].Enabled);
}

// Entry 3 of the normal list falls back to entry 0 for Poisson, while entry 1 carries over. A
// ParListIndex of -1 also falls back to 0.
TEST_F(SelectionTest, ParameterListEntryCarriesOverWhenItExists) {
  mnuPar_Click(DistNormal);
  SetListIndexAndClick(3);
  mnuPar_Click(DistPoisson);
  EXPECT_EQ(G.ParListIndex, 0);
  EXPECT_EQ(frmShowSmp.lstParList.ListIndex, 0);
  mnuPar_Click(DistNormal);
  SetListIndexAndClick(1);
  mnuPar_Click(DistPoisson);
  EXPECT_EQ(G.ParListText[frmShowSmp.lstParList.ListIndex], "hazard rate");
  G.ParListIndex = -1;
  mnuPar_Click(DistBivariate);
  EXPECT_EQ(frmShowSmp.lstParList.ListIndex, 0);
  EXPECT_EQ(frmShowSmp.Caption, "Bivariate Normal Distribution");
}

// A menu pick unloads the splash and the parameter form, resets LastPar and copies the help
// context to the calculation window; the selection form takes it only when activated.
TEST_F(SelectionTest, MenuPickSetsTheDesignAndItsHelpContext) {
  LoadSplash();
  G.LastPar = 6;
  frmShowPar.Loaded = true;
  mnuTest_Click(TestChiSquare);
  EXPECT_FALSE(frmSplash.Loaded);
  EXPECT_TRUE(IsTrue(G.TestSelected));
  EXPECT_EQ(G.TestName, "Chi2 test ");
  EXPECT_EQ(G.HelpContext, 307);
  EXPECT_EQ(CalcForms[1].HelpContextID, 307);
  EXPECT_EQ(G.LastPar, 0);
  EXPECT_FALSE(frmShowPar.Loaded);
  frmShowSmp_Activate();
  EXPECT_EQ(frmShowSmp.HelpContextID, 307);
  mnuPar_Click(DistFinitePopulation);
  EXPECT_EQ(G.DistName, "Finite Population");
  EXPECT_EQ(G.HelpContext, 409);
  EXPECT_EQ(CalcForms[1].HelpContextID, 409);
}

// Test index 3 and distribution index 9 are separators and change nothing; while Busy is set,
// picks are ignored.
TEST_F(SelectionTest, SeparatorsAndBusyPicksChangeNothing) {
  mnuTest_Click(TestUnpairedT);
  mnuTest_Click(3);
  mnuPar_Click(9);
  EXPECT_EQ(G.TestIndex, TestUnpairedT);
  G.Busy = TrueFlag;
  mnuTest_Click(TestSign);
  EXPECT_EQ(G.TestIndex, TestUnpairedT);
}

// With no session open, a pick first opens Calculation 1. CalcForms is indexed from 1, so its size
// is 2, and the new window's txtHide stays shown.
TEST_F(SelectionTest, NoSessionOpensACalculationFirst) {
  ResetSessions();
  mnuTest_Click(TestUnpairedT);
  ASSERT_EQ(G.CurSession, 1);
  ASSERT_EQ(CalcForms.size(), 2u);
  EXPECT_TRUE(CalcForms[1].Loaded);
  EXPECT_EQ(CalcForms[1].Caption, "Calculation 1");
  EXPECT_TRUE(CalcForms[1].txtHide.Visible);
  EXPECT_EQ(CalcForms[1].HelpContextID, 301);
  EXPECT_EQ(frmShowSmp.Caption, "Student's unpaired t-test");
}

// ---- Head texts ----

struct HeadCase {
  bool test;
  Integer index;
  Integer samples, tails, procedure, entry;
  // Index of the box clicked after the pick, or -1 for none.
  int tickedBox;  // -1 none
  const char* procText;
  Integer nonParametric;
  const char* expected;
};

class HeadTexts : public SelectionTest, public ::testing::WithParamInterface<HeadCase> {};

// The settings are made before the pick so it starts from them. ProcText and NonParametric are set
// after it and override whatever the pick set.
TEST_P(HeadTexts, DescribeTheDesign) {
  const HeadCase& c = GetParam();
  G.NoOfSamples = c.samples;
  G.NoOfTails = c.tails;
  G.Procedure = c.procedure;
  G.ParListIndex = c.entry;
  if (c.test)
    mnuTest_Click(c.index);
  else
    mnuPar_Click(c.index);
  if (c.tickedBox >= 0) ClickBox(c.tickedBox, 1);
  G.ProcText = c.procText;
  G.NonParametric = c.nonParametric;
  BuildHeadText();
  EXPECT_EQ(G.HeadText, c.expected);
}

// Only some ticked boxes add text: box 0 of the unpaired t-test adds nothing, while "Exact
// Calculation." is added. Two one-sided reads "Two 1-sided." with no space. NonParametric replaces
// the "Test of" phrase with the Wilcoxon name.
INSTANTIATE_TEST_SUITE_P(
    Designs, HeadTexts,
    ::testing::Values(
        HeadCase{true, TestUnpairedT, 2, 2, 0, 0, -1, "", 0, "Student's unpaired t-test. 2-sided."},
        HeadCase{true, TestUnpairedT, 2, 2, 0, 0, 0, "", 0, "Student's unpaired t-test. 2-sided."},
        HeadCase{true, TestSign, 1, 1, 0, 0, 1, "", 0, "Sign test. 1-sided. Exact Calculation."},
        HeadCase{true, TestChiSquare, 2, 2, 0, 0, 0, "", 0,
                 "Chi2 test . 2-sided. Continuity Correction."},
        HeadCase{true, TestBioequivalence, 1, 3, 0, 0, -1, "", 0,
                 "Bioequivalence test.Two 1-sided."},
        HeadCase{false, DistNormal, 1, 1, 0, 0, -1, "Mean (Std.Dev. known)", 0,
                 "Normal Distribution. Test of Mean (Std.Dev. known). 1-sided."},
        HeadCase{
            false, DistNormal, 2, 2, 2, 1, -1, "Mean2 - Mean1 (Std.Dev. unknown)", 0,
            "Normal Distribution. Conf. Interval for Mean2 - Mean1 (Std.Dev. unknown). 2-sided."},
        HeadCase{false, DistNormal, 1, 1, 1, 0, -1, "Mean (Std.Dev. known)", 0,
                 "Normal Distribution. Point Estimate of Mean (Std.Dev. known). 1-sided."},
        HeadCase{false, DistNormal, 1, 2, 0, 0, 0, "Mean (Std.Dev. known)", TrueFlag,
                 "Normal Distribution. Wilcoxon signed-rank test.  2-sided."},
        HeadCase{false, DistBinomial, 1, 1, 0, 0, 2, "Proportion", 0,
                 "Binomial Distribution. Test of Proportion. 1-sided. Exact Calculation."}));

// ---- Every reachable combination ----

// Clicks every enabled choice of the form in turn and checks that form and settings agree.
TEST_F(SelectionTest, EveryCombinationLeavesFormAndSettingsConsistent) {
  // Tries every kind, menu entry, procedure (three for distributions, one for tests), list entry
  // 0..3, samples and tails, restarting the state for each; separators are skipped.
  for (Integer kind : {KindCalculation, KindMonteCarlo})
    for (bool test : {true, false})
      for (Integer index = 0; index <= (test ? LastTestMenuIndex : LastDistMenuIndex); ++index) {
        if (!(test ? TestProcedureEntry(index) : SampleDistributionEntry(index))) continue;
        for (int procedure = 0; procedure < (test ? 1 : 3); ++procedure)
          for (int entry = 0; entry < 4; ++entry)
            for (int samples = 0; samples < 2; ++samples)
              for (int tails = 0; tails < 3; ++tails) {
                StartWithSession(kind);
                const FrmShowSmp& f = frmShowSmp;
                if (test)
                  mnuTest_Click(index);
                else
                  mnuPar_Click(index);
                if (!test && f.optProcedure[procedure].Enabled) SelectProcedure(procedure);
                // Clicked for tests as well, where the list is hidden.
                SetListIndexAndClick(entry);
                if (f.optSamples[samples].Enabled) SelectSamples(samples);
                if (f.optTails[tails].Enabled) SelectTails(tails);
                // Names the combination in every failure message below.
                SCOPED_TRACE(::testing::Message()
                             << "kind " << kind << (test ? " test " : " dist ") << index << " proc "
                             << procedure << " entry " << entry << " samples " << samples
                             << " tails " << tails);
                // Asserted first, because the counts are used as option indexes (count - 1).
                ASSERT_GE(G.NoOfSamples, 1);
                EXPECT_TRUE(f.optSamples[G.NoOfSamples - 1].Value);
                ASSERT_GE(G.NoOfTails, 1);
                EXPECT_TRUE(f.optTails[G.NoOfTails - 1].Value);
                EXPECT_TRUE(f.optTails[G.NoOfTails - 1].Enabled);
                if (!test) {
                  EXPECT_TRUE(f.optProcedure[G.Procedure].Value);
                  EXPECT_TRUE(f.optProcedure[G.Procedure].Enabled);
                  // A confidence interval is always two-sided, a point estimate is never two
                  // one-sided, and a Monte Carlo session never keeps a point estimate.
                  if (G.Procedure == 2) {
                    EXPECT_EQ(G.NoOfTails, 2);
                  }
                  if (G.Procedure == 1) {
                    EXPECT_NE(G.NoOfTails, 3);
                  }
                }
                if (kind == KindMonteCarlo) {
                  EXPECT_NE(G.Procedure, 1);
                }
                EXPECT_EQ(VisibleFrames(), G.NoOfIntPar);
                EXPECT_EQ(VisibleBoxes(), G.NoOfChecks);
                EXPECT_EQ(f.lstParList.Visible, !test);
                EXPECT_FALSE(f.txtHide.Visible);
              }
      }
}

}  // namespace
