// The graph format dialog: filled from the globals, refusals that store nothing, and OK that
// stores, redraws and stays open.
#include <gtest/gtest.h>

#include <memory>

#include "drivers/SETOTHER.h"
#include "forms/FrmEditGraph.h"
#include "forms/SessionWindows.h"
#include "graphs/EditGraph.h"
#include "output/TableWindows.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"
#include "support/RecordingSurface.h"

namespace {

// Each test starts from reset globals and a fresh dialog, with one new graph session shown in
// window 1 and a three-curve series drawn onto a recording picture. The dialog is then opened on
// that graph.
class EditGraphDialog : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    frmEditGraph = FrmEditGraph();
    Integer newGraph = FileNewGraph;
    FileCommand(newGraph);
    G.TitleLines = {"Student's unpaired t-test. 2-sided.", "Sd=1"};
    G.XValues = {0, 10, 20, 30};
    G.ZValues = {0, 0.5f};
    G.YValues = {{0, 0}, {0, 0.2f}, {0, 0.5f}, {0, 0.9f}};
    G.XAxis = {"Sample Size 1", " 10", " 30", " 10"};
    G.YAxis = {"Power", " 0", " 1", " .1"};
    G.ZAxisLabel = "Effect";
    // 600 by 400 pixels, given in twips at 15 to the pixel.
    GraphForms[1].picPlot.Width = 600 * 15;
    GraphForms[1].picPlot.Height = 400 * 15;
    GraphForms[1].picPlot.Picture = picture;
    // The platform's font list must be set before EditGraph, which fills the font box from it.
    recorder.fonts = {"Arial", "Courier New"};
    EditGraph();
  }

  static FrmEditGraph& Dialog() { return frmEditGraph; }
  // Boxes 1 to 3 hold min, max and tick, the same positions as G.XAxis[1] to [3].
  static void TypeX(const std::string& min, const std::string& max, const std::string& tick) {
    Dialog().txtXAxisValue[1].Text = min;
    Dialog().txtXAxisValue[2].Text = max;
    Dialog().txtXAxisValue[3].Text = tick;
  }
  // Every complete drawing draws its frame as one box, so the box count is the number of drawings.
  int Drawings() const { return static_cast<int>(picture->Of(DrawnOp::Kind::Box).size()); }

  RecordingPlatform recorder;
  std::shared_ptr<RecordingSurface> picture = std::make_shared<RecordingSurface>(7, 14);
};

TEST_F(EditGraphDialog, ShowsTheGraphsSettingsModally) {
  const FrmEditGraph& d = Dialog();
  ASSERT_EQ(recorder.modalForms.size(), 1u);
  EXPECT_EQ(recorder.modalForms[0], &frmEditGraph);
  EXPECT_EQ(d.Caption, "Edit Graph");
  EXPECT_EQ(d.HelpContextID, 1032);
  EXPECT_EQ(d.Left, (recorder.ScreenWidth() - d.Width) / 2);
  EXPECT_EQ(d.txtTitle.Text, "Student's unpaired t-test. 2-sided.\r\nSd=1\r\n");
  EXPECT_EQ(d.txtXAxisLabel.Text, "Sample Size 1");
  EXPECT_EQ(d.txtXAxisValue[1].Text, "10");  // without the leading blank
  EXPECT_EQ(d.txtYAxisValue[3].Text, ".1");
  EXPECT_EQ(d.txtZaxisLabel.Text, "Effect");
  EXPECT_EQ(d.cmbFonts.Items, recorder.fonts);
  EXPECT_EQ(d.cmbFonts.Text, G.OutFontName);
  ASSERT_EQ(d.cmbSize.Items.size(), 23u);
  EXPECT_EQ(d.cmbSize.Items.front(), "6");
  EXPECT_EQ(d.cmbSize.Items.back(), "28");
  EXPECT_EQ(d.chkBold.Value, G.OutFontBold);
}

// The x axis values typed in the dialog and the exact message OK must show for them.
struct Refusal {
  const char* min;
  const char* max;
  const char* tick;
  const char* message;
};

class EditGraphRefusals : public EditGraphDialog, public ::testing::WithParamInterface<Refusal> {};

// The title and font size are changed too, to show that a refused OK stores none of the dialog,
// not even fields that are valid; the size stays at its start-up "9".
TEST_P(EditGraphRefusals, StoreNothingAndDrawNothing) {
  const Refusal& r = GetParam();
  const auto axisBefore = G.XAxis;
  const auto titleBefore = G.TitleLines;
  Dialog().txtTitle.Text = "Changed";
  Dialog().cmbSize.Text = "14";
  TypeX(r.min, r.max, r.tick);
  frmEditGraph_cmdOK_Click();
  ASSERT_EQ(recorder.messages.size(), 1u);
  EXPECT_EQ(recorder.messages[0].text, r.message);
  EXPECT_EQ(recorder.messages[0].title, "Can't Calculate");
  EXPECT_EQ(G.XAxis, axisBefore);
  EXPECT_EQ(G.TitleLines, titleBefore);
  EXPECT_EQ(G.OutFontSize, "9");
  EXPECT_EQ(Drawings(), 0);
  EXPECT_TRUE(Dialog().Visible);
}

