// The output of a Monte Carlo Simulation: its title lines and its drawing.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "drivers/MonteCarloFixture.h"
#include "forms/FrmOutput.h"
#include "output/DIMPRINTCOPY.h"
#include "output/MonteCarloOutput.h"
#include "output/OutputWindow.h"
#include "platform/CharacterSurface.h"

namespace {

// The Drawn helper builds the title lines, loads the output form and prints onto a character
// surface, then returns what was printed as text lines.
class MonteCarloOutput : public MonteCarloTest {
 protected:
  // The drawing on a character surface, as lines of text.
  static std::vector<std::string> Drawn() {
    MonteCarloTitleLines();
    frmOutput_Load();
    CharacterSurface surface;
    PrintMonteCarloOutput(surface);
    return surface.Lines();
  }
  // The helper finds the first line at or after from that contains start anywhere in it. When
  // there is none it returns lines.size(), so later bounds assertions fail cleanly instead of
  // indexing past the end.
  static std::size_t LineOf(const std::vector<std::string>& lines, const std::string& start,
                            std::size_t from = 0) {
    for (std::size_t i = from; i < lines.size(); ++i)
      if (lines[i].find(start) != std::string::npos) return i;
    return lines.size();
  }
};

// The first title line is lblHead1's caption, and -1 adds one empty line. Otherwise
// OutputLineCount is the last row index, so 4 names P0 to P4, three per line separated by four
// blanks. Names lose their & and values lose their leading blanks.
TEST_F(MonteCarloOutput, TitleLinesHoldThreeCommonValuesEach) {
  ChooseTest(TestUnpairedT, 0);
  Window().lblHead1.Caption = "the design";
  struct Case {
    int count;
    std::vector<std::string> lines;
  };
  const std::vector<Case> cases = {
      {-1, {"the design", ""}},
      {2, {"the design", "P0=v0    P1=v1    P2=v2"}},
      {4, {"the design", "P0=v0    P1=v1    P2=v2", "P3=v3    P4=v4"}},
      // Beyond the form's eleven rows there is nothing more to name.
      {20,
       {"the design", "P0=v0    P1=v1    P2=v2", "P3=v3    P4=v4    P5=v5",
        "P6=v6    P7=v7    P8=v8", "P9=v9    P10=v10"}},
  };
  // Captions with & and values with leading blanks let the test see both being stripped.
  for (int i = 0; i < IntParCommonRows; ++i) {
    Form().lblParName[i].Caption = "&P" + std::to_string(i);
    Form().txtParValue[i].Text = "  v" + std::to_string(i);
  }
  for (const Case& c : cases) {
    G.OutputLineCount = static_cast<Integer>(c.count);
    MonteCarloTitleLines();
    EXPECT_EQ(G.TitleLines, c.lines) << c.count;
  }
}

// Each interim analysis adds a numbered row. "Final Analysis" always appears, and "Over-All" only
// when there are interim rows. Each row carries the matching lblSignEstimate caption.
TEST_F(MonteCarloOutput, DrawingHasOneResultsRowPerAnalysisAndTheOverallRow) {
  struct Case {
    int interim;
    std::vector<std::string> rows;
  };
  for (const Case& c :
       {Case{0, {"Final Analysis"}}, Case{2, {"1", "2", "Final Analysis", "Over-All"}}}) {
    // SetUp is called again so that each case starts from a fresh fixture state.
    SetUp();
    ChooseTest(TestUnpairedT, c.interim);
    Run(200);
    const std::vector<std::string> lines = Drawn();
    const std::size_t header = LineOf(lines, "Analysis No");
    // The sub-headers are underlined (rules stand half a line below their text line); the rows
    // follow, then the closing rule.
    const std::size_t underline = LineOf(lines, "---", header);
    ASSERT_LT(underline + c.rows.size() + 2, lines.size());
    for (std::size_t r = 0; r < c.rows.size(); ++r) {
      const std::string& row = lines[underline + 1 + r];
      EXPECT_EQ(row.rfind(c.rows[r], 0), 0u) << row;
      EXPECT_NE(row.find(Window().lblSignEstimate[r].Caption), std::string::npos) << row;
    }
    // An empty line follows the last row, and after it comes a rule made only of dashes.
    EXPECT_EQ(lines[underline + c.rows.size() + 1], "");
    EXPECT_EQ(lines[underline + c.rows.size() + 2].find_first_not_of('-'), std::string::npos);
    // The heading caption is the first non-blank text on the first line, and "Results of" appears
    // above the table header.
    EXPECT_EQ(lines[0].find(Window().lblHead1.Caption), lines[0].find_first_not_of(' '));
    EXPECT_LT(LineOf(lines, "Results of"), header);
  }
}

}  // namespace
