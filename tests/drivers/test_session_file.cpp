// Saving sessions to parameter-settings files and opening them as new sessions.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "drivers/SETOTHER.h"
#include "drivers/SessionFile.h"
#include "drivers/SessionFormat.h"
#include "forms/FrmShowSmp.h"
#include "forms/SessionWindows.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/DIMGLOB.h"
#include "state/SessionWindowEvents.h"
#include "state/Sessions.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"
#include "support/SessionRecords.h"

namespace fs = std::filesystem;

namespace {

// Each test gets a fresh global state from StartUp and a scratch directory; RecordingPlatform
// stands in for the user, logging every file dialog and message box and handing out the queued
// answers and file names in order, with an empty fileNames list acting as a cancelled dialog.
class SessionFileTest : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }

  // A session of the kind holding the record, marked Changed as a stored calculation is.
  static Integer SessionWith(const SessionRec& rec) {
    // AddSession gives the session its window; copying the record over it would replace that
    // window index with the stored one, so it is saved first and put back afterwards.
    const Integer session = AddSession(rec.Kind);
    const Integer winIndex = G.Sessions[session].WinIndex;
    G.Sessions[session] = rec;
    G.Sessions[session].WinIndex = winIndex;
    // Marking the session Changed makes closing its window ask whether to save, which the close
    // tests depend on.
    G.SessionFlags[session].Changed = TrueFlag;
    return session;
  }

  // The expected file contents; any encoding error is ignored here, since the records used encode
  // without one.
  static std::string Encoded(const SessionRec& rec) { return EncodeSessionRecord(rec).bytes; }

  // Counts every entry in the scratch directory, so a test can prove that a save left no extra
  // file beside the target.
  std::size_t FilesIn() const {
    return static_cast<std::size_t>(
        std::distance(fs::directory_iterator(dir.path), fs::directory_iterator{}));
  }

  RecordingPlatform platform;
  ScratchDirectory dir{"session-file"};
};

TEST_F(SessionFileTest, SaveAsProposesKindAndWindowIndexWithTheDimFilter) {
  SessionWith(UnpairedTCalculation());
  SessionRec graph = UnpairedTCalculation();
  graph.Kind = KindGraph;
  SessionWith(graph);
  SessionWith(graph);
  SaveSessionAs();
  // Only the second graph is the current session; the name it proposes is Graph2 although it is
  // the third session, because window indexes are counted per kind.
  ASSERT_EQ(platform.fileDialogs.size(), 1u);
  EXPECT_TRUE(platform.fileDialogs[0].save);
  EXPECT_EQ(platform.fileDialogs[0].proposedName, "Graph2.dim");
  EXPECT_EQ(platform.fileDialogs[0].filter, "All Files (*.*)|*.*|Vexalor Files (*.dim)|*.dim");
  // Index 2 selects the second filter pair, the *.dim entry, so the dialog opens showing only
  // parameter-settings files.
  EXPECT_EQ(platform.fileDialogs[0].filterIndex, 2);
}

TEST_F(SessionFileTest, SaveWritesTheRecordAndClearsChanged) {
  const Integer session = SessionWith(UnpairedTCalculation());
  platform.fileNames = {dir.File("Calc1.dim")};
  EXPECT_EQ(SaveSessionAs(), SaveOutcome::Saved);
  EXPECT_EQ(ReadWholeFile(dir.File("Calc1.dim")), Encoded(G.Sessions[session]));
  // A successful save clears Changed; this alone lets the following close skip its question.
  EXPECT_FALSE(IsTrue(G.SessionFlags[session].Changed));
  EXPECT_TRUE(platform.messages.empty());
  // Nothing to ask about any more: the window closes at once.
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SessionFileTest, SavingOverALongerFileReplacesItWhole) {
  const std::string target = dir.File("old.dim");
  // The old file is a full SessionRecordLength of filler and so longer than the new encoding; the
  // exact equality below proves the tail was cut off rather than left in place.
  WriteWholeFile(target, std::string(SessionRecordLength, 'x'));
  SessionWith(UnpairedTCalculation());
  std::string name = target;
  ASSERT_TRUE(WriteSessionFile(name));
  EXPECT_EQ(ReadWholeFile(target), Encoded(G.Sessions[G.CurSession]));
  EXPECT_EQ(FilesIn(), 1u);  // no file of the save is left behind
}

