/*
 * Exercises session bookkeeping on the global G and the per-kind window lists. AddSession creates
 * a window and a record, StoreSession copies the current design into the current record,
 * RestoreDesign copies it back, activating a window stores the current session first, and closing
 * a window asks whether to save when its session has changed. Record 0 exists before any session
 * is added, so session numbers start at 1. Each test starts from StartUp, and its
 * RecordingPlatform member returns the queued answers to the questions.
 */
#include <gtest/gtest.h>

#include <set>

#include "forms/FrmMain.h"
#include "forms/FrmShowIntPar.h"
#include "forms/FrmShowPar.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"
#include "state/DIMGLOB.h"
#include "state/SessionWindowEvents.h"
#include "state/Sessions.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

// Test-menu indexes that are disabled while a Monte Carlo session is active.
const std::set<int> RestrictedTests{2, 10, 12, 13, 14, 17, 18};

class SessionBookkeeping : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }

  // A calculated design in the current session, stored into its record.
  static void CalculateAndStore(const char* testName = "Student's unpaired t-test") {
    G.TestName = testName;
    G.LastPar = 3;
    G.ResultValid = TrueFlag;
    StoreSession();
  }

  static void ExpectTestMenuRestricted(bool restricted) {
    for (const auto& [index, item] : frmMain.mnuTest.Items) {
      // An item must be enabled unless the menu is restricted and its index is in RestrictedTests.
      const bool shouldBeEnabled = !(restricted && RestrictedTests.count(index) == 1);
      EXPECT_EQ(item.Enabled, shouldBeEnabled) << "test menu item " << index;
    }
  }

  RecordingPlatform platform;
};

TEST_F(SessionBookkeeping, NewWindowsGetIndexesCaptionsTagsAndCascade) {
  struct Expected {
    Integer kind;
    Integer session;
    Integer winIndex;
    const char* caption;
    int left, top;
  };
  // Session numbers count across kinds, while window indexes and captions count within each kind,
  // so session 3 is "Calculation 2". Each new window cascades 150 right and 350 down from the
  // previous one, whatever its kind.
  const Expected windows[] = {
      {KindCalculation, 1, 1, "Calculation 1", 0, 0},
      {KindTable, 2, 1, "Table 1", 150, 350},
      {KindCalculation, 3, 2, "Calculation 2", 300, 700},
      {KindMonteCarlo, 4, 1, "Monte Carlo Simulation 1", 450, 1050},
      {KindGraph, 5, 1, "Graph 1", 600, 1400},
  };
  for (const Expected& e : windows) {
    EXPECT_EQ(AddSession(e.kind), e.session);
    EXPECT_EQ(G.CurSession, e.session);
    const Form& window = *SessionWindow(e.kind, e.winIndex);
    EXPECT_EQ(window.Caption, e.caption);
    EXPECT_EQ(G.SessionCaption, e.caption);
    EXPECT_EQ(window.Tag, std::to_string(e.session));
    EXPECT_EQ(window.Left, e.left) << e.caption;
    EXPECT_EQ(window.Top, e.top) << e.caption;
    EXPECT_TRUE(window.Visible);
    EXPECT_EQ(G.Sessions[e.session].Kind, e.kind);
    EXPECT_EQ(G.Sessions[e.session].WinIndex, e.winIndex);
    EXPECT_EQ(G.SessionFlags[e.session].Changed, 0);
    EXPECT_EQ(G.SessionFlags[e.session].Closed, 0);
  }
  // Each per-kind current index holds the kind's last window. CalcForms has three entries: slot 0
  // and two windows.
  EXPECT_EQ(G.CurCalcForm, 2);
  EXPECT_EQ(G.CurTableForm, 1);
  EXPECT_EQ(G.CurMonteForm, 1);
  EXPECT_EQ(G.CurGraphForm, 1);
  EXPECT_EQ(CalcForms.size(), 3u);
}

