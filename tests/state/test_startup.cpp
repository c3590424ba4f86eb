/*
 * Checks the global state that StartUp leaves behind: one session with a window of each kind and
 * no heading, the default design and output settings, filled label tables, the help file path, the
 * shown main, selection and splash windows, and the main menu's captions and help contexts. The
 * fixture runs StartUp in SetUp, after its RecordingPlatform member has been constructed, so each
 * test starts from a fresh start-up. One test shows that calling StartUp again discards sessions
 * added since.
 */
#include <gtest/gtest.h>

#include "forms/FrmMain.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/SessionWindowEvents.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

class StartUpState : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  RecordingPlatform platform;
};

TEST_F(StartUpState, NoSessionAndNoDesign) {
  EXPECT_EQ(G.CurSession, 0);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_EQ(G.SessionFlags.size(), 1u);
  EXPECT_EQ(CalcForms.size(), 1u);
  EXPECT_EQ(TableForms.size(), 1u);
  EXPECT_EQ(GraphForms.size(), 1u);
  EXPECT_EQ(MonteForms.size(), 1u);
  EXPECT_EQ(G.HeadText, "");
  EXPECT_EQ(G.TestName, "");
  EXPECT_EQ(G.DistName, "");
  EXPECT_EQ(G.CascadeLeft, -150);
  EXPECT_EQ(G.CascadeTop, -350);
}

TEST_F(StartUpState, DefaultDesignAndOutputFormat) {
  EXPECT_EQ(G.LastPar, 0);
  EXPECT_EQ(G.NoOfSamples, 2);
  EXPECT_EQ(G.NoOfTails, 2);
  EXPECT_EQ(G.LeftTail, 0);
  EXPECT_EQ(G.ParListIndex, 0);
  EXPECT_EQ(G.Procedure, 0);
  EXPECT_EQ(G.NoOfInterim, 0);
  EXPECT_EQ(G.CalcPar, 1);
  EXPECT_EQ(G.XPar, 2);
  EXPECT_EQ(G.ZPar, 0);

  EXPECT_EQ(G.Busy, 0);
  EXPECT_EQ(G.CrLf, "\r\n");
  EXPECT_EQ(G.OutFontName, "Arial");
  EXPECT_EQ(G.OutFontSize, "9");
  EXPECT_EQ(G.OutFontBold, 1);
  EXPECT_EQ(G.TableColumns, 4);
  EXPECT_EQ(G.TableDecimals, 0);
  // The title list holds one empty line rather than none.
  EXPECT_EQ(G.TitleLines, std::vector<std::string>{""});
}

TEST_F(StartUpState, LabelTablesAreFilled) {
  EXPECT_EQ(G.IntParTitle[1], "H1:");
  EXPECT_EQ(G.IntParLabel[0][0], "H1:Mean");
  EXPECT_EQ(G.IntParChoice[2], 2);
  EXPECT_EQ(G.OptionLabel[6], "&Non-Parametric Analysis");
}

TEST_F(StartUpState, HelpFileInProgramDirectory) {
  EXPECT_EQ(G.HelpFile, ".\\Vexalor1.08.hlp");
  EXPECT_EQ(HelpFileName("C:\\Programs"), "C:\\Programs\\Vexalor1.08.hlp");
}

TEST_F(StartUpState, MainWindowSelectionFormAndSplashAreShown) {
  EXPECT_EQ(frmMain.Caption, "Vexalor1.08");
  EXPECT_TRUE(frmMain.Visible);
  EXPECT_TRUE(frmShowSmp.Loaded);
  // The selection form is loaded but has zero height.
  EXPECT_EQ(frmShowSmp.Height, 0);
  EXPECT_TRUE(frmSplash.Visible);
}

// Two extra sessions, a heading and a hidden splash must all be undone by the second StartUp,
// which also leaves the test menu's item 2 enabled.
TEST_F(StartUpState, RunningAgainForgetsEverySession) {
  AddSession(KindCalculation);
  AddSession(KindMonteCarlo);
  G.HeadText = "Student's unpaired t-test. 2-sided.";
  frmSplash.Visible = false;
  StartUp();
  EXPECT_EQ(G.CurSession, 0);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_EQ(CalcForms.size(), 1u);
  EXPECT_EQ(G.HeadText, "");
  EXPECT_TRUE(frmMain.mnuTest[2].Enabled);
  EXPECT_TRUE(frmSplash.Visible);
}

struct MenuCase {
  // A pointer to member lets one table of cases reach any of the main form's menus.
  Menu FrmMain::*menu;
  int index;
  const char* caption;
  int helpContext;
};

TEST_F(StartUpState, MenuCaptionsAndHelpContexts) {
  const MenuCase cases[] = {
      {&FrmMain::mnuFile, 0, "New &Calculation", 101},
      {&FrmMain::mnuFile, 3, "New &Monte Carlo Simulation", 104},
      {&FrmMain::mnuFile, 8, "Save &As...", 109},
      {&FrmMain::mnuFile, 12, "E&xit", 113},
      {&FrmMain::mnuEdit, 0, "&Copy", 201},
      {&FrmMain::mnuTest, 0, "Student's &unpaired t-test", 301},
      {&FrmMain::mnuTest, 6, "&Chi2 test ", 307},
      {&FrmMain::mnuTest, 11, "-", 312},
      {&FrmMain::mnuTest, 18, "&Regression coefficient test", 319},
      {&FrmMain::mnuPar, 0, "&Normal Distribution", 401},
      {&FrmMain::mnuPar, 10, "Bi&variate Normal Distribution", 411},
      {&FrmMain::mnuWindow, 2, "&Arrange Icons", 503},
      {&FrmMain::mnuHelp, 4, "&About...", 0},
  };
  for (const MenuCase& c : cases) {
    const MenuItem& item = (frmMain.*c.menu)[c.index];
    EXPECT_EQ(item.Caption, c.caption);
    // Streaming the caption names the failing case, which the help context number alone would not.
    EXPECT_EQ(item.HelpContextID, c.helpContext) << c.caption;
  }
  // Items are keyed by index, not position: the File menu has items 8 and 12 but no 7.
  EXPECT_FALSE(frmMain.mnuFile.Contains(7));
  // Indices 0 to 18 of the test menu, including the separator at 11, make 19 items.
  EXPECT_EQ(frmMain.mnuTest.Items.size(), 19u);
  EXPECT_EQ(frmMain.mnuPar.Items.size(), 11u);
  EXPECT_EQ(frmMain.mnuTest.Caption, "&Test Procedures");
  EXPECT_EQ(frmMain.mnuPar.HelpContextID, 400);
}

}  // namespace
