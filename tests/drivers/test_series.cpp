// Table and graph series: the parameter form's roles, the x steps and z values, the solved
// cells, refusals and Cancel.
#include <algorithm>
#include <cmath>
#include <set>

#include "SeriesFixture.h"
#include "drivers/DIMCALC.h"
#include "drivers/SessionFile.h"
#include "drivers/SessionFormat.h"
#include "output/DIMGNRL.h"
#include "output/TableWindows.h"
#include "platform/CharacterSurface.h"
#include "state/Sessions.h"
#include "support/SessionRecords.h"

namespace {

// The series vectors keep their values from index 1 on (five x values give size 6), so Tail
// returns just the values.
std::vector<Single> Tail(const std::vector<Single>& values) {
  return {values.begin() + 1, values.end()};
}

// Returns the table picture's text, or empty when the picture is not a CharacterSurface, so no
// drawing compares equal to an empty one.
std::string PictureText() {
  auto* picture = dynamic_cast<CharacterSurface*>(TableForms[1].PicTable.Picture.get());
  return picture == nullptr ? "" : picture->Text();
}

}  // namespace

TEST_F(SeriesSession, LaysTheFormOutForTheDesign) {
  EXPECT_TRUE(Form().Loaded);
  EXPECT_EQ(Form().cbYXZPar[0].Items.size(), 7u);
  EXPECT_EQ(Form().cbYXZPar[1].Items[Size1], "Sample Size 1");
  EXPECT_EQ(Form().Caption, "Table 1. " + G.HeadText);
  // The form loses 360 for each of the six unused rows: 6350 - 360 * 6 = 4190.
  EXPECT_EQ(Form().Height, 6350 - 360 * (12 - 6));
  // y, x and z in the lists; the other four positions in rows 0 to 3, the rest hidden.
  EXPECT_EQ(Form().cbYXZPar[0].ListIndex, G.CalcPar);
  EXPECT_EQ(Form().cbYXZPar[1].ListIndex, G.XPar);
  EXPECT_EQ(Form().cbYXZPar[2].ListIndex, G.ZPar);
  EXPECT_TRUE(Form().txtParValue[3].Visible);
  EXPECT_FALSE(Form().txtParValue[4].Visible);
  // Among the first seven entries of ShownParIndex each position appears once, so no parameter
  // holds two roles or none.
  std::set<Integer> roles(G.ShownParIndex.begin(), G.ShownParIndex.begin() + 7);
  EXPECT_EQ(roles, (std::set<Integer>{0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Form().txtXminValue.Text, G.ParXmin[G.ParIndex[G.XPar]]);
  EXPECT_FALSE(Form().txtHide.Visible);
}

TEST_F(SeriesSession, StepCountsAndRangeRefusals) {
  struct Case {
    const char *from, *to, *step;
    std::vector<Single> xs;  // expected x values, empty when refused
    const char* message;     // refusal message
  };
  // 0 to 100 by 1 gives 101 values and is refused, while 3 to 102 below gives 100 and passes; 10
  // to 20 by 3 stops at 19, the last value not past Xmax; equal ends give one value whatever the
  // step's sign; an empty step counts as 0.
  const Case cases[] = {
      {"10", "50", "10", {10, 20, 30, 40, 50}, ""},
      {"20", "20", "5", {20}, ""},
      {"20", "20", "-5", {20}, ""},
      {"50", "10", "-10", {50, 40, 30, 20, 10}, ""},
      {"10", "20", "3", {10, 13, 16, 19}, ""},
      {"0", "100", "1", {}, "Maximum number of steps is 100"},
      {"50", "10", "10", {}, "Xmin must be < Xmax if Xstep > 0"},
      {"10", "50", "-10", {}, "Xmin must be > Xmax if Xstep < 0"},
      {"10", "50", "0", {}, "Xstep must be # 0"},
      {"10", "50", "", {}, "Xstep must be # 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.from) + " " + c.to + " " + c.step);
    platform.messages.clear();
    PowerOverSampleSize(c.from, c.to, c.step, "0.5 0.8");
    ClickOK();
    if (c.xs.empty()) {
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, c.message);
      EXPECT_EQ(platform.messages[0].title, "");
      EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
      EXPECT_FALSE(IsTrue(G.ResultValid));
      EXPECT_FALSE(IsTrue(G.AbortFlag));  // cleared by the OK button
    } else {
      EXPECT_TRUE(platform.messages.empty());
      EXPECT_EQ(Tail(G.XValues), c.xs);
      EXPECT_TRUE(IsTrue(G.ResultValid));
    }
  }
}

// Tenths typed with commas still give exactly five values, 0.1 to 0.5.
TEST_F(SeriesSession, TenthsStepFiveTimesAndAHundredStepsAreAccepted) {
  Choose(0, Size1);
  Choose(1, H1);
  Choose(2, Power);
  Range("0,1", "0,5", "0,1");
  Type(Form().txtZValue, "0.8 0.9");
  ClickOK();
  ASSERT_EQ(G.XValues.size(), 6u);
  EXPECT_FLOAT_EQ(G.XValues[1], 0.1f);
  EXPECT_FLOAT_EQ(G.XValues[5], 0.5f);
  // The range texts are stored as typed, and the x parameter's default becomes the first x value.
  EXPECT_EQ(G.ParXmin[G.ParIndex[H1]], "0,1");  // the texts as typed
  EXPECT_EQ(G.ParDefault[G.ParIndex[H1]], Str(0.1f));

  // 3 to 102 by 1 is exactly 100 values, the most allowed.
  PowerOverSampleSize("3", "102", "1", "0.5");
  ClickOK();
  EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
  EXPECT_EQ(G.XValues.size(), 101u);
}

TEST_F(SeriesSession, ZValuesAreReadLikeTypedNumbers) {
  // Commas and extra spaces in the z box are read as for any typed number.
  PowerOverSampleSize("10", "50", "10", "0,5  0,8 ");
  ClickOK();
  EXPECT_EQ(Tail(G.ZValues), (std::vector<Single>{0.5f, 0.8f}));
  EXPECT_EQ(G.ParZValues[G.ParIndex[H1]], "0,5  0,8 ");
  // The z parameter's default becomes the first z value.
  EXPECT_EQ(G.ParDefault[G.ParIndex[H1]], Str(0.5f));
  // YValues has a row for each x value plus slot 0 (5 + 1 = 6), and each row one entry for each z
  // value plus slot 0 (2 + 1 = 3).
  ASSERT_EQ(G.YValues.size(), 6u);
  EXPECT_EQ(G.YValues[1].size(), 3u);
}

// Blanks alone give no z values, which is refused with one message.
TEST_F(SeriesSession, EmptyZValuesAreRefused) {
  PowerOverSampleSize("10", "50", "10", "   ");
  ClickOK();
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_FALSE(IsTrue(G.ResultValid));
}

TEST_F(SeriesSession, ChoosingAPositionThatHoldsAnotherRoleSwapsTheTwo) {
  Choose(0, Power);
  Choose(1, Size1);
  Choose(2, H1);
  Range("10", "50", "10");
  // x takes z's position: the old x becomes z, and the z list and box follow.
  Choose(1, H1);
  EXPECT_EQ(G.XPar, H1);
  EXPECT_EQ(G.ZPar, Size1);
  EXPECT_EQ(Form().cbYXZPar[2].ListIndex, Size1);
  EXPECT_EQ(Form().txtZValue.Text, G.ParZValues[G.ParIndex[Size1]]);
  EXPECT_EQ(Form().txtXminValue.Text, G.ParXmin[G.ParIndex[H1]]);
  // y takes a fixed parameter: its row now shows the old y.
  const int row = RowOf(Sd);
  ASSERT_GE(row, 0);
  Choose(0, Sd);
  EXPECT_EQ(G.CalcPar, Sd);
  EXPECT_EQ(G.ShownParIndex[row + 3], Power);
  EXPECT_EQ(Form().lblParLabel[row].Caption, "&Power");
  EXPECT_EQ(Form().txtParValue[row].Text, G.ParDefault[G.ParIndex[Power]]);
  // A new y resets the table decimals to -1.
  EXPECT_EQ(G.TableDecimals, -1);
  // After both swaps the seven positions are still distinct.
  std::set<Integer> roles(G.ShownParIndex.begin(), G.ShownParIndex.begin() + 7);
  EXPECT_EQ(roles.size(), 7u);
}

TEST_F(SeriesSession, CellsWithoutARootHoldTheNoValueMark) {
  // A power below the significance level needs no sample size.
  Choose(0, Size1);
  Choose(1, Power);
  Choose(2, H1);
  // x values 0.01, 0.41 and 0.81; z values 0.5 and 1.
  Range("0.01", "0.81", "0.4");
  Type(Form().txtZValue, "0.5 1");
  ClickOK();
  ASSERT_TRUE(IsTrue(G.ResultValid))
      << (platform.messages.empty() ? "" : platform.messages[0].text);
  // Power 0.01 at H1 0.5 gives no root, so that cell holds the mark 99999; at power 0.81 both
  // cells solve, and the larger effect, 1, needs the smaller size.
  EXPECT_EQ(G.YValues[1][1], 99999.0f);
  EXPECT_LT(G.YValues[3][1], 99999.0f);
  EXPECT_LT(G.YValues[3][2], G.YValues[3][1]);
  // YMax ignores the mark and equals the largest solved cell.
  EXPECT_EQ(G.YMax, G.YValues[3][1]);
}

TEST_F(SeriesSession, NoSolvableCellOrOneValueOnlyIsRefused) {
  // No cell: every power below the significance level. One value: a single cell.
  const struct {
    const char *from, *to, *step, *z;
  } cases[] = {{"0.01", "0.03", "0.01", "0.5 1"}, {"0.8", "0.8", "1", "0.5"}};
  for (const auto& c : cases) {
    platform.messages.clear();
    Choose(0, Size1);
    Choose(1, Power);
    Choose(2, H1);
    Range(c.from, c.to, c.step);
    Type(Form().txtZValue, c.z);
    ClickOK();
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Can't Be Calculated For Any x-value");
    EXPECT_FALSE(IsTrue(G.ResultValid));
    // After the refusal nothing is offered for editing.
    EXPECT_FALSE(TableForms[1].cmdEditTable.Visible);
  }
}

TEST_F(SeriesSession, ARootWithTheIntegerPart66666IsNoValue) {
  // With a standard deviation of 0.3 the sample size per group passes 66666 within this range
  // of effects, about three steps per unit.
  Choose(0, Size1);
  Choose(1, H1);
  Choose(2, Power);
  Type(Form().txtZValue, "0.8");
  // 0.004602 to 0.004606 by 0.0000001 gives 41 x values.
  Range("0.004602", "0.004606", "0.0000001");
  ClickOK();
  ASSERT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.YValues[23][1], 99999.0f);  // 66666.98
  EXPECT_NEAR(G.YValues[22][1], 66669.9, 0.1);
  // Every root with the integer part 66666 becomes the mark, yet not every cell does: at least one
  // is marked and at least one keeps its value.
  int marked = 0;
  for (std::size_t i = 1; i < G.XValues.size(); ++i) {
    const Single y = G.YValues[i][1];
    EXPECT_NE(std::floor(y), 66666.0f);
    if (y == 99999.0f) ++marked;
  }
  EXPECT_GE(marked, 1);
  EXPECT_LT(marked, static_cast<int>(G.XValues.size()) - 1);
}

TEST_F(SeriesSession, TitleLinesNameTheRolesAndTheFixedValues) {
  PowerOverSampleSize("10", "50", "10", "0.5 0.8");
  Type(Form().txtParValue[RowOf(Sd)], "1");
  ClickOK();
  // The head text, the role line, then the fixed values over two lines.
  ASSERT_EQ(G.TitleLines.size(), 4u);
  EXPECT_EQ(G.TitleLines[0], G.HeadText);
  EXPECT_EQ(G.TitleLines[1], "Power as a function of Sample Size 1 and H1: Mean 2 - Mean 1.");
  // The rows in their order after the swaps: H1 gave its row to the significance level, sample
  // size 1 its row to H0.
  EXPECT_EQ(G.TitleLines[2],
            "Significance Level=.05    Standard Deviation=1    H0: Mean 2 - Mean 1=0");
  EXPECT_EQ(G.TitleLines[3], "Sample Size 2 / Sample Size 1=1");
}

TEST_F(SeriesSession, AGraphTitleHasNoRoleLineAndSetsTheAxisTexts) {
  Open(KindGraph);
  PowerOverSampleSize("10", "50", "10", "0.5 0.8");
  // The step typed as 10,0 is read as 10.
  Type(Form().txtXstepValue, "10,0");
  ClickOK();
  // A graph has no role line, so three title lines remain.
  EXPECT_EQ(G.TitleLines.size(), 3u);
  // The typed x range (its comma read as a point) and an automatic y axis, as the first drawing
  // of the graph stored them.
  EXPECT_EQ(G.XAxis, (std::array<std::string, 4>{"Sample Size 1", " 10", " 50", " 10"}));
  EXPECT_EQ(G.YAxis, (std::array<std::string, 4>{"Power", " 0", " 1", " .1"}));
  EXPECT_EQ(G.ZAxisLabel, "H1: Mean 2 - Mean 1");
  EXPECT_EQ(GraphForms[1].HelpContextID, 1031);
}

TEST_F(SeriesSession, ASolvedTableIsDrawnStoredAndTheWindowShown) {
  PowerOverSampleSize("10", "50", "10", "0.5 0.8");
  ClickOK();
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_TRUE(TableForms[1].cmdEditTable.Visible);
  EXPECT_EQ(TableForms[1].HelpContextID, 1021);
  EXPECT_NE(PictureText().find("Sample Size 1"), std::string::npos);
  EXPECT_EQ(G.Sessions[1].Xmin, "10");
  EXPECT_EQ(G.Sessions[1].Zvalues, "0.5 0.8");
  EXPECT_EQ(G.Sessions[1].CalcPar, Power);
  EXPECT_TRUE(IsTrue(G.SessionFlags[1].Changed));
  // The table matches single calculations of the same cells.
  G.ParValues[Size1] = 30;
  G.ParValues[H1] = 0.8;
  const CalcParRoot single = SolveCalcPar();
  EXPECT_FLOAT_EQ(G.YValues[3][2], static_cast<Single>(single.root));
}

// The picture, the series and the stored session from a solved table are kept and compared after
// each refused OK.
TEST_F(SeriesSession, ARefusalLeavesTheSessionAsItWas) {
  PowerOverSampleSize("10", "50", "10", "0.5 0.8");
  ClickOK();
  const std::string picture = PictureText();
  const std::vector<Single> xs = G.XValues;
  const auto ys = G.YValues;
  const SessionRec stored = G.Sessions[1];
  // Each refusal: a zero step, a value the family check refuses, too many steps.
  const struct {
    const char* box;
    const char* text;
  } edits[] = {{"step", "0"}, {"sd", "-1"}, {"max", "1010"}};
  for (const auto& e : edits) {
    SCOPED_TRACE(e.box);
    PowerOverSampleSize("10", "50", "10", "0.5 0.8");
    Type(Form().txtParValue[RowOf(Sd)], "1");
    // The edit names which box gets the text: the step, Xmax or the Sd row.
    TextBox& box = std::string(e.box) == "step"  ? Form().txtXstepValue
                   : std::string(e.box) == "max" ? Form().txtXmaxValue
                                                 : Form().txtParValue[RowOf(Sd)];
    Type(box, e.text);
    platform.messages.clear();
    ClickOK();
    EXPECT_EQ(platform.messages.size(), 1u);
    EXPECT_FALSE(IsTrue(G.ResultValid));
    // The typed text stays in its box for correcting.
    EXPECT_EQ(box.Text, e.text);
    EXPECT_EQ(PictureText(), picture);
    EXPECT_EQ(G.XValues, xs);
    EXPECT_EQ(G.YValues, ys);
    EXPECT_EQ(G.Sessions[1], stored);
  }
}

namespace {

// A timer that runs a second per reading and a user who clicks Cancel once the button offers it.
class CancellingPlatform : public RecordingPlatform {
 public:
  // Each reading advances by tick, so at one second per reading the run looks slow enough to show
  // progress and yield; at 0.001 it never does.
  double Timer() override { return seconds += tick; }
  void DoEvents() override {
    ++events;
    // These flags are sticky: each records whether its state was seen at any yield.
    sawCancel = sawCancel || frmShowPar.cmdOK.Caption == "Cancel";
    busyWhileShown = busyWhileShown || IsTrue(G.Busy);
    listsLocked = listsLocked || !frmShowPar.cbYXZPar[0].Enabled;
    // At the third yield the OK button, by then captioned Cancel, is clicked.
    if (events == clickAt) frmShowPar_cmdOK_Click();
  }
  double seconds = 0;
  double tick = 1.0;
  int events = 0;
  int clickAt = 3;
  bool sawCancel = false;
  bool busyWhileShown = false;
  bool listsLocked = false;
};

}  // namespace

// A finished table is taken first so Cancel can be shown to leave it untouched.
TEST_F(SeriesSession, CancelStopsAfterTheCurrentCellWithNothingDrawnOrLost) {
  PowerOverSampleSize("10", "50", "10", "0.5 0.8");
  ClickOK();
  const std::string picture = PictureText();
  const std::vector<Single> xs = G.XValues;

  CancellingPlatform slow;
  // 10 to 90 by 2 with three z values is 41 times 3, or 123 cells, far more than the three yields
  // before Cancel.
  PowerOverSampleSize("10", "90", "2", "0.3 0.5 0.8");
  ClickOK();
  EXPECT_TRUE(slow.sawCancel);
  EXPECT_TRUE(slow.busyWhileShown);
  EXPECT_TRUE(slow.listsLocked);
  EXPECT_TRUE(Form().pgrProgress.Max >= 1);
  EXPECT_EQ(slow.events, 3);  // no cell after the one in which Cancel came
  EXPECT_FALSE(IsTrue(G.ResultValid));
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  EXPECT_FALSE(IsTrue(G.Busy));
  EXPECT_EQ(Form().cmdOK.Caption, "OK");
  EXPECT_FALSE(Form().pgrProgress.Visible);
  EXPECT_TRUE(Form().cbYXZPar[0].Enabled);
  EXPECT_TRUE(TableForms[1].Enabled);
  EXPECT_EQ(PictureText(), picture);
  EXPECT_EQ(G.XValues, xs);
  EXPECT_EQ(Form().txtXstepValue.Text, "2");
  EXPECT_TRUE(slow.messages.empty());
}

// At a thousandth of a second per reading nothing yields, so the click never comes and the run
// finishes.
TEST_F(SeriesSession, AQuickRunNeitherShowsProgressNorYields) {
  CancellingPlatform fast;
  fast.tick = 0.001;
  PowerOverSampleSize("10", "90", "2", "0.3 0.5 0.8");
  ClickOK();
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(fast.events, 0);
  EXPECT_FALSE(fast.sawCancel);
}

// The help context is taken from the test index, the number of samples and the tails for a test,
// and from the distribution, list and procedure for other designs.
TEST_F(SeriesSession, HelpContextOfTheDesign) {
  G.TestSelected = TrueFlag;
  G.TestIndex = 1;
  G.NoOfSamples = 2;
  G.NoOfTails = 1;
  DesignHelpContext();
  EXPECT_EQ(G.HelpContext, 12100.0f);
  G.TestSelected = FalseFlag;
  G.DistIndex = 3;
  G.ParListIndex = 2;
  G.Procedure = 2;
  DesignHelpContext();
  EXPECT_EQ(G.HelpContext, 32132.0f);
}

namespace {

// Each test writes one session record into a scratch directory and opens it through
// ReadSessionFile.
class OpeningATableFile : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  // Encodes rec and writes its bytes to table.dim, returning the path.
  std::string Saved(const SessionRec& rec) {
    const std::string path = dir.File("table.dim");
    WriteWholeFile(path, EncodeSessionRecord(rec).bytes);
    return path;
  }
  RecordingPlatform platform;
  ScratchDirectory dir{"series"};
};

}  // namespace

