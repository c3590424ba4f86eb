// The table's clipboard text and its drawing, laid out by measured widths.
#include <algorithm>
#include <cmath>

#include "TableFixture.h"
#include "output/DIMGNRL.h"
#include "support/RecordingSurface.h"

namespace {

long CountOf(const std::string& text, char c) { return std::count(text.begin(), text.end(), c); }

std::string LeadingBlanks(const std::string& text) {
  return text.substr(0, text.find_first_not_of(' '));
}

}  // namespace

TEST(PadToWidth, PadsByModeUntilAsWideAsTheReference) {
  CharacterSurface s;
  const struct {
    const char* reference;
    const char* text;
    const char* pad;
    PadMode mode;
    const char* expected;
  } cases[] = {
      {"abcd", "ab", " ", PadMode::AppendEnd, "ab  "},
      {"abcd", "ab", " ", PadMode::PrependStart, "  ab"},
      {"abcde", "ab", " ", PadMode::BothSides, "  ab  "},
      {"ab", "abcd", " ", PadMode::AppendEnd, "abcd "},   // already wider: one pad
      {"ab", "abcd", " ", PadMode::BothSides, " abcd "},  // two in the centred mode
      {"Title", "", "-", PadMode::AppendEnd, "-----"},    // a rule of dashes
      {"abc", "a", "", PadMode::AppendEnd, "a"},          // a pad without width ends it
  };
  for (const auto& c : cases)
    EXPECT_EQ(PadToWidth(s, c.reference, c.text, c.pad, c.mode), c.expected)
        << c.reference << "|" << c.text;
}

namespace {

// Proportional widths that do not add up: a run of blanks is narrower than its blanks, as with
// kerning, so a count estimated from one blank's width is off and must be corrected.
class KernedSurface : public CharacterSurface {
 public:
  double TextWidth(const std::string& text) const override {
    double w = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
      w += text[i] == ' ' ? (i > 0 && text[i - 1] == ' ' ? 0.7 : 1.0) : 1.3;
    return w;
  }
};

// One pad at a time, measuring the whole text after each: the plain definition.
std::string PadOneByOne(const Surface& s, const std::string& reference, std::string text,
                        PadMode mode) {
  do {
    if (mode != PadMode::PrependStart) text += " ";
    if (mode != PadMode::AppendEnd) text = " " + text;
  } while (s.TextWidth(text) < s.TextWidth(reference));
  return text;
}

}  // namespace

TEST(PadToWidth, TakesTheFewestPadsThatReachTheReferenceOnProportionalWidths) {
  KernedSurface s;
  for (const PadMode mode : {PadMode::AppendEnd, PadMode::PrependStart, PadMode::BothSides})
    for (const char* text : {"", "x", "Power", "a  b"})
      for (std::size_t length : {0, 1, 5, 17, 40, 333}) {
        const std::string reference(length, 'W');
        EXPECT_EQ(PadToWidth(s, reference, text, " ", mode), PadOneByOne(s, reference, text, mode))
            << int(mode) << " '" << text << "' " << length;
      }
}

TEST(PadColumn, PadsToTheWidestOnProportionalWidths) {
  KernedSurface s;
  std::vector<std::string> texts{"ab", std::string(200, 'W'), "", "x y"};
  PadColumn(s, texts, " ");
  const long widest = std::lround(s.TextWidth(texts[1]));
  for (const std::string& t : texts) {
    EXPECT_GE(std::lround(s.TextWidth(t)), widest) << t.size();
    // One blank fewer would not do.
    if (t != texts[1]) {
      EXPECT_LT(std::lround(s.TextWidth(t.substr(0, t.size() - 1))), widest);
    }
  }
}

TEST(PadColumn, PadsEveryElementToTheWidest) {
  CharacterSurface s;
  std::vector<std::string> texts{"Power:", "Significance Level:", ""};
  PadColumn(s, texts, " ");
  for (const std::string& t : texts) EXPECT_EQ(t.size(), 19u);
  EXPECT_EQ(texts[1], "Significance Level:");
}

