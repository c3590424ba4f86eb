/*
 * Drives main-window events on the global forms after StartUp and a 15000 by 12000 resize. The
 * RecordingPlatform member collects messages, question answers, window arrangements, help requests
 * and modal forms for inspection. Docked tool windows sit 200 in from the right edge, and
 * bottom-docked ones 900 up from the bottom. The tests cover when the splash closes, how a busy
 * flag blocks menus, which arrangements the Window menu records, the help and About commands, and
 * closing the main window with a question per changed session.
 */
#include <gtest/gtest.h>

#include "design/DIMINIT.h"
#include "forms/FrmAboutBox.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/FrmSplash.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/MainWindowEvents.h"
#include "state/SessionWindowEvents.h"
#include "state/SplashAbout.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

class MainWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    platform.answers.clear();
    StartUp();
    MainWindowResize(15000, 12000);
  }
  RecordingPlatform platform;
};

TEST_F(MainWindow, SplashStaysCentredAndSelectionFormTopRightWhileResized) {
  // Example at width 9000: the selection form's Left is 9000 − Width − 200, and the splash's Left
  // is (9000 − Width − 200)/2. Both follow every resize while the splash is loaded.
  for (const auto& [w, h] : {std::pair{15000, 12000}, {9000, 6000}, {30000, 20000}}) {
    MainWindowResize(w, h);
    EXPECT_EQ(frmShowSmp.Left, w - frmShowSmp.Width - 200);
    EXPECT_EQ(frmShowSmp.Top, 0);
    EXPECT_EQ(frmSplash.Left, (w - frmSplash.Width - 200) / 2);
    EXPECT_EQ(frmSplash.Top, (h - frmSplash.Height - 900) / 2);
  }
}

TEST_F(MainWindow, FirstFileCommandClosesTheSplashForGood) {
  // The first file command opens session 1 and unloads the splash. After both sessions are
  // unloaded and CurSession is back at 0, a resize neither reloads the splash nor moves it.
  FileMenuClick(0);
  EXPECT_FALSE(frmSplash.Loaded);
  EXPECT_EQ(G.CurSession, 1);
  FileMenuClick(0);
  UnloadSessionWindow(KindCalculation, 1);
  UnloadSessionWindow(KindCalculation, 2);
  ASSERT_EQ(G.CurSession, 0);
  const int left = frmSplash.Left;
  MainWindowResize(20000, 14000);
  EXPECT_FALSE(frmSplash.Loaded) << "the splash is never shown again in a run";
  EXPECT_EQ(frmSplash.Left, left);
}

TEST_F(MainWindow, MenusDoNothingWhileBusyButTheSplashStillGoes) {
  // While busy, the file command opens no session but still unloads the splash.
  G.Busy = TrueFlag;
  FileMenuClick(0);
  EXPECT_EQ(G.CurSession, 0);
  EXPECT_FALSE(frmSplash.Loaded);
  G.Busy = FalseFlag;
  mnuTest_Click(0);
  EXPECT_EQ(G.CurSession, 1) << "a pick without a session opens a Calculation first";
}

TEST_F(MainWindow, BottomToolWindowDocksForTablesAndSimulations) {
  // FileMenuClick(1) opens a Table session. Docking puts its parameter form at 15000 − 5000 − 200
  // = 9800 and 12000 − 3000 − 900 = 8100.
  FileMenuClick(1);
  frmShowPar.Width = 5000;
  frmShowPar.Height = 3000;
  DockToolWindows();
  EXPECT_EQ(frmShowPar.Left, 15000 - 5000 - 200);
  EXPECT_EQ(frmShowPar.Top, 12000 - 3000 - 900);

  // The interim form of this session docks the same way on a resize: 16000 − 4000 − 200 = 11800
  // across and 12000 − 2000 − 900 = 9100 down.
  FileMenuClick(3);
  frmShowIntPar.Width = 4000;
  frmShowIntPar.Height = 2000;
  MainWindowResize(16000, 12000);
  EXPECT_EQ(frmShowIntPar.Left, 16000 - 4000 - 200);
  EXPECT_EQ(frmShowIntPar.Top, 12000 - 2000 - 900);
}

TEST_F(MainWindow, WindowCommandsArrangeOnlyWithASession) {
  // With no session open, none of the three Window commands records an arrangement.
  for (Integer index : {0, 1, 2}) WindowMenuClick(index);
  EXPECT_TRUE(platform.arrangements.empty());

  FileMenuClick(1);
  frmShowPar.Left = 1;
  // Tile records TileHorizontal and then TileVertical. With LastPar still 0, the bottom form keeps
  // its Left of 1.
  WindowMenuClick(1);
  const std::vector<WindowArrangement> tiled{WindowArrangement::TileHorizontal,
                                             WindowArrangement::TileVertical};
  EXPECT_EQ(platform.arrangements, tiled) << "Tile ends tiled vertically";
  EXPECT_EQ(frmShowPar.Left, 1) << "without a parameter set the bottom form is not moved";

  // With LastPar 3 there is a parameter set, so Cascade also re-docks the bottom form at the right
  // edge.
  G.LastPar = 3;
  WindowMenuClick(0);
  EXPECT_EQ(platform.arrangements.back(), WindowArrangement::Cascade);
  EXPECT_EQ(frmShowPar.Left, 15000 - frmShowPar.Width - 200);
  WindowMenuClick(2);
  EXPECT_EQ(platform.arrangements.back(), WindowArrangement::ArrangeIcons);
}