// Opening recalculates the table from the stored ranges and draws it without any message.
TEST_F(OpeningATableFile, RecalculatesAndShowsTheTable) {
  std::string file = Saved(UnpairedTTable());
  EXPECT_EQ(ReadSessionFile(file), ReadOutcome::Opened);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(G.XValues.size(), 6u);
  EXPECT_TRUE(TableForms[1].cmdEditTable.Visible);
  EXPECT_NE(PictureText().find("0.338"), std::string::npos);
  EXPECT_EQ(frmShowPar.txtXmaxValue.Text, "50");
  // Opening does not count as a change to the session.
  EXPECT_FALSE(IsTrue(G.SessionFlags[1].Changed));
}

// A zero step stored in the file still opens, but with the range check's message, no result and no
// table to edit.
TEST_F(OpeningATableFile, DamagedRangeTextsOpenWithTheCheckMessageAndNothingDrawn) {
  SessionRec rec = UnpairedTTable();
  rec.Xstep = "0";
  std::string file = Saved(rec);
  EXPECT_EQ(ReadSessionFile(file), ReadOutcome::Opened);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Xstep must be # 0");
  EXPECT_FALSE(IsTrue(G.ResultValid));
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  EXPECT_FALSE(TableForms[1].cmdEditTable.Visible);
  EXPECT_EQ(frmShowPar.txtXstepValue.Text, "0");  // kept for the user to correct
}