TEST_F(SessionBookkeeping, NewSessionStoresTheOldOneAndClearsTheDesign) {
  AddSession(KindCalculation);
  G.TestName = "Student's paired t-test";
  G.LastPar = 4;
  G.ResultValid = TrueFlag;
  frmShowSmp.Height = 2000;
  frmShowPar.Loaded = true;

  // Adding a session first stores the calculation into record 1 and marks it Changed. It then
  // clears the global design, unloads the parameter form and zeroes the selection form's height.
  AddSession(KindTable);
  EXPECT_EQ(G.Sessions[1].TestName, "Student's paired t-test");
  EXPECT_EQ(G.SessionFlags[1].Changed, TrueFlag);
  EXPECT_EQ(G.TestName, "");
  EXPECT_EQ(G.LastPar, 0);
  EXPECT_EQ(G.ResultValid, 0);
  EXPECT_EQ(frmShowSmp.Height, 0);
  EXPECT_FALSE(frmShowPar.Loaded);
}

TEST_F(SessionBookkeeping, UnknownKindAddsNothing) {
  // 4 is not a session kind: 0 is returned and no record is added.
  EXPECT_EQ(AddSession(4), 0);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_EQ(G.CurSession, 0);
}

TEST_F(SessionBookkeeping, CascadeWrapsToTopLeftOutsideTheMainWindow) {
  // With a main-window height of 1000, the fourth top would be 1050, so the cascade wraps to 0.
  // Left follows as top/350·150.
  frmMain.Height = 1000;
  const int expectedTops[] = {0, 350, 700, 0, 350};
  for (int i = 0; i < 5; ++i) {
    AddSession(KindCalculation);
    EXPECT_EQ(CalcForms.back().Top, expectedTops[i]) << "window " << i + 1;
    EXPECT_EQ(CalcForms.back().Left, expectedTops[i] / 350 * 150) << "window " << i + 1;
  }
}

TEST_F(SessionBookkeeping, StoreWithoutValidResultChangesNothing) {
  AddSession(KindCalculation);
  G.TestName = "Student's unpaired t-test";
  G.LastPar = 3;
  const SessionRec before = G.Sessions[1];
  // Neither 0 nor 1 counts as a valid result; only TrueFlag (−1) does.
  for (Integer flag : {Integer{0}, Integer{1}}) {  // only -1 counts as true
    G.ResultValid = flag;
    StoreSession();
    EXPECT_EQ(G.Sessions[1], before);
    EXPECT_EQ(G.SessionFlags[1].Changed, 0);
  }
  // A valid result with no test name is not stored either.
  G.TestName.clear();  // valid, but no design chosen
  G.ResultValid = TrueFlag;
  StoreSession();
  EXPECT_EQ(G.Sessions[1], before);
  EXPECT_EQ(G.SessionFlags[1].Changed, 0);
}

TEST_F(SessionBookkeeping, StoreKeepsOnlyTheChoicesOfTheOfferedGroupsAndOptions) {
  AddSession(KindCalculation);
  // Only the offered groups' choices are copied. Group 2 keeps its start choice of 2, and choices
  // at groups 1 and 5, which are not offered, stay 0 in the record. Options follow the same rule
  // with the first NoOfChecks entries of CheckOption: option 7 is kept and option 4 is not.
  G.IntParGroup = {12, 2, 25, 0};
  G.IntParChoice[12] = 2;
  G.IntParChoice[25] = 1;
  G.IntParChoice[5] = 1;  // not offered
  G.CheckOption = {1, 7, 0};
  G.OptionValue[7] = 1;
  G.OptionValue[4] = 1;  // not offered
  G.NoOfChecks = 2;
  CalculateAndStore();

  const SessionRec& rec = G.Sessions[1];
  EXPECT_EQ(rec.IntParGroup, G.IntParGroup);
  EXPECT_EQ(rec.IntParChoice[12], 2);
  EXPECT_EQ(rec.IntParChoice[2], 2);  // start choice of group 2
  EXPECT_EQ(rec.IntParChoice[25], 1);
  EXPECT_EQ(rec.IntParChoice[0], 0);
  EXPECT_EQ(rec.IntParChoice[5], 0);
  EXPECT_EQ(rec.IntParChoice[1], 0);
  EXPECT_EQ(rec.CheckOption, G.CheckOption);
  EXPECT_EQ(rec.OptionValue[7], 1);
  EXPECT_EQ(rec.OptionValue[4], 0);
  EXPECT_EQ(rec.NoOfChecks, 2);
}