// Empty or blank boxes, min above max, a zero tick also typed with a comma, and ticks giving more
// than 200 intervals: 1 / 0.004 is 250, and 1E30 / 1 far more.
INSTANTIATE_TEST_SUITE_P(
    BadAxisValues, EditGraphRefusals,
    ::testing::Values(
        Refusal{"", "30", "10", "A Value Is Missing"},
        Refusal{"10", "  ", "10", "A Value Is Missing"},
        Refusal{"5", "1", "1", "Error In Relation: Min = 5 > Max = 1"},
        Refusal{"10", "30", "0", "0  Is Not Allowed"},
        Refusal{"10", "30", "0,0", "0,0  Is Not Allowed"},
        Refusal{"0", "1", "0.004",
                "Min = 0,  Max = 1  and  Tick = 0.004  Results In Too Many Intervals   "
                "(Maximum Number =  200)"},
        Refusal{"0", "1E30", "1",
                "Min = 0,  Max = 1E30  and  Tick = 1  Results In Too Many Intervals   "
                "(Maximum Number =  200)"}));

TEST_F(EditGraphDialog, OkStoresEverythingRedrawsAndStaysOpen) {
  Dialog().txtTitle.Text = "One title";
  Dialog().cmbFonts.Text = "Courier New";
  Dialog().cmbSize.Text = "12";
  Dialog().chkBold.Value = 0;
  Dialog().txtXAxisLabel.Text = "  n per group";
  TypeX("0", "1", "0,005");  // exactly 200 intervals, typed with a comma
  Dialog().txtZaxisLabel.Text = " Difference";
  G.ResultValid = FalseFlag;  // typing in the boxes cleared it
  frmEditGraph_cmdOK_Click();
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(G.TitleLines, std::vector<std::string>{"One title"});
  EXPECT_EQ(G.OutFontName, "Courier New");
  EXPECT_EQ(G.OutFontSize, "12");
  EXPECT_EQ(G.OutFontBold, 0);
  EXPECT_EQ(G.XAxis[0], "n per group");
  EXPECT_EQ(G.ZAxisLabel, "Difference");
  // A successful OK marks the result valid again.
  EXPECT_TRUE(IsTrue(G.ResultValid));
  EXPECT_EQ(Drawings(), 1);
  // Drawn in the new font, and the drawn ranges stored back with points.
  const auto texts = picture->Of(DrawnOp::Kind::Text);
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().fontName, "Courier New");
  EXPECT_EQ(texts.front().fontPoints, 12);
  // The stored tick takes the stored form with a leading blank and a point, so "0,005" becomes "
  // .005".
  EXPECT_EQ(G.XAxis[3], " .005");
  EXPECT_TRUE(Dialog().Visible);

  // The dialog stays open, so each further OK draws the graph again.
  frmEditGraph_cmdOK_Click();
  EXPECT_EQ(Drawings(), 2);
  frmEditGraph_cmdCancel_Click();
  EXPECT_FALSE(Dialog().Visible);
}

// Min above max is allowed when the tick is negative; the values are stored with their leading
// blanks.
TEST_F(EditGraphDialog, AReversedRangeWithANegativeTickIsAccepted) {
  TypeX("30", "10", "-10");
  frmEditGraph_cmdOK_Click();
  EXPECT_TRUE(recorder.messages.empty());
  EXPECT_EQ(Drawings(), 1);
  EXPECT_EQ(G.XAxis[1], " 30");
  EXPECT_EQ(G.XAxis[2], " 10");
}

TEST_F(EditGraphDialog, CancelStoresNothing) {
  Dialog().txtTitle.Text = "Changed";
  TypeX("1", "2", "1");
  frmEditGraph_cmdCancel_Click();
  EXPECT_FALSE(Dialog().Visible);
  EXPECT_EQ(G.TitleLines.size(), 2u);
  EXPECT_EQ(G.XAxis[1], " 10");
  EXPECT_EQ(Drawings(), 0);
}

TEST_F(EditGraphDialog, TypingInAnAxisBoxChecksTheCharactersAndClearsTheResult) {
  G.ResultValid = TrueFlag;
  Dialog().txtYAxisValue[2].Text = "1a";
  frmEditGraph_txtYAxisValue_Change(2);
  // The character that is not allowed is removed and reported once.
  EXPECT_EQ(Dialog().txtYAxisValue[2].Text, "1");
  ASSERT_EQ(recorder.messages.size(), 1u);
  // A change whose text is acceptable still clears the valid result.
  frmEditGraph_txtYAxisValue_Change(2);
  EXPECT_FALSE(IsTrue(G.ResultValid));
}

// Titles are split at CRLF: a trailing CRLF adds no empty line, an empty box gives one empty line,
// and of 20 lines only the first 16 are kept. The table dialog is used, as StoreTitleLines works
// on it as well.
TEST(StoreTitleLines, OneLinePerLineOfTheBoxAtMostSixteen) {
  StartUp();
  FrmEditTable d;
  const struct {
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"a\r\nb\r\nc", {"a", "b", "c"}},
      {"a\r\n\r\nc\r\n", {"a", "", "c"}},
      {"", {""}},
  };
  for (const auto& c : cases) {
    d.txtTitle.Text = c.text;
    StoreTitleLines(d);
    EXPECT_EQ(G.TitleLines, c.lines) << c.text;
  }
  d.txtTitle.Text.clear();
  for (int i = 0; i < 20; ++i) d.txtTitle.Text += "line" + std::to_string(i) + "\r\n";
  StoreTitleLines(d);
  ASSERT_EQ(G.TitleLines.size(), 16u);
  EXPECT_EQ(G.TitleLines.back(), "line15");
}

}  // namespace
