/*
 * Checks FileCommand, the File menu dispatcher. Indexes 0 to 3 each open a new session of their
 * kind with its window, the other indexes tried change nothing, and the Exit index closes the main
 * window after a save question for each changed session. Every test starts from StartUp with a
 * RecordingPlatform, which records each message box and answers from the list a test puts in
 * platform.answers.
 */
#include <gtest/gtest.h>

#include "drivers/SETOTHER.h"
#include "forms/FrmMain.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/Sessions.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

class FileCommands : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }

  static void Run(Integer index) { FileCommand(index); }

  // A calculated design in the current session, stored so that closing asks to save.
  static void CalculateAndStore() {
    G.TestName = "Student's unpaired t-test";
    G.LastPar = 3;
    G.ResultValid = TrueFlag;
    StoreSession();
  }

  RecordingPlatform platform;
};

TEST_F(FileCommands, NewCommandsAddASessionOfTheirKindWithItsCoverBox) {
  struct Expected {
    Integer index;
    const char* caption;
    bool coverShown;
  };
  // Each index opens window 1 of its kind, since no earlier window of that kind exists in the
  // test. The index also equals the session Kind, as the loop checks.
  const Expected cases[] = {{0, "Calculation 1", true},
                            {1, "Table 1", false},
                            {2, "Graph 1", true},
                            {3, "Monte Carlo Simulation 1", true}};
  for (const Expected& e : cases) {
    Run(e.index);
    const SessionRec& rec = G.Sessions[G.CurSession];
    EXPECT_EQ(rec.Kind, e.index);
    const Form& window = *SessionWindow(rec.Kind, rec.WinIndex);
    EXPECT_EQ(window.Caption, e.caption);
    EXPECT_EQ(window.Tag, std::to_string(G.CurSession));
    const bool coverShown = e.index == KindCalculation  ? CalcForms[1].txtHide.Visible
                            : e.index == KindGraph      ? GraphForms[1].txtHide.Visible
                            : e.index == KindMonteCarlo ? MonteForms[1].txtHide.Visible
                                                        : false;
    EXPECT_EQ(coverShown, e.coverShown) << e.caption;
  }
  // Four new commands made four sessions, and the last one opened is current.
  EXPECT_EQ(G.CurSession, 4);
  EXPECT_FALSE(frmMain.mnuTest[2].Enabled) << "a Monte Carlo session restricts the test menu";
}

TEST_F(FileCommands, SeparatorsAndUnknownIndexesDoNothing) {
  // None of these indexes adds a session or closes the main window. Sessions keeps the single
  // entry it has after StartUp.
  for (Integer index : {4, 6, 9, 11, -1, 13, 100}) Run(index);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_TRUE(frmMain.Loaded);
}

TEST_F(FileCommands, ExitClosesTheMainWindowAfterTheSaveQuestions) {
  Run(FileNewCalculation);
  CalculateAndStore();
  Run(FileNewTable);

  // Cancel on the first question stops the whole exit. Only the calculated session is asked about:
  // the Table session produces no message.
  platform.answers = {MsgAnswer::Cancel};
  Run(FileExit);
  EXPECT_TRUE(frmMain.Loaded) << "Cancel keeps the program open";
  EXPECT_TRUE(CalcForms[1].Loaded);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].title, "Calculation 1");
  EXPECT_EQ(platform.messages[0].text,
            "Calculation 1 Has Been Changed.\r\n\r\nSave Parameter Settings?");

  // Answering No closes every window, including the selection form. The session records stay
  // unclosed because they go with the main window.
  platform.answers = {MsgAnswer::No};
  Run(FileExit);
  EXPECT_FALSE(frmMain.Loaded);
  EXPECT_FALSE(CalcForms[1].Loaded);
  EXPECT_FALSE(TableForms[1].Loaded);
  EXPECT_FALSE(frmShowSmp.Loaded);
  EXPECT_EQ(G.LastUnloadMode, 4);
  EXPECT_FALSE(IsTrue(G.SessionFlags[1].Closed))
      << "closing with the main window keeps the records";
}

TEST_F(FileCommands, ExitWithoutSessionsClosesAtOnce) {
  Run(FileExit);
  EXPECT_FALSE(frmMain.Loaded);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