TEST_F(SessionFileTest, FailedSaveLeavesTheOldFileTellsWhyAndKeepsChanged) {
  const std::string target = dir.File("old.dim");
  WriteWholeFile(target, "old contents");
  SessionRec rec = UnpairedTCalculation();
  // Every title line gets 100 characters, pushing the texts well past the 1094-character room; the
  // message reports the whole total, including the record's other texts.
  rec.TitleLines.fill(std::string(100, 't'));
  const Integer session = SessionWith(rec);
  std::string name = target;
  EXPECT_FALSE(WriteSessionFile(name));
  EXPECT_EQ(ReadWholeFile(target), "old contents");
  EXPECT_TRUE(IsTrue(G.SessionFlags[session].Changed));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The file " + target +
                " could not be saved: its texts hold 1653 characters, more "
                "than the 1094 a parameter-settings file has room for.");
  EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
  // A refused save creates nothing: only the original file remains and its contents are untouched.
  EXPECT_EQ(FilesIn(), 1u);
}

TEST_F(SessionFileTest, SaveIntoAMissingFolderTellsTheSystemsReason) {
  SessionWith(UnpairedTCalculation());
  std::string name = dir.File("missing/Calc1.dim");
  EXPECT_FALSE(WriteSessionFile(name));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The file " + name + " could not be saved: No such file or directory.");
}

TEST_F(SessionFileTest, SaveOverAReadOnlyFileTellsWhyAndKeepsTheFile) {
  const std::string target = dir.File("read-only.dim");
  WriteWholeFile(target, "old contents");
  // Only read permissions are left on the file; the save must report this in its own words rather
  // than pass on the system's reason.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
  const Integer session = SessionWith(UnpairedTCalculation());
  std::string name = target;
  EXPECT_FALSE(WriteSessionFile(name));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The file " + target + " could not be saved: it is read-only.");
  EXPECT_EQ(ReadWholeFile(target), "old contents");
  EXPECT_TRUE(IsTrue(G.SessionFlags[session].Changed));
}

// A box ticked on the selection form without OK, then a calculation, stores the box beside the
// old parameter set; such a record is not saved as if it would open again.
TEST_F(SessionFileTest, ARecordTheReaderWouldRefuseIsNotSaved) {
  SessionRec rec = UnpairedTCalculation();
  // The design of this calculation builds positions 0 to 6, so LastPar 5 disagrees with it; the
  // writer checks the record as the reader would and refuses before creating the file.
  rec.LastPar = 5;
  const Integer session = SessionWith(rec);
  std::string name = dir.File("mixed.dim");
  EXPECT_FALSE(WriteSessionFile(name));
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "The file " + name +
                " could not be saved: LastPar is 5, but its design has the positions 0 to 6.");
  EXPECT_FALSE(fs::exists(name));
  EXPECT_TRUE(IsTrue(G.SessionFlags[session].Changed));
}

TEST_F(SessionFileTest, CloseQuestionYesSavesAndAFailedSaveKeepsTheWindow) {
  SessionWith(UnpairedTCalculation());
  // The first answer says Yes to the save question and the second acknowledges the error message
  // raised because the folder is missing.
  platform.answers = {MsgAnswer::Yes, MsgAnswer::OK};
  platform.fileNames = {dir.File("missing/Calc1.dim")};
  EXPECT_FALSE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_EQ(platform.messages.size(), 2u);  // the question, then why the save failed
  // A failed save keeps the window loaded, so the unsaved work is not lost; the second attempt
  // with a valid path saves and closes.
  EXPECT_TRUE(CalcForms[1].Loaded);

  platform.answers = {MsgAnswer::Yes};
  platform.fileNames = {dir.File("Calc1.dim")};
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_TRUE(fs::exists(dir.File("Calc1.dim")));
}

