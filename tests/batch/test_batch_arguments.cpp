// What vexalor-batch does before any calculation: help, the catalogue, wrong arguments and
// files it cannot calculate.
#include <charconv>
#include <functional>

#include "BatchFixture.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

// Each listed piece must appear somewhere in the help text; their order is not checked. Help exits
// with 0 and writes nothing to stderr.
TEST_F(BatchTest, HelpExplainsEveryOptionAndTheExitStatuses) {
  const BatchResult r = Run({"--help"});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  for (const char* part :
       {"--set \"LABEL=VALUE\"", "--solve \"LABEL\"", "--write OUT.dim", "--list-parameters",
        "message: ", "Exit status", "--y, --x, --z LABEL", "--x-range \"MIN MAX STEP\"",
        "--z-values \"V1 V2 ...\"", "--plot OUT.png|OUT.svg|OUT.pdf", "--plot-size WxH",
        "--simulations N", "--seed S", "--plan \"A1; A2; ...\""})
    EXPECT_NE(r.out.find(part), std::string::npos) << part;
}

// Each wrong command line exits with 2, writes nothing to stdout and writes exactly one line to
// stderr: "vexalor-batch: " and the error, then " (try --help)".
TEST_F(BatchTest, WrongArgumentsAreExplainedOnOneLineWithStatus2) {
  struct Case {
    std::vector<std::string> args;
    const char* error;
  };
  // --list-parameters is refused with any other argument, even with no file, as the last cases
  // show.
  const std::vector<Case> cases{
      {{}, "no file given"},
      {{"--bogus", "a.dim"}, "unknown option --bogus"},
      {{"--set", "Power", "a.dim"}, "--set needs LABEL=VALUE, not \"Power\""},
      {{"a.dim", "--solve"}, "--solve needs a value"},
      {{"--solve", "Power", "--solve", "Alpha", "a.dim"}, "--solve is given twice"},
      {{"--write", "x.dim", "--write", "y.dim", "a.dim"}, "--write is given twice"},
      {{"a.dim", "b.dim"}, "more than one file given (a.dim, b.dim)"},
      {{"--list-parameters", "a.dim"}, "--list-parameters takes no other arguments"},
      {{"--x-range", "1 2", "a.dim"},
       "--x-range needs three numbers \"MIN MAX STEP\", not \"1 2\""},
      {{"--y", "Power", "--y", "Alpha", "a.dim"}, "--y is given twice"},
      {{"a.dim", "--z-values"}, "--z-values needs a value"},
      {{"--list-parameters", "--z", "Power"}, "--list-parameters takes no other arguments"},
      {{"--plot", "g.gif", "a.dim"},
       "--plot needs a file name ending in .png, .svg or .pdf, not \"g.gif\""},
      {{"--plot", "g.png", "--plot", "h.png", "a.dim"}, "--plot is given twice"},
      {{"--plot-size", "100x100", "a.dim"}, "--plot-size needs --plot"},
      {{"--plot", "g.png", "--list-parameters"}, "--list-parameters takes no other arguments"},
  };
  for (const Case& c : cases) {
    const BatchResult r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.error;
    EXPECT_EQ(r.out, "") << c.error;
    EXPECT_EQ(r.err, std::string("vexalor-batch: ") + c.error + " (try --help)\n");
  }
  // Refused sizes: no x, a zero width, a negative height, no numbers, a width above 20000, three
  // parts and a leading space.
  for (const char* size : {"100", "0x10", "10x-5", "axb", "100000x10", "10x10x10", " 10x10"}) {
    const std::string error =
        std::string("--plot-size needs WIDTHxHEIGHT in pixels (1 to 20000), not \"") + size + "\"";
    const BatchResult r = Run({"--plot", "g.svg", "--plot-size", size, "a.dim"});
    EXPECT_EQ(r.status, 2) << size;
    EXPECT_EQ(r.err, "vexalor-batch: " + error + " (try --help)\n");
  }
}

TEST_F(BatchTest, ListParametersPrintsTheWholeCatalogueWithExactLimits) {
  const BatchResult r = Run({"--list-parameters"});
  EXPECT_EQ(r.status, 0);
  const std::vector<std::string> lines = Lines(r.out);
  // The catalogue has 226 entries, one line each, every line with 9 tab-separated fields.
  ASSERT_EQ(lines.size(), 226u);
  // StartUp fills G, so the printed fields can be compared with the program's own tables.
  StartUp();
  for (int i = 0; i < 226; ++i) {
    std::vector<std::string> fields;
    std::istringstream in(lines[i]);
    for (std::string field; std::getline(in, field, '\t');) fields.push_back(field);
    ASSERT_EQ(fields.size(), 9u) << lines[i];
    // Fields checked: 0 is the index, 1 the label, 2 the default, 6 the Z values, 7 and 8 the low
    // and high limits; fields 3 to 5 are not checked.
    EXPECT_EQ(fields[0], std::to_string(i));
    EXPECT_EQ(fields[1], G.ParLabel[i]);
    EXPECT_EQ(fields[2], G.ParDefault[i]);
    EXPECT_EQ(fields[6], G.ParZValues[i]);
    // 17 significant digits give each limit back exactly.
    double low = 0, high = 0;
    // A field that does not parse leaves the limit at 0, and the comparison below then fails.
    std::from_chars(fields[7].data(), fields[7].data() + fields[7].size(), low);
    std::from_chars(fields[8].data(), fields[8].data() + fields[8].size(), high);
    EXPECT_EQ(low, G.ParLowLimit[i]) << fields[7];
    EXPECT_EQ(high, G.ParHighLimit[i]) << fields[8];
  }
  // Labels keep their & accelerator marker, e.g. entry 1 is "&Power".
  EXPECT_EQ(lines[1].substr(0, 8), "1\t&Power");
}