TEST_F(SessionBookkeeping, StoreTakesRolesRangesAndValueTextsFromTheCatalogue) {
  AddSession(KindCalculation);
  // Positions 0 to 3 map to catalogue indexes 0, 1, 7 and 9. XPar 2 picks index 7 and ZPar 3 picks
  // index 9, and their ranges are copied from those catalogue entries. Value texts follow the
  // listed indexes up to LastPar, so position 4 stays empty and index 11 is ignored.
  G.ParIndex = {0, 1, 7, 9};
  G.CalcPar = 1;
  G.XPar = 2;
  G.ZPar = 3;
  G.ParXmin[7] = "10";
  G.ParXmax[7] = "100";
  G.ParXstep[7] = "10";
  G.ParZValues[9] = "0.5 1";
  G.ParDefault[0] = "0.05";
  G.ParDefault[1] = "0.8";
  G.ParDefault[7] = "20";
  G.ParDefault[9] = "1";
  G.ParDefault[11] = "not in the design";
  G.SessionCaption = "Calculation 1";
  G.NoOfTails = 1;
  CalculateAndStore();

  const SessionRec& rec = G.Sessions[1];
  EXPECT_EQ(rec.Caption, "Calculation 1");
  EXPECT_EQ(rec.TestName, "Student's unpaired t-test");
  EXPECT_EQ(rec.NoOfTails, 1);
  EXPECT_EQ(rec.XParIndex, 7);
  EXPECT_EQ(rec.ZParIndex, 9);
  EXPECT_EQ(rec.Xmin, "10");
  EXPECT_EQ(rec.Xmax, "100");
  EXPECT_EQ(rec.Xstep, "10");
  EXPECT_EQ(rec.Zvalues, "0.5 1");
  EXPECT_EQ(rec.LastPar, 3);
  const std::array<std::string, 5> texts{"0.05", "0.8", "20", "1", ""};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(rec.ValueText[i], texts[i]) << "position " << i;
  // A Calculation keeps no output format.
  EXPECT_EQ(rec.FontName, "");
  EXPECT_EQ(rec.TableColumns, 0);
}

TEST_F(SessionBookkeeping, StoreWithoutZPositionLeavesZRangeEmpty) {
  AddSession(KindCalculation);
  G.ParIndex = {0, 1};
  // ZPar −1 means no z position: the record gets ZParIndex −1 and an empty z text, even though
  // catalogue index 0 has one.
  G.XPar = 0;
  G.ZPar = -1;
  G.ParZValues[0] = "0.01 0.05";
  CalculateAndStore();
  EXPECT_EQ(G.Sessions[1].ZParIndex, -1);
  EXPECT_EQ(G.Sessions[1].Zvalues, "");
}

TEST_F(SessionBookkeeping, TableAndGraphKeepTheirOwnOutputFormat) {
  // The output format is global. A Table keeps the font, title lines, columns and decimals but not
  // the axes; two title lines are stored with NoOfTitleLines 1. A Graph keeps the font and axes
  // but no table columns.
  G.TitleLines = {"Sample size", "alpha 0.05"};
  G.TableColumns = 6;
  G.TableDecimals = 2;
  G.XAxis = {"n", "0", "100", "10"};
  G.ZAxisLabel = "Power";
  G.OutFontName = "Courier";

  AddSession(KindTable);
  CalculateAndStore();
  const SessionRec& table = G.Sessions[1];
  EXPECT_EQ(table.FontName, "Courier");
  EXPECT_EQ(table.NoOfTitleLines, 1);
  EXPECT_EQ(table.TitleLines[1], "alpha 0.05");
  EXPECT_EQ(table.TableColumns, 6);
  EXPECT_EQ(table.TableDecimals, 2);
  EXPECT_EQ(table.XAxis[0], "");

  AddSession(KindGraph);
  CalculateAndStore();
  const SessionRec& graph = G.Sessions[2];
  EXPECT_EQ(graph.FontName, "Courier");
  EXPECT_EQ(graph.XAxis[2], "100");
  EXPECT_EQ(graph.ZAxisLabel, "Power");
  EXPECT_EQ(graph.TableColumns, 0);
}

