// Copying and printing: the rich text, the Calculation's text and drawing, the commands by
// session kind and the printer's set-up.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "drivers/SETOTHER.h"
#include "forms/FrmOutput.h"
#include "forms/SessionWindows.h"
#include "output/ClipboardPrint.h"
#include "output/DIMPRINTCOPY.h"
#include "output/OutputWindow.h"
#include "platform/CharacterSurface.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"
#include "support/RecordingSurface.h"

namespace {

// The RTF gives the size in half points (9 becomes \fs18, 12 becomes \fs24) and writes \b only
// when bold. Each CRLF becomes \par.
TEST(MakeRtf, WrapsTheTextInTheOutputFont) {
  struct Case {
    std::string name, size;
    Integer bold;
    std::string text, rtf;
  };
  const std::vector<Case> cases = {
      {"Arial", "9", 1, "\r\na\r\n",
       "{\\rtf0\\ansi{\\fonttbl\\f1\\fnil Arial;}{\\stylesheet {\\s0 "
       "Normal;}}{\\s0\\f1\\fs18\\b\\par a\\par \\par}}"},
      {"Arial", "12", 0, "\r\nx\ty\r\n",
       "{\\rtf0\\ansi{\\fonttbl\\f1\\fnil Arial;}{\\stylesheet {\\s0 Normal;}}{\\s0\\f1\\fs24\\par "
       "x\ty\\par \\par}}"},
      // Group and control characters of a typed title are escaped; beyond ASCII, the code page's
      // byte.
      {"Times New Roman", "10", 0, "\r\n{a\\b} \xC3\xA9\r\n",
       "{\\rtf0\\ansi{\\fonttbl\\f1\\fnil Times New Roman;}{\\stylesheet {\\s0 "
       "Normal;}}{\\s0\\f1\\fs20"
       "\\par \\{a\\\\b\\} \\'e9\\par \\par}}"},
  };
  for (const Case& c : cases) {
    // Each case starts the program afresh, so one case's font settings cannot leak into the next.
    StartUp();
    G.OutFontName = c.name;
    G.OutFontSize = c.size;
    G.OutFontBold = c.bold;
    EXPECT_EQ(MakeRtf(c.text), c.rtf) << c.text;
  }
}

// A Calculation window filled by hand: labels, values and the design line.
class CalcOutput : public ::testing::Test {
 protected:
  // Each test begins with a freshly started program and one new Calculation session, which is
  // CalcForms[1].
  void SetUp() override {
    StartUp();
    Integer newCalculation = FileNewCalculation;
    FileCommand(newCalculation);
  }

  // G.LastPar is the last index, so three positions give 2. Setting Changed is what makes the
  // commands treat the session as having output to copy.
  static void Fill(const std::vector<std::pair<std::string, std::string>>& positions,
                   const std::string& heading = "Design line") {
    FrmCalc& w = CalcForms[1];
    G.LastPar = static_cast<Integer>(positions.size() - 1);
    for (std::size_t i = 0; i < positions.size(); ++i) {
      w.cmdParLabel[i].Caption = positions[i].first;
      w.txtParValue[i].Text = positions[i].second;
    }
    w.lblHead1.Caption = heading;
    G.HeadText = heading;
    G.TitleLines = {heading};
    G.SessionFlags[G.CurSession].Changed = TrueFlag;
  }