TEST_F(BatchTest, FilesThatCannotBeCalculatedAreRefusedWithStatus2) {
  // How each file is damaged, and what the tool says about it after the file's name.
  struct Case {
    std::function<void(SessionRec&)> change;
    std::string saysBefore;
    std::string saysAfter;
  };
  // Each case starts from the same valid file: Kind 5 and LastPar 5 fail when the file is read,
  // with a message line first; LastPar 0 and TestIndex 3 are read but then refused.
  const std::vector<Case> cases{
      {[](SessionRec& r) { r.Kind = 5; }, "message: The file ",
       " could not be opened: Kind is 5, outside 0 to 3.\nvexalor-batch: cannot read FILE\n"},
      {[](SessionRec& r) { r.LastPar = 0; }, "vexalor-batch: ", " holds no design\n"},
      {[](SessionRec& r) { r.TestIndex = 3; }, "vexalor-batch: ",  // a separator row
       " holds a design that cannot be calculated\n"},
      {[](SessionRec& r) { r.LastPar = 5; }, "message: The file ",
       " could not be opened: LastPar is 5, but its design has the positions 0 to 6.\n"
       "vexalor-batch: cannot read FILE\n"},
  };
  for (const Case& c : cases) {
    SessionRec rec = UnpairedTCalculation();
    c.change(rec);
    const std::string file = FileWith(rec);
    std::string after = c.saysAfter;
    // FILE stands for the written path and is replaced at its first place only.
    if (const std::size_t at = after.find("FILE"); at != std::string::npos)
      after.replace(at, 4, file);
    const BatchResult r = Run({file});
    EXPECT_EQ(r.status, 2) << c.saysAfter;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, c.saysBefore + file + after);
  }
}

// Runs the built program through the shell, so the real exit status and both streams, each
// captured to its own file, are checked.
TEST_F(BatchTest, TheProgramKeepsItsStreamsAndStatusesApart) {
  const BatchResult help = RunProgram({"--help"});
  EXPECT_EQ(help.status, 0);
  // rfind with position 0 checks that the help text starts with "Usage:".
  EXPECT_EQ(help.out.rfind("Usage:", 0), 0u);
  EXPECT_EQ(Lines(RunProgram({"--list-parameters"}).out).size(), 226u);
  const std::string missing = dir.File("missing.dim");
  const BatchResult r = RunProgram({missing});
  EXPECT_EQ(r.status, 2);
  EXPECT_EQ(r.out, "");
  // A missing file gives the system's error text in the message, then the cannot-read line.
  EXPECT_EQ(r.err, "message: The file " + missing +
                       " could not be opened: No such file or directory.\n"
                       "vexalor-batch: cannot read " +
                       missing + "\n");
}

// Label matching is exact: wrong case, another name, a label with its & marker and an empty label
// are all refused. Each case exits with 2 and names the design's labels in their order.
TEST_F(BatchTest, UnknownLabelsAreRefusedWithTheLabelsOfTheDesign) {
  const std::string file = FileWith(UnpairedTCalculation());
  const std::string labels =
      " (labels: Significance Level, Power, H0: Mean 2 - Mean 1, H1: Mean 2 - Mean 1, "
      "Standard Deviation, Sample Size 1, Sample Size 2 / Sample Size 1)\n";
  struct Case {
    std::vector<std::string> args;
    std::string label;
  };
  const std::vector<Case> cases{
      {{"--solve", "power", file}, "power"},
      {{"--set", "Alpha=0.01", file}, "Alpha"},
      {{"--set", "S&ignificance Level=0.01", file}, "S&ignificance Level"},
      {{"--solve", "", file}, ""},
      // An empty label, before and after a setting that is fine.
      {{"--set", "=5", "--set", "Sample Size 1=100", file}, ""},
      {{"--set", "Sample Size 1=100", "--set", "=5", file}, ""},
  };
  for (const Case& c : cases) {
    const BatchResult r = Run(c.args);
    EXPECT_EQ(r.status, 2) << c.label;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "vexalor-batch: no parameter labelled \"" + c.label + "\"" + labels);
  }
}

}  // namespace