TEST_F(SessionBookkeeping, RestoreDesignPutsTheStoredSettingsBack) {
  // Everything changed after the store comes back on restore, while group 3, which the record does
  // not hold, keeps the value set later.
  AddSession(KindTable);
  G.DistName = "Normal Distribution";
  G.NoOfSamples = 1;
  G.Procedure = 2;
  G.IntParGroup = {29, 0, 0, 0};
  G.IntParChoice[29] = 1;
  G.ParIndex = {0, 1, 7};
  G.XPar = 2;
  G.ParXmin[7] = "5";
  G.SessionCaption = "Table 1";
  CalculateAndStore("");

  G.DistName = "";
  G.NoOfSamples = 2;
  G.Procedure = 0;
  G.IntParChoice[29] = 2;
  G.IntParChoice[3] = 2;  // not stored, stays
  G.ParXmin[7] = "changed";
  G.LastPar = 0;
  G.SessionCaption = "";
  RestoreDesign();

  EXPECT_EQ(G.DistName, "Normal Distribution");
  EXPECT_EQ(G.NoOfSamples, 1);
  EXPECT_EQ(G.Procedure, 2);
  EXPECT_EQ(G.IntParChoice[29], 1);
  EXPECT_EQ(G.IntParChoice[3], 2);
  EXPECT_EQ(G.ParXmin[7], "5");
  EXPECT_EQ(G.LastPar, 3);
  EXPECT_EQ(G.SessionCaption, "Table 1");
}

TEST_F(SessionBookkeeping, ActivatingAnotherWindowStoresTheCurrentSessionFirst) {
  AddSession(KindCalculation);
  AddSession(KindTable);
  CalculateAndStore("Student's paired t-test");
  frmShowPar.Loaded = true;
  // Clearing the focus request shows which of the following activations sets one.
  FocusRequest.reset();

  // Activating the Calculation stores the current Table session first: it is marked Changed with
  // its test name, and the parameter form is unloaded. A Calculation leaves no focus request; a
  // Table records one with its kind and window index.
  ActivateSessionWindow(KindCalculation, 1);
  EXPECT_EQ(G.CurSession, 1);
  EXPECT_EQ(G.CurCalcForm, 1);
  EXPECT_EQ(G.SessionFlags[2].Changed, TrueFlag);
  EXPECT_EQ(G.Sessions[2].TestName, "Student's paired t-test");
  EXPECT_FALSE(frmShowPar.Loaded);
  EXPECT_FALSE(FocusRequest.has_value());

  ActivateSessionWindow(KindTable, 1);
  EXPECT_EQ(G.CurSession, 2);
  EXPECT_EQ(G.CurTableForm, 1);
  ASSERT_TRUE(FocusRequest.has_value());
  EXPECT_EQ(FocusRequest->Kind, KindTable);
  EXPECT_EQ(FocusRequest->WinIndex, 1);
}

TEST_F(SessionBookkeeping,
       ReactivatingTheCurrentWindowKeepsItsDesignUnlessCalculationWithParameters) {
  // Reactivating the current Table keeps the global design. The current Calculation, whose record
  // has LastPar above 0, is reloaded: LastPar returns to 3 and the result becomes invalid.
  AddSession(KindTable);
  G.TestName = "Student's unpaired t-test";
  ActivateSessionWindow(KindTable, 1);
  EXPECT_EQ(G.TestName, "Student's unpaired t-test");

  AddSession(KindCalculation);
  CalculateAndStore();
  G.LastPar = 5;  // changed since it was stored
  G.ResultValid = TrueFlag;
  ActivateSessionWindow(KindCalculation, 1);  // record has LastPar > 0: reloaded from it
  EXPECT_EQ(G.CurSession, 2);
  EXPECT_EQ(G.ResultValid, 0);
  EXPECT_EQ(G.LastPar, 3);
}

TEST_F(SessionBookkeeping, MonteCarloActivationRestrictsTheTestMenu) {
  // The menu is restricted while a Monte Carlo window is active, and every other activation,
  // including a new Graph, lifts the restriction.
  AddSession(KindMonteCarlo);
  ExpectTestMenuRestricted(true);
  AddSession(KindCalculation);
  ExpectTestMenuRestricted(false);

  ActivateSessionWindow(KindMonteCarlo, 1);
  ExpectTestMenuRestricted(true);
  ActivateSessionWindow(KindCalculation, 1);
  ExpectTestMenuRestricted(false);
  ActivateSessionWindow(KindMonteCarlo, 1);
  AddSession(KindGraph);
  ActivateSessionWindow(KindGraph, 1);
  ExpectTestMenuRestricted(false);
}