  RecordingPlatform platform;
};

TEST_F(CalcOutput, TextStandsTwoParametersToALine) {
  // Three parameters fill one full row of two pairs; N then stands alone on the second row.
  Fill({{"&Alpha", "0.05"}, {"Po&wer", "0.8"}, {"&N", "64"}});
  CharacterSurface surface;
  // Labels padded to one width, then with their values to one width; the title centred over
  // the first row.
  EXPECT_EQ(CalcOutputText(surface),
            "\r\n      Design line      \r\n\r\n"
            "Alpha:\t0.05\tPower:\t0.8 \r\n"
            "N:    \t64  \r\n");
  // This title is wider than the row, so it gets one blank on each side instead of the row's
  // width. The expected text shows an empty line after a single full row.
  Fill({{"&Alpha", "0.05"}, {"Po&wer", "0.8"}}, "A design line much wider than the first row");
  EXPECT_EQ(CalcOutputText(surface),
            "\r\n A design line much wider than the first row \r\n\r\n"
            "Alpha:\t0.05\tPower:\t0.8 \r\n\r\n");
}

TEST_F(CalcOutput, DrawingCentresOnThePrinterPageBetweenTwoRules) {
  Fill({{"&Alpha", "0.05"}, {"Po&wer", "0.8"}, {"&N", "64"}});
  RecordingSurface printer(1, 1, true);
  printer.width = 1000;
  printer.height = 2000;
  PrintCalcOutput(printer);
  // Lw = 7 ("Alpha: "), Vw = 4, nine blanks between the columns: W = 14 + 8 + 9 = 31.
  const double W = 31;
  const std::vector<DrawnOp> scales = printer.Of(DrawnOp::Kind::UserScale);
  ASSERT_EQ(scales.size(), 1u);
  // The user scale's left edge of -(1000 - 31) / 2 = -484.5 centres the 31 units of drawing on the
  // 1000-unit page.
  EXPECT_EQ(scales[0].x1, -(1000 - W) / 2);
  struct Placed {
    std::string text;
    double x, y;
  };
  // The title's x of 10 is (31 - 11) / 2 for the 11 characters of "Design line". The second pair
  // starts at 7 + 4 + 9 = 20, and its value at 20 + 7 = 27.
  const std::vector<Placed> expected = {
      {"Design line", 10, 0}, {"Alpha: ", 0, 2.5}, {"0.05", 7, 2.5}, {"Power: ", 20, 2.5},
      {"0.8", 27, 2.5},       {"N: ", 0, 3.5},     {"64", 7, 3.5}};
  std::vector<Placed> texts;
  for (const DrawnOp& op : printer.Of(DrawnOp::Kind::Text))
    if (!op.text.empty()) texts.push_back({op.text, op.x1, op.y1});
  ASSERT_EQ(texts.size(), expected.size());
  for (std::size_t i = 0; i < texts.size(); ++i) {
    EXPECT_EQ(texts[i].text, expected[i].text);
    EXPECT_EQ(texts[i].x, expected[i].x) << texts[i].text;
    EXPECT_EQ(texts[i].y, expected[i].y) << texts[i].text;
  }
  const std::vector<DrawnOp> rules = printer.Of(DrawnOp::Kind::Line);
  ASSERT_EQ(rules.size(), 2u);
  for (const DrawnOp& rule : rules) {
    EXPECT_EQ(rule.x1, 0);
    EXPECT_EQ(rule.x2, W);
    EXPECT_EQ(rule.y1, rule.y2);
  }
  EXPECT_EQ(rules[0].y1, 1.5);  // half a line below the title
  EXPECT_EQ(rules[1].y1, 5);    // half a line below the line after the last, unfinished one
}

TEST_F(CalcOutput, DrawingOnTheWindowGrowsThePictureAndItsScrollRanges) {
  frmOutput_Load();
  Fill({{"&Alpha", "0.05"}, {"Po&wer", "0.8"}, {"&N", "64"}});
  RecordingSurface picture(10, 20);
  PrintCalcOutput(picture);
  // W = 310 pixels, height (0 + 1 + 5) lines of 20.
  EXPECT_EQ(picture.width, 310);
  EXPECT_EQ(picture.height, 120);
  // Both scroll maxima are the negated picture size, -310 and -120.
  EXPECT_EQ(frmOutput.HScroll1.Max, -310);
  EXPECT_EQ(frmOutput.VScroll1.Max, -120);
  // The window draws in its own scale; only the printer page gets a user scale.
  EXPECT_TRUE(picture.Of(DrawnOp::Kind::UserScale).empty());
}

// The commands: what each kind copies or prints, and when nothing happens.
class Commands : public CalcOutput {
 protected:
  void Calculated() { Fill({{"&Alpha", "0.05"}, {"Po&wer", "0.8"}, {"&N", "64"}}); }
  // Nothing happened when there is no modal form, no clipboard clear, no print dialog and no
  // message.
  bool NothingHappened() const {
    return platform.modalForms.empty() && platform.clipboardClears == 0 &&
           platform.printDialogs == 0 && platform.messages.empty();
  }
};

TEST_F(Commands, CopyOfACalculationGoesThroughTheOutputWindow) {
  Calculated();
  G.TitleLines = {"an old title"};
  EditCopy();
  ASSERT_EQ(platform.modalForms.size(), 1u);
  EXPECT_EQ(platform.modalForms[0], &frmOutput);
  EXPECT_TRUE(frmOutput.cmdCopyOutput.Visible);
  EXPECT_FALSE(frmOutput.cmdPrintOutput.Visible);
  // Copy shows the output window modally with only the copy button, under help context 1011. It
  // also replaces the old title with the design line.
  EXPECT_EQ(frmOutput.HelpContextID, 1011);
  EXPECT_EQ(G.TitleLines, std::vector<std::string>{"Design line"});

  cmdCopyOutput_Click();
  CharacterSurface surface;
  const std::string text = CalcOutputText(surface);
  // The clipboard gets the same text twice, once as plain text and once wrapped by MakeRtf.
  EXPECT_EQ(platform.clipboardRtf, MakeRtf(text));
  EXPECT_EQ(platform.clipboardPlain, text);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Calculation 1 has been Copied to the Clipboard");
  EXPECT_EQ(platform.messages[0].title, "Copy");
  EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_FALSE(frmOutput.Loaded);
}

TEST_F(Commands, NothingToCopyOrABusyRunDoesNothing) {
  struct Case {
    const char* what;
    bool calculated;
    bool changed;
    bool busy;
  };
  for (const Case c :
       {Case{"no design", false, true, false},
        Case{"saved, not calculated again", true, false, false}, Case{"busy", true, true, true}}) {
    // SetUp is run again for each case, but the platform is a member and keeps what it recorded,
    // so the modal forms from SetUp are cleared.
    SetUp();
    platform.modalForms.clear();
    if (c.calculated) Calculated();
    // Without Changed, a copy has nothing to offer even if values were filled in, which is the
    // "saved" case.
    G.SessionFlags[G.CurSession].Changed = ToFlag(c.changed);
    G.Busy = ToFlag(c.busy);
    EditCopy();
    EXPECT_TRUE(NothingHappened()) << c.what;
  }
}

TEST_F(Commands, ASavedCalculationCanStillBePrinted) {
  Calculated();
  // Changed is false, which blocks Copy, yet Print still opens the output window with only its
  // print button.
  G.SessionFlags[G.CurSession].Changed = FalseFlag;
  Integer print = FilePrint;
  FileCommand(print);
  ASSERT_EQ(platform.modalForms.size(), 1u);
  EXPECT_TRUE(frmOutput.cmdPrintOutput.Visible);
  EXPECT_FALSE(frmOutput.cmdCopyOutput.Visible);
  cmdPrintOutput_Click();
  EXPECT_FALSE(frmOutput.Loaded);
  ASSERT_NE(platform.printerPage, nullptr);
  // The printed page was ended exactly once and has text on it.
  EXPECT_EQ(platform.documentsEnded, 1);
  EXPECT_FALSE(platform.printerPage->Of(DrawnOp::Kind::Text).empty());
}

TEST_F(Commands, ACancelledPrintDialogPrintsNothingAndSaysNothing) {
  Calculated();
  // Cancelling the print dialog started from the output window ends no document and leaves
  // AbortFlag false; SetupPrinter alone sets it, as the last test shows.
  platform.printerCancels = true;
  Integer print = FilePrint;
  FileCommand(print);
  cmdPrintOutput_Click();
  EXPECT_EQ(platform.printDialogs, 1);
  EXPECT_EQ(platform.documentsEnded, 0);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_FALSE(IsTrue(G.AbortFlag));
}

TEST_F(Commands, PrintWithoutASessionOrWithNothingDrawnDoesNothing) {
  struct Case {
    const char* what;
    Integer kind;
  };
  for (const Case c : {Case{"Calculation without a design", FileNewCalculation},
                       Case{"empty Table", FileNewTable}, Case{"Graph not drawn", FileNewGraph},
                       Case{"Monte Carlo without a design", FileNewMonteCarlo}}) {
    StartUp();
    platform.modalForms.clear();
    Integer print = FilePrint;
    // Print is tried once before any session exists, then again along with Copy after an empty
    // session of the given kind is opened.
    FileCommand(print);  // no session yet
    Integer kind = c.kind;
    FileCommand(kind);
    FileCommand(print);
    EditCopy();
    EXPECT_TRUE(NothingHappened()) << c.what;
  }
}

TEST(SetupPrinter, MovesTheOriginFivePercentInwardsAndAppliesTheFont) {
  StartUp();
  RecordingPlatform platform;
  G.OutFontBold = 1;
  Surface* printer = SetupPrinter();
  ASSERT_NE(printer, nullptr);
  // On the recording printer's 1000 by 2000 page, five percent is 50 across and 100 down, so the
  // origin moves to -50, -100 while the scale size stays 1000 by 2000.
  EXPECT_EQ(printer->ScaleLeft(), -50);
  EXPECT_EQ(printer->ScaleTop(), -100);
  EXPECT_EQ(printer->ScaleWidth(), 1000);
  EXPECT_EQ(printer->ScaleHeight(), 2000);
  printer->Line(0, 0, 1, 0, Rgb{});
  // Each drawing operation carries the line width of 4 and the output font's name.
  EXPECT_EQ(platform.printerPage->ops.back().lineWidth, 4);
  EXPECT_EQ(platform.printerPage->ops.back().fontName, G.OutFontName);

  platform.printerCancels = true;
  // A cancelled dialog gives no printer and sets AbortFlag.
  EXPECT_EQ(SetupPrinter(), nullptr);
  EXPECT_TRUE(IsTrue(G.AbortFlag));
}

}  // namespace