TEST_F(SessionFileTest, CloseQuestionYesThenCancelInTheDialogClosesUnsaved) {
  SessionWith(UnpairedTCalculation());
  // No file name is queued, so the save dialog counts as cancelled; the window still closes, and
  // nothing is written.
  platform.answers = {MsgAnswer::Yes};
  EXPECT_TRUE(CloseSessionWindow(KindCalculation, 1));
  EXPECT_EQ(platform.fileDialogs.size(), 1u);
  EXPECT_EQ(FilesIn(), 0u);
}

TEST_F(SessionFileTest, SaveBeforeCloseAndSaveAsAreTheSameCommand) {
  SessionWith(UnpairedTCalculation());
  // Both command indexes must write the same bytes, each to its own file name so that one result
  // cannot hide the other.
  for (Integer index : {FileSaveBeforeClose, FileSaveAs}) {
    const std::string name = dir.File("file" + std::to_string(index) + ".dim");
    platform.fileNames = {name};
    FileCommand(index);
    EXPECT_EQ(ReadWholeFile(name), Encoded(G.Sessions[G.CurSession])) << index;
  }
}

TEST_F(SessionFileTest, OpenAddsASessionOfTheStoredKindWithItsOwnWindow) {
  // StartUp leaves one session, so after three more calculations the opened file becomes session
  // 4.
  for (int k = 0; k < 3; ++k) AddSession(KindCalculation);
  const std::string name = dir.File("Calc1.dim");
  WriteWholeFile(name, Encoded(UnpairedTCalculation()));
  platform.fileNames = {name};
  Integer open = FileOpen;
  FileCommand(open);

  ASSERT_EQ(platform.fileDialogs.size(), 1u);
  EXPECT_FALSE(platform.fileDialogs[0].save);
  EXPECT_EQ(platform.fileDialogs[0].filterIndex, 2);
  ASSERT_EQ(G.CurSession, 4);
  const SessionRec& rec = G.Sessions[4];
  // The stored caption is kept in the record and shown as the session caption, while the new
  // window is named after its own index 4, and its stored window index is replaced by 4.
  EXPECT_EQ(rec.Caption, "Calculation 1");
  EXPECT_EQ(rec.WinIndex, 4);
  EXPECT_EQ(CalcForms[4].Caption, "Calculation 4");
  EXPECT_EQ(G.SessionCaption, "Calculation 1");
  // A freshly opened session counts as unchanged and has no valid result; its design is rebuilt
  // from the record, as LastPar and the parameter defaults reached through ParIndex show.
  EXPECT_FALSE(IsTrue(G.SessionFlags[4].Changed));
  EXPECT_FALSE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.TestName, "Student's unpaired t-test");
  EXPECT_EQ(G.LastPar, 6);
  EXPECT_EQ(G.ParDefault[G.ParIndex[3]], "0.5");
  EXPECT_EQ(G.ParDefault[G.ParIndex[5]], "20");
}

TEST_F(SessionFileTest, FileWithoutADesignIsIgnoredSilently) {
  SessionRec rec = UnpairedTCalculation();
  // LastPar 0 marks a record without a design; reading it gives NoDesign, adds no session and
  // shows no message.
  rec.LastPar = 0;
  std::string name = dir.File("empty.dim");
  WriteWholeFile(name, Encoded(rec));
  EXPECT_EQ(ReadSessionFile(name), ReadOutcome::NoDesign);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SessionFileTest, DamagedOrMissingFileIsRefusedWithAMessageAndAddsNoSession) {
  SessionRec badKind = UnpairedTCalculation();
  badKind.Kind = 9;
  const std::string good = Encoded(UnpairedTCalculation());
  struct Case {
    const char* file;
    std::string bytes;
    const char* reason;
  };
  const Case cases[] = {
      {"kind.dim", Encoded(badKind), "Kind is 9, outside 0 to 3"},
      {"short.dim", good.substr(0, good.size() - 1),
       "the file ends inside the field TableDecimals"},
      {"none.dim", "", "No such file or directory"},
  };
  for (const Case& c : cases) {
    std::string name = dir.File(c.file);
    // An empty byte string means the file is not written at all, giving the missing-file case with
    // the system's reason.
    if (!c.bytes.empty()) WriteWholeFile(name, c.bytes);
    platform.messages.clear();
    EXPECT_EQ(ReadSessionFile(name), ReadOutcome::Refused) << c.file;
    ASSERT_EQ(platform.messages.size(), 1u) << c.file;
    EXPECT_EQ(platform.messages[0].text,
              "The file " + name + " could not be opened: " + c.reason + ".");
  }
  EXPECT_EQ(G.Sessions.size(), 1u);
}