TEST_F(SessionBookkeeping, ClosingOneOfSeveralWindowsKeepsItsRecord) {
  AddSession(KindCalculation);
  AddSession(KindTable);
  AddSession(KindCalculation);
  frmShowPar.Loaded = true;

  // The closed session keeps its record (four entries with slot 0) and is flagged Closed. The
  // current session moves to the first open one. Window numbers are not reused, so the next
  // Calculation is session 4 with caption "Calculation 3".
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_EQ(G.Sessions.size(), 4u);
  EXPECT_EQ(G.SessionFlags[1].Closed, TrueFlag);
  EXPECT_FALSE(CalcForms[1].Loaded);
  EXPECT_FALSE(CalcForms[1].Visible);
  EXPECT_FALSE(frmShowPar.Loaded);
  EXPECT_EQ(G.CurSession, 2);  // the first open one
  EXPECT_EQ(G.CurTableForm, 1);
  EXPECT_EQ(G.LastUnloadMode, UnloadModeCloseBox);

  EXPECT_EQ(AddSession(KindCalculation), 4);
  EXPECT_EQ(CalcForms.back().Caption, "Calculation 3");
}

TEST_F(SessionBookkeeping, MonteCarloWindowUnloadsTheInterimForm) {
  AddSession(KindMonteCarlo);
  AddSession(KindCalculation);
  frmShowIntPar.Loaded = true;
  frmShowPar.Loaded = true;
  // Closing the Monte Carlo window also unloads the interim form, and session 2 becomes current.
  CloseSessionWindow(KindMonteCarlo, 1);
  EXPECT_FALSE(frmShowIntPar.Loaded);
  EXPECT_EQ(G.CurSession, 2);
}

TEST_F(SessionBookkeeping, ClosingTheLastWindowStartsAfresh) {
  AddSession(KindCalculation);
  AddSession(KindGraph);
  CloseSessionWindow(KindCalculation, 1);
  frmShowSmp.Height = 3000;
  CloseSessionWindow(KindGraph, 1);

  // Once the last window is closed, records and form lists shrink back to slot 0. The cascade is
  // reset one step before the origin, so the next window lands at 0, 0 as session 1.
  EXPECT_EQ(G.CurSession, 0);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_EQ(G.SessionFlags.size(), 1u);
  EXPECT_EQ(CalcForms.size(), 1u);
  EXPECT_EQ(GraphForms.size(), 1u);
  EXPECT_EQ(frmShowSmp.Height, 0);
  EXPECT_EQ(G.CascadeLeft, -150);
  EXPECT_EQ(G.CascadeTop, -350);

  EXPECT_EQ(AddSession(KindTable), 1);
  EXPECT_EQ(TableForms[1].Caption, "Table 1");
  EXPECT_EQ(TableForms[1].Left, 0);
  EXPECT_EQ(TableForms[1].Top, 0);
}

TEST_F(SessionBookkeeping, ChangedSessionAsksBeforeClosing) {
  AddSession(KindCalculation);
  CalculateAndStore();
  AddSession(KindTable);

  // The stored calculation counts as changed, so closing it asks. No closes without saving. The
  // text joins the caption and the question with two CRLFs, and the caption is also the title.
  platform.answers = {MsgAnswer::No};
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  ASSERT_EQ(platform.messages.size(), 1u);
  const ShownMessage& m = platform.messages[0];
  EXPECT_EQ(m.text, "Calculation 1 Has Been Changed.\r\n\r\nSave Parameter Settings?");
  EXPECT_EQ(m.buttons, MsgButtons::YesNoCancel);
  EXPECT_EQ(m.icon, MsgIcon::Exclamation);
  EXPECT_EQ(m.title, "Calculation 1");
  EXPECT_EQ(G.SessionFlags[1].Closed, TrueFlag);
}

TEST_F(SessionBookkeeping, UnchangedSessionClosesWithoutAsking) {
  AddSession(KindCalculation);
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SessionBookkeeping, YesSavesAndCloses) {
  AddSession(KindCalculation);
  CalculateAndStore();
  // Yes saves and closes; as this was the only window, no session is current afterwards.
  platform.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_EQ(G.CurSession, 0);
}