TEST_F(TableLayout, NineZValuesInFourColumnsMakeBlocksOfFourFourAndOne) {
  Fill(2, 9);
  G.TableColumns = 4;
  const std::vector<std::string> lines = Lines(TableOutputText(surface));
  std::vector<long> columnsPerBlock;
  for (std::size_t k = 0; k + 1 < lines.size(); ++k)
    if (lines[k].find("Significance Level") != std::string::npos &&
        lines[k].find('\t') != std::string::npos)
      columnsPerBlock.push_back(CountOf(lines[k + 1], '\t'));
  EXPECT_EQ(columnsPerBlock, (std::vector<long>{4, 4, 1}));
  // The first block's z line holds z 1 to 4, the last one z 9 alone.
  const std::string text = TableOutputText(surface);
  EXPECT_NE(text.find("0.09"), std::string::npos);

  surface.Clear();
  PrintTableOutput(surface);
  // Height: 2 title lines + 3 blocks of (2 rows + 8) + 2 x 2.5 between blocks.
  EXPECT_EQ(surface.ScaleHeight(), 2 + 3 * 10 + 5);
}

TEST_F(TableLayout, TheTextStartsAndEndsWithLineBreaksAndAlignsByTabs) {
  Fill(2, 2);
  G.TitleLines = {"Design", "Power"};
  const std::string text = TableOutputText(surface);
  EXPECT_EQ(text.substr(0, 2), "\r\n");
  EXPECT_EQ(text.substr(text.size() - 4), "\r\n\r\n");
  const std::vector<std::string> lines = Lines(text);
  // Empty line, two title lines, empty line, header, z line, empty line, the rows.
  EXPECT_EQ(lines[4].substr(0, 13), "Sample Size 1");
  EXPECT_EQ(CountOf(lines[5], '\t'), 2);
  EXPECT_TRUE(lines[6].empty());
  EXPECT_NE(lines[7].find("10"), std::string::npos);
  EXPECT_NE(lines[7].find("\t      0.11 "), std::string::npos);
  EXPECT_NE(lines[8].find("\t      0.22 "), std::string::npos);
}

TEST_F(TableLayout, NoValueCellsShowADash) {
  Fill(2, 2);
  G.YValues[2][1] = 99999.0f;
  const std::vector<std::string> lines = Lines(TableOutputText(surface));
  EXPECT_NE(lines[8].find("\t         - "), std::string::npos);
}

TEST_F(TableLayout, AutomaticDecimalsFollowTheSpacingOfTheValues) {
  Fill(2, 2);  // cells 0.11 to 0.22 over 4 cells: spacing 0.0275, three decimals
  G.TableDecimals = -1;
  const std::string text = TableOutputText(surface);
  EXPECT_EQ(G.TableDecimals, 3);
  EXPECT_NE(text.find("0.110 "), std::string::npos);
}

TEST_F(TableLayout, AShortTitleIsCentredOverTheTableAtTheLeftEdge) {
  Fill(2, 2);
  G.TitleLines = {"T"};
  const std::vector<std::string> lines = Lines(TableOutputText(surface));
  const std::string header = lines[3];
  EXPECT_EQ(header.substr(0, 13), "Sample Size 1");  // no indent
  const std::size_t blanks = LeadingBlanks(lines[1]).size();
  EXPECT_EQ(lines[1].size(), 2 * blanks + 1);
  // Centred in the width of the table's reference row.
  EXPECT_GE(static_cast<double>(lines[1].size()), surface.TextWidth(header) - 2);
}