// The t test with "Degrees Of Freedom" ticked: the option appends position 7.
SessionRec TTestWithDegreesOfFreedom() {
  SessionRec rec = UnpairedTCalculation();
  rec.OptionValue[0] = 1;
  rec.LastPar = 7;
  rec.ValueText[7] = "30";
  return rec;
}

TEST_F(SessionFileTest, StoredLastParMustMatchTheListOfItsDesign) {
  // The list the design builds decides; a record that says otherwise is damaged, whichever
  // way it differs, and opening it changes nothing.
  for (const SessionRec& valid : {UnpairedTCalculation(), TTestWithDegreesOfFreedom()}) {
    std::string name = dir.File("valid.dim");
    WriteWholeFile(name, Encoded(valid));
    EXPECT_EQ(ReadSessionFile(name), ReadOutcome::Opened) << valid.LastPar;
    EXPECT_EQ(G.LastPar, valid.LastPar);
  }
  const Integer sessions = static_cast<Integer>(G.Sessions.size());
  // Snapshots of the globals, the selection form and DfOption; refusal has to happen before any of
  // them is written.
  const DimGlob before = G;
  const FrmShowSmp selectionBefore = frmShowSmp;
  const Integer dfOptionBefore = DfOption;
  platform.messages.clear();
  struct Case {
    SessionRec rec;
    Integer lastPar;
    Integer designLastPar;
  };
  // Each design is tested with a LastPar below and above its real last position, so refusal does
  // not depend on the direction of the difference.
  const Case cases[] = {
      {UnpairedTCalculation(), 5, 6},  // hides position 6, which is still calculated with
      {UnpairedTCalculation(), 7, 6},  // shows a position the design does not have
      {TTestWithDegreesOfFreedom(), 6, 7},
      {TTestWithDegreesOfFreedom(), 12, 7},
  };
  // The case is copied so that its record's LastPar can be changed before encoding.
  for (Case c : cases) {
    c.rec.LastPar = c.lastPar;
    std::string name = dir.File("tampered.dim");
    WriteWholeFile(name, Encoded(c.rec));
    platform.messages.clear();
    EXPECT_EQ(ReadSessionFile(name), ReadOutcome::Refused) << c.lastPar;
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "The file " + name + " could not be opened: LastPar is " +
                                             std::to_string(c.lastPar) +
                                             ", but its design has the positions 0 to " +
                                             std::to_string(c.designLastPar) + ".");
  }
  EXPECT_EQ(static_cast<Integer>(G.Sessions.size()), sessions);
  EXPECT_TRUE(G.Sessions == before.Sessions);
  EXPECT_EQ(G.CurSession, before.CurSession);
  EXPECT_EQ(G.LastPar, before.LastPar);
  EXPECT_EQ(G.ParIndex, before.ParIndex);
  EXPECT_EQ(G.HeadText, before.HeadText);
  EXPECT_EQ(G.ParDefault, before.ParDefault);
  EXPECT_EQ(G.OptionValue, before.OptionValue);
  EXPECT_EQ(frmShowSmp.chkCheck[0].Value, selectionBefore.chkCheck[0].Value);
  EXPECT_EQ(frmShowSmp.Height, selectionBefore.Height);
  EXPECT_EQ(DfOption, dfOptionBefore);
}

TEST_F(SessionFileTest, CancelledOpenDoesNothing) {
  // No file name is queued, so the open dialog is cancelled; nothing is added and no message
  // appears.
  Integer open = FileOpen;
  FileCommand(open);
  EXPECT_EQ(platform.fileDialogs.size(), 1u);
  EXPECT_EQ(G.Sessions.size(), 1u);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