TEST_F(MainWindow, ArrangementsKeepToTheAreaLeftOfTheDockedToolWindows) {
  FileMenuClick(0);
  frmShowSmp.Width = 4000;
  MainWindowResize(15000, 12000);
  WindowMenuClick(1);
  // The arranged width stops at the docked selection form: 15000 − 4000 − 200 = 10800.
  EXPECT_EQ(platform.arrangedWidth, 15000 - 4000 - 200);

  FileMenuClick(1);  // a Table session: its parameter form docks at the bottom right
  G.LastPar = 3;
  frmShowPar.Loaded = frmShowPar.Visible = true;
  frmShowPar.Width = 5000;
  MainWindowResize(15000, 12000);
  WindowMenuClick(0);
  // Here the wider docked parameter form bounds the area instead: 15000 − 5000 − 200 = 9800.
  EXPECT_EQ(platform.arrangedWidth, 15000 - 5000 - 200);
}

TEST_F(MainWindow, HelpCommandsReachTheViewerWithTheHelpFile) {
  HelpMenuClick(0);
  HelpMenuClick(1);
  HelpMenuClick(2);
  HelpMenuClick(3);
  ShowContextHelp(101);
  // The five calls record four requests; the fourth is a Context request carrying 101. Each
  // request carries G.HelpFile.
  ASSERT_EQ(platform.helpShown.size(), 4u);
  const HelpRequest expected[] = {HelpRequest::Contents, HelpRequest::KeywordSearch,
                                  HelpRequest::HelpOnHelp, HelpRequest::Context};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(platform.helpShown[i].request, expected[i]);
    EXPECT_EQ(platform.helpShown[i].helpFile, G.HelpFile);
  }
  EXPECT_EQ(platform.helpShown[3].context, 101);
}

TEST_F(MainWindow, AboutBoxShowsNameAndVersionCentredOnTheScreen) {
  HelpMenuClick(4);
  ASSERT_EQ(platform.modalForms.size(), 1u);
  EXPECT_EQ(platform.modalForms[0], &frmAboutBox);
  EXPECT_EQ(frmAboutBox.Caption, "About Vexalor");
  EXPECT_EQ(frmAboutBox.lbl_ProgName.Caption, "Vexalor");
  EXPECT_EQ(frmAboutBox.lbl_Version.Caption, "Version 1.0.8");
  // The About box is centred on the screen, not on the main window: Left = (ScreenWidth −
  // Width)/2.
  EXPECT_EQ(frmAboutBox.Left, (platform.ScreenWidth() - frmAboutBox.Width) / 2);
  EXPECT_EQ(frmAboutBox.Top, (platform.ScreenHeight() - frmAboutBox.Height) / 2);
  AboutBoxOK();
  EXPECT_FALSE(frmAboutBox.Loaded);
}

TEST_F(MainWindow, SplashTellsHowToBegin) {
  EXPECT_EQ(frmSplash.lblVersion.Caption, "Version 1.0.8");
  // The expected caption text contains a double blank before "from".
  EXPECT_NE(frmSplash.lblPlatform.Caption.find("Then choose  from the &Test Procedures"),
            std::string::npos);
  EXPECT_EQ(frmSplash.lblHelp.Caption,
            "Press key F1 at any time to get an explanation of the current test or for any other "
            "assistance.");
}

TEST_F(MainWindow, ClosingAsksEverySessionAndACancelKeepsAll) {
  FileMenuClick(0);
  FileMenuClick(0);
  G.SessionFlags[1].Changed = TrueFlag;
  G.SessionFlags[2].Changed = TrueFlag;
  // The answers are used in order: No to the first changed session, then Cancel to the second.
  // Cancel aborts the close with both questions shown and nothing unloaded.
  platform.answers = {MsgAnswer::No, MsgAnswer::Cancel};
  EXPECT_FALSE(CloseMainWindow());
  EXPECT_EQ(platform.messages.size(), 2u);
  EXPECT_TRUE(frmMain.Loaded);
  EXPECT_TRUE(CalcForms[1].Loaded);

  G.Busy = TrueFlag;
  // Busy refuses the close before any question is asked, since the answer list is reset only
  // afterwards.
  EXPECT_FALSE(CloseMainWindow()) << "a running calculation keeps its window open";
  G.Busy = FalseFlag;
  platform.answers = {MsgAnswer::No, MsgAnswer::No};
  EXPECT_TRUE(CloseMainWindow());
  EXPECT_FALSE(CalcForms[2].Loaded);
  EXPECT_FALSE(frmMain.Loaded);
}

}  // namespace
