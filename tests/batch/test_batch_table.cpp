// vexalor-batch on Table and Graph files: the series recalculated as opening the file does,
// changed as the parameter form would change it, printed as the table's clipboard text.
#include <functional>

#include "BatchFixture.h"
#include "state/DIMGLOB.h"

namespace {

// Tells whether part occurs anywhere in text; an empty part always counts as present, because find
// of an empty string returns 0.
bool Has(const std::string& text, const std::string& part) {
  return text.find(part) != std::string::npos;
}

// With no options, the batch run prints a blank first line, then three head lines (test, what is a
// function of what, the fixed parameters), then the table whose header names both series.
TEST_F(BatchTest, ATableFilePrintsItsRecalculatedTable) {
  const BatchResult r = Run({FileWith(UnpairedTTable())});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  const std::vector<std::string> lines = Lines(r.out);
  ASSERT_GE(lines.size(), 14u);
  EXPECT_EQ(lines[0], "");
  EXPECT_TRUE(Has(lines[1], "Student's unpaired t-test. 2-sided."));
  EXPECT_TRUE(Has(lines[2], "Power as a function of Sample Size 1 and H1: Mean 2 - Mean 1."));
  EXPECT_TRUE(Has(lines[3], "Standard Deviation=1"));
  EXPECT_TRUE(Has(r.out, "Sample Size 1 \t  H1: Mean 2 - Mean 1"));
  // The cell of n = 20 and a difference of 0.5 is the power the Calculation gives (0.33775),
  // with the automatic three decimals.
  std::string row20;
  // Finds the row whose label is 20: the first non-space character must be where "20 " starts, so
  // a row labelled " 120 " is skipped (first non-space at 1, "20 " at 2); the last such line wins.
  for (const std::string& line : lines)
    if (!line.empty() && line.find_first_not_of(' ') == line.find("20 ")) row20 = line;
  EXPECT_TRUE(Has(row20, "\t     0.338  \t")) << row20;
  // The printed text uses bare newlines only, even though it is the table's clipboard text.
  EXPECT_FALSE(Has(r.out, "\r"));
}

// Moves sample size 1 to y and the power to x over 0.8..0.9 in steps of 0.05, sets two z-values
// and a new standard deviation, then writes the changed session to out.
TEST_F(BatchTest, OptionsChangeTheSeriesAsTheParameterFormDoesAndWriteIt) {
  const std::string out = dir.File("n.dim");
  const BatchResult r =
      Run({"--y", "Sample Size 1", "--x", "Power", "--x-range", "0.8 0.9 0.05", "--z-values",
           "0,5 1", "--set", "Standard Deviation=2", "--write", out, FileWith(UnpairedTTable())});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Has(r.out, "Sample Size 1 as a function of Power and H1: Mean 2 - Mean 1."));
  EXPECT_TRUE(Has(r.out, "Standard Deviation=2"));
  // y took sample size 1 from x, so x had to go elsewhere; choosing the power for x then put
  // sample size 1's old role (x) ... and the power's row swap: every position keeps one role.
  const BatchResult again = Run({out});
  EXPECT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.out, r.out);
}

// Each refused series exits with 3, prints nothing on stdout and gives one "message: " line on
// stderr; an empty expected message checks only that shape.
TEST_F(BatchTest, ARefusedSeriesExitsWith3AndTheMessage) {
  const struct {
    std::vector<std::string> args;
    const char* message;
  } cases[] = {
      {{"--x-range", "10 50 0"}, "Xstep must be # 0"},
      {{"--x-range", "0 100 1"}, "Maximum number of steps is 100"},
      {{"--x-range", "50 10 10"}, "Xmin must be < Xmax if Xstep > 0"},
      {{"--set", "Standard Deviation=-1"}, ""},
      {{"--y", "Sample Size 1", "--x", "Power", "--x-range", "0.01 0.03 0.01"},
       "Can't Be Calculated For Any x-value"},
      {{"--z-values", " "}, "At least one z-value is needed"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(FileWith(UnpairedTTable()));
    const BatchResult r = Run(args);
    EXPECT_EQ(r.status, 3) << c.message;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err.rfind("message: ", 0), 0u) << r.err;
    EXPECT_EQ(Lines(r.err).size(), 1u) << r.err;
    if (*c.message) {
      EXPECT_EQ(r.err, std::string("message: ") + c.message + "\n");
    }
  }
}

// Wrong labels, parameters that are not fixed, and options meant for the other kind of file are
// usage errors: exit 2, nothing on stdout, and a stderr text containing the given phrase.
TEST_F(BatchTest, TableOptionsWithWrongLabelsOrKindsExitWith2) {
  const std::string table = FileWith(UnpairedTTable(), "t.dim");
  const std::string calculation = FileWith(UnpairedTCalculation(), "c.dim");
  const struct {
    std::vector<std::string> args;
    const char* says;
  } cases[] = {
      {{"--y", "Alpha", table}, "no parameter labelled \"Alpha\""},
      {{"--set", "Power=0.9", table}, "\"Power\" is not a fixed parameter of the series (fixed: "},
      {{"--solve", "Power", table}, "--solve is for Calculation files"},
      {{"--x-range", "1 2 1", calculation}, "are for Table and Graph files"},
  };
  for (const auto& c : cases) {
    const BatchResult r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.says;
    EXPECT_EQ(r.out, "");
    EXPECT_TRUE(Has(r.err, c.says)) << r.err;
  }
}

// A Graph file is printed as a table without the "as a function of" head line, and the n = 20 cell
// still shows 0.338 although TableDecimals is 0.
TEST_F(BatchTest, AGraphFilePrintsItsSeriesAsATable) {
  SessionRec graph = UnpairedTTable();
  graph.Kind = KindGraph;
  graph.Caption = "Graph 1";
  graph.TableDecimals = 0;
  const BatchResult r = Run({FileWith(graph)});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_FALSE(Has(r.out, "as a function of"));
  EXPECT_TRUE(Has(r.out, "0.338"));
}

// Range texts read from the file get the same checks as the options; an Xmin of -5 fails on the
// lower bound of sample size 1 rather than on the range.
TEST_F(BatchTest, DamagedRangeTextsInAFileGiveTheCheckMessage) {
  const struct {
    std::function<void(SessionRec&)> damage;
    const char* message;
  } cases[] = {
      {[](SessionRec& r) { r.Xstep = "0,0"; }, "Xstep must be # 0"},
      {[](SessionRec& r) { r.Xmax = "99999"; }, "Maximum number of steps is 100"},
      {[](SessionRec& r) { r.Xmin = "-5"; }, "Sample Size 1 has to be greater than or equal to 3."},
      {[](SessionRec& r) { r.Zvalues = ""; }, "At least one z-value is needed"},
  };
  for (const auto& c : cases) {
    SessionRec rec = UnpairedTTable();
    c.damage(rec);
    const BatchResult r = Run({FileWith(rec)});
    EXPECT_EQ(r.status, 3) << c.message;
    EXPECT_EQ(r.err, std::string("message: ") + c.message + "\n");
  }
}

}  // namespace