TEST_F(TableLayout, ATableUnderAWiderTitleIsIndentedToItsMiddle) {
  Fill(2, 1);
  G.TitleLines = {std::string(80, 'W')};
  const std::vector<std::string> lines = Lines(TableOutputText(surface));
  EXPECT_EQ(lines[1], std::string(1, ' ') + std::string(80, 'W') + " ");
  const std::string indent = LeadingBlanks(lines[3]);
  EXPECT_GT(indent.size(), 20u);
  for (std::size_t k = 3; k < lines.size(); ++k)
    if (!lines[k].empty()) {
      EXPECT_EQ(lines[k].substr(0, indent.size()), indent) << k;
    }

  surface.Clear();
  PrintTableOutput(surface);
  const std::vector<std::string> drawn = surface.Lines();
  // Title at the left, the table's x label indented by half the difference of the widths.
  EXPECT_EQ(drawn[0].substr(1, 80), std::string(80, 'W'));
  const std::string xHeader = drawn[2];
  EXPECT_GT(xHeader.find("Sample Size 1"), 20u);
}

TEST_F(TableLayout, TheDrawingRulesBlocksAndPlacesCellsInColumns) {
  Fill(3, 5);
  G.TableColumns = 3;
  G.TitleLines = {"Design", "Power"};
  RecordingSurface s;
  PrintTableOutput(s);
  const std::vector<DrawnOp> rules = s.Of(DrawnOp::Kind::Line);
  ASSERT_EQ(rules.size(), 8u);  // four per block
  const double W = s.width;
  // The first rule spans the width half a line below the two title lines.
  EXPECT_EQ(rules[0].x1, 0);
  EXPECT_EQ(rules[0].x2, W);
  EXPECT_EQ(rules[0].y1, 2.5);
  // Rows from 8.5 (each rule moved the position half a line down), a blank line, then the
  // closing rule where the position stands, without the half-line offset.
  EXPECT_EQ(rules[3].y1, 8.5 + 3 + 1);
  EXPECT_EQ(rules[4].y1, 12.5 + 3 + 0.5);
  // Cells stand one cell width apart from the x column.
  const double xw = std::string("Sample Size 1").size() + 5;
  const double cw = std::string("######0.00 ").size();
  std::vector<double> cellLefts;
  for (const DrawnOp& op : s.Of(DrawnOp::Kind::Text))
    if (op.text.find("0.11") != std::string::npos || op.text.find("0.12") != std::string::npos ||
        op.text.find("0.13") != std::string::npos)
      cellLefts.push_back(op.x1);
  EXPECT_EQ(cellLefts, (std::vector<double>{xw, xw + cw, xw + 2 * cw}));
}

TEST_F(TableLayout, TitleLinesAreCentredInTheGivenWidth) {
  G.TitleLines = {"abcd", "abc"};
  RecordingSurface s;
  PrintTitleLines(s, 11);
  const std::vector<DrawnOp> texts = s.Of(DrawnOp::Kind::Text);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].x1, 5 - 2);
  EXPECT_EQ(texts[1].x1, 5 - 1);
  EXPECT_EQ(texts[1].y1, 1);
}

TEST_F(TableLayout, TheOutputFontAndPrinterLineWidths) {
  G.OutFontName = "Arial";
  G.OutFontSize = "12";
  const struct {
    bool printer;
    Integer bold;
    int lineWidth;
  } cases[] = {{false, 1, 1}, {true, 0, 2}, {true, 1, 4}};
  for (const auto& c : cases) {
    G.OutFontBold = c.bold;
    RecordingSurface s(1, 1, c.printer);
    ApplyOutputFont(s);
    s.Line(0, 0, 1, 0, PaletteColour(0));
    const DrawnOp line = s.Of(DrawnOp::Kind::Line)[0];
    EXPECT_EQ(line.lineWidth, c.lineWidth);
    EXPECT_EQ(line.fontName, "Arial");
    EXPECT_EQ(line.fontPoints, 12);
    EXPECT_EQ(line.fontBold, c.bold != 0);
  }
}

TEST_F(TableLayout, NothingToLayOutWithoutASeries) {
  G.ResultValid = FalseFlag;
  G.LastPar = 0;
  EXPECT_EQ(TableOutputText(surface), "");
  PrintTableOutput(surface);
  EXPECT_EQ(surface.Text(), "");
}