TEST_F(SessionBookkeeping, SavingAnInactiveSessionOnCloseSavesItsOwnDesign) {
  // Saving session 1 while session 2 is current writes session 1's own design and leaves session
  // 2's record unchanged.
  AddSession(KindCalculation);
  CalculateAndStore("Student's unpaired t-test");
  AddSession(KindCalculation);
  CalculateAndStore("Student's paired t-test");
  platform.answers = {MsgAnswer::Yes};

  CloseSessionWindow(KindCalculation, 1);
  EXPECT_EQ(G.Sessions[1].TestName, "Student's unpaired t-test");
  EXPECT_EQ(G.Sessions[2].TestName, "Student's paired t-test");
}

TEST_F(SessionBookkeeping, CancelOnTheQuestionLeavesEverything) {
  AddSession(KindCalculation);
  CalculateAndStore();
  AddSession(KindTable);
  const SessionRec record = G.Sessions[1];
  // Cancel leaves the record, both flags and the window exactly as they were, and the close
  // returns false.
  platform.answers = {MsgAnswer::Cancel};

  EXPECT_FALSE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(G.Sessions.size(), 3u);
  EXPECT_EQ(G.Sessions[1], record);
  EXPECT_EQ(G.SessionFlags[1].Changed, TrueFlag);
  EXPECT_EQ(G.SessionFlags[1].Closed, 0);
  EXPECT_TRUE(CalcForms[1].Loaded);
  EXPECT_TRUE(CalcForms[1].Visible);
}

TEST_F(SessionBookkeeping, BusyRefusesToCloseWithoutAMessage) {
  AddSession(KindCalculation);
  CalculateAndStore();
  G.Busy = TrueFlag;
  // The third argument is the unload mode. It is recorded in LastUnloadMode even though busy
  // refuses the close.
  EXPECT_FALSE(CloseSessionWindow(KindCalculation, 1, 1));
  EXPECT_EQ(G.LastUnloadMode, 1);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(G.SessionFlags[1].Closed, 0);
  EXPECT_TRUE(CalcForms[1].Visible);
}

TEST_F(SessionBookkeeping, MainWindowClosingLeavesTheRecordsAlone) {
  AddSession(KindCalculation);
  AddSession(KindTable);
  // When the main window is closing, the window is only hidden: it is not flagged Closed, its
  // record is kept and the current session stays 2.
  EXPECT_TRUE(CloseSessionWindow(KindTable, 1, UnloadModeMainWindowClosing));
  EXPECT_FALSE(TableForms[1].Visible);
  EXPECT_EQ(G.SessionFlags[2].Closed, 0);
  EXPECT_EQ(G.Sessions.size(), 3u);
  EXPECT_EQ(G.CurSession, 2);
}

TEST_F(SessionBookkeeping, EnableSessionWindowsSkipsClosedOnes) {
  AddSession(KindCalculation);
  AddSession(KindGraph);
  AddSession(KindMonteCarlo);
  CloseSessionWindow(KindCalculation, 1);

  // The closed Calculation window is skipped, so it keeps its Enabled state.
  EnableSessionWindows(false);
  EXPECT_FALSE(GraphForms[1].Enabled);
  EXPECT_FALSE(MonteForms[1].Enabled);
  EXPECT_TRUE(CalcForms[1].Enabled);
  EnableSessionWindows(true);
  EXPECT_TRUE(GraphForms[1].Enabled);
  EXPECT_TRUE(MonteForms[1].Enabled);
}

TEST_F(SessionBookkeeping, AnyOpenSessionAndFirstOpenSession) {
  EXPECT_EQ(AnyOpenSession(), FalseFlag);
  AddSession(KindCalculation);
  AddSession(KindTable);
  AddSession(KindGraph);
  EXPECT_EQ(AnyOpenSession(), TrueFlag);
  G.SessionFlags[1].Closed = TrueFlag;
  // Session 2 stays open because only TrueFlag marks a session closed, so it is the first open
  // one.
  G.SessionFlags[2].Closed = 1;  // only -1 counts as closed
  ActivateFirstOpenSession();
  EXPECT_EQ(G.CurSession, 2);
}

}  // namespace
