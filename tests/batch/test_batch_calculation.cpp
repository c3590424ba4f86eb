// vexalor-batch solving a saved t-test calculation: what it prints, the messages and the exit
// status, checked against an independent power formula where a number is shown.
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/students_t.hpp>

#include <sys/stat.h>

#include <cmath>
#include <string>

#include "BatchFixture.h"
#include "drivers/SessionFormat.h"

namespace {

// The exact first line of a calculation's output; the copy text later repeats it centred as the
// title.
constexpr const char* HeadLine = "Student's unpaired t-test. 2-sided.";

// Power of the two-sided unpaired t test with n per group and standardised effect d.
double ExactPower(double alpha, double d, double n) {
  // Two groups of n give df = 2n − 2; for the saved file, n = 20 gives df = 38.
  const double df = 2 * n - 2;
  // The two-sided rejection bound is the upper α/2 quantile of the central t distribution; α =
  // 0.05 uses the 0.975 quantile.
  const double critical = boost::math::quantile(boost::math::students_t(df), 1 - alpha / 2);
  // Under H1 the statistic follows a noncentral t with noncentrality d·√(n/2); d = 0.5 and n = 20
  // give 0.5·√10 ≈ 1.581.
  const boost::math::non_central_t shifted(df, d * std::sqrt(n / 2));
  // Power is the noncentral probability of landing beyond either bound: above +critical plus below
  // −critical. The tests expect this to be within 0.001 of the printed 0.33775.
  return boost::math::cdf(boost::math::complement(shifted, critical)) +
         boost::math::cdf(shifted, -critical);
}

// std::stod throws std::invalid_argument on text such as the dash "-". It is therefore only
// applied to values expected to be numeric.
double Number(const std::string& text) { return std::stod(text); }

// The value text on the line of a label, and whether the line is marked as calculated.
struct PrintedPosition {
  // The value text exactly as printed, so typed blanks or commas survive for comparison.
  std::string value;
  // True only when the rest of the line after the value is exactly "\t*".
  bool calculated = false;
};

// Takes the first line that begins with the label followed by a tab, so a label never matches a
// longer label that merely starts with it. Example: "Power\t0.33775\t*" gives value "0.33775" and
// calculated true. A line without a second tab gives the whole rest as the value, with calculated
// false.
PrintedPosition Position(const std::vector<std::string>& lines, const std::string& label) {
  for (const std::string& line : lines) {
    // rfind with position 0 only checks for the prefix at the start of the line.
    if (line.rfind(label + "\t", 0) != 0) continue;
    const std::string rest = line.substr(label.size() + 1);
    const std::size_t tab = rest.find('\t');
    return {rest.substr(0, tab), tab != std::string::npos && rest.substr(tab) == "\t*"};
  }
  // A missing label records a non-fatal failure and returns an empty value, not calculated, so the
  // test continues to its other checks.
  ADD_FAILURE() << "no line for " << label;
  return {};
}

class BatchCalculation : public BatchTest {
 protected:
  // A new fixture is built for every test, so each test runs on its own freshly written t-test
  // calculation file.
  std::string file = FileWith(UnpairedTCalculation());
};

// With only the file given, the parameter marked in the file (Power) is solved. The output is the
// head line plus the seven parameters, eight lines in all.
TEST_F(BatchCalculation, SolvesThePowerTheFileWasSavedWith) {
  const BatchResult r = Run({file});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  // ASSERT stops the test here, so indexing lines[7] below stays within range.
  ASSERT_EQ(lines.size(), 8u);
  EXPECT_EQ(lines[0], HeadLine);
  EXPECT_EQ(lines[1], "Significance Level\t0.05");
  EXPECT_EQ(lines[2], "Power\t0.33775\t*");
  EXPECT_EQ(lines[7], "Sample Size 2 / Sample Size 1\t1");
  // Cross-checks the printed power against the independent formula with α = 0.05, d = 0.5 and n =
  // 20.
  EXPECT_NEAR(Number(Position(lines, "Power").value), ExactPower(0.05, 0.5, 20), 0.001);
}

// Giving Power and solving Sample Size 1 moves the "*" marker to the size. The typed power is
// echoed unchanged as "0.9".
TEST_F(BatchCalculation, SolvesTheSampleSizeForAPowerAndFindsThePowerBack) {
  const BatchResult r = Run({"--set", "Power=0.9", "--solve", "Sample Size 1", file});
  EXPECT_EQ(r.status, 0);
  const auto lines = Lines(r.out);
  const PrintedPosition size = Position(lines, "Sample Size 1");
  EXPECT_TRUE(size.calculated);
  EXPECT_FALSE(Position(lines, "Power").calculated);
  EXPECT_EQ(Position(lines, "Power").value, "0.9");
  // ExactPower takes n as a double, so a non-integer printed size can be fed back into it.
  EXPECT_NEAR(ExactPower(0.05, 0.5, Number(size.value)), 0.9, 0.001);

  // Round trip: the printed size, set back with Power solved, must reproduce 0.9 to within 0.0001.
  // So the printed digits must be enough for the program to find its own power again.
  const BatchResult back = Run({"--set", "Sample Size 1=" + size.value, "--solve", "Power", file});
  EXPECT_NEAR(Number(Position(Lines(back.out), "Power").value), 0.9, 0.0001);
}

// A value out of range gives status 3 and one message. The typed value is still printed, and the
// solved parameter shows "-" with its marker.
TEST_F(BatchCalculation, ValueOutsideItsRangeGivesTheMessageAndADash) {
  const BatchResult r = Run({"--set", "Significance Level=1.5", file});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "message: Significance Level has to be less than or equal to 0.99999\n");
  const auto lines = Lines(r.out);
  EXPECT_EQ(Position(lines, "Significance Level").value, "1.5");
  EXPECT_EQ(Position(lines, "Power").value, "-");
  EXPECT_TRUE(Position(lines, "Power").calculated);
}

// A target that no sample size can reach gives status 3 with an empty stderr. This separates it
// from the range error, which prints a message.
TEST_F(BatchCalculation, NoValueShowsADashWithoutAMessage) {
  const BatchResult r = Run({"--set", "Power=0.9999", "--set", "H1: Mean 2 - Mean 1=0.00001",
                             "--solve", "Sample Size 1", file});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(Position(Lines(r.out), "Sample Size 1").value, "-");
}

// "1,0" and " 0.05" are echoed character for character.
TEST_F(BatchCalculation, ValuesAreTypedAsIntoTheField) {
  // A comma reads as a point and stays in the field.
  const BatchResult r =
      Run({"--set", "Standard Deviation=1,0", "--set", "Significance Level= 0.05", file});
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.err, "");
  const auto lines = Lines(r.out);
  EXPECT_EQ(Position(lines, "Standard Deviation").value, "1,0");
  EXPECT_EQ(Position(lines, "Significance Level").value, " 0.05");
  // The power is the same as with the file's own values, so the comma is read as a decimal point
  // and the leading blank does not change the value.
  EXPECT_EQ(Position(lines, "Power").value, "0.33775");
}

TEST_F(BatchCalculation, AValueTheFieldWouldChangeIsRefusedWithOneMessage) {
  // The field takes letters out one by one; a script would calculate with what is left.
  struct Case {
    // value is what is typed, reported is the character the field message names, and kept is the
    // text the field would be left with.
    std::string value, reported, kept;
  };
  // Each kept text is the value with the refused characters removed. For example, "1e5" loses "e"
  // and leaves "15", and the 131000 letters leave nothing. The byte "\xC3" is reported as the
  // single byte it is.
  const Case cases[] = {
      {"1e-999", "e", "1-999"},
      {"1e5", "e", "15"},
      {"0.0x5", "x", "0.05"},
      {"0\xC3"
       "5",
       "\xC3", "05"},
      {std::string(131000, 'a'), "a", ""},
  };
  for (const Case& c : cases) {
    const BatchResult r =
        Run({"--set", "Sample Size 1=30", "--set", "Significance Level=" + c.value, file});
    // Streaming the kept text into the failure message identifies which case failed.
    EXPECT_EQ(r.status, 2) << c.kept;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(r.err, "message: " + c.reported +
                         "   is not allowed. Must be a digit.\n"
                         "vexalor-batch: \"" +
                         c.value + "\" typed into Significance Level leaves \"" + c.kept +
                         "\" in the field\n");
  }
}

TEST_F(BatchCalculation, WriteSavesTheCalculatedSessionAsSaveAsDoes) {
  const std::string saved = dir.File("solved.dim");
  const BatchResult r =
      Run({"--set", "Power=0.9", "--solve", "Sample Size 1", "--write", saved, file});
  EXPECT_EQ(r.status, 0);
  // Decodes the written session; on failure rec is empty and error says why.
  const DecodedRecord rec = DecodeSessionRecord(ReadWholeFile(saved));
  ASSERT_TRUE(rec.rec.has_value()) << rec.error;
  // CalcPar 5 and ValueText indices follow the printed parameter order: 0 is Significance Level, 1
  // is Power, and 5 is Sample Size 1.
  EXPECT_EQ(rec.rec->CalcPar, 5);
  EXPECT_EQ(rec.rec->ValueText[1], "0.9");
  EXPECT_EQ(rec.rec->ValueText[5], Position(Lines(r.out), "Sample Size 1").value);
  // Opened again, the saved session gives the same lines.
  EXPECT_EQ(Run({saved}).out, r.out);
}

// Three targets fail differently: a missing directory, a file with mode 0444, and a named pipe.
// Each must give status 2 and a message ending with its reason.
TEST_F(BatchCalculation, WriteThatFailsGivesItsMessageAndStatus2) {
  const std::string readOnly = dir.File("read-only.dim");
  WriteWholeFile(readOnly, "old");
  ::chmod(readOnly.c_str(), 0444);
  const std::string pipe = dir.File("pipe.dim");
  // mkfifo creates a FIFO, which is not a regular file; ASSERT makes sure the case really exists.
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
  struct Case {
    std::string target, reason;
  };
  const Case cases[] = {
      {dir.File("missing/solved.dim"), "No such file or directory"},
      {readOnly, "it is read-only"},
      {pipe, "it is not a regular file"},
  };
  for (const Case& c : cases) {
    const BatchResult r = Run({"--write", c.target, file});
    EXPECT_EQ(r.status, 2) << c.reason;
    EXPECT_EQ(r.err, "message: The file " + c.target + " could not be saved: " + c.reason + ".\n");
  }
  // The refused write leaves the read-only file's old contents in place.
  EXPECT_EQ(ReadWholeFile(readOnly), "old");
}

// RunProgram and Run must produce identical stdout for the same arguments.
TEST_F(BatchCalculation, TheProgramPrintsTheSameAsTheCore) {
  const BatchResult program = RunProgram({"--solve", "Sample Size 1", file});
  const BatchResult core = Run({"--solve", "Sample Size 1", file});
  EXPECT_EQ(program.status, 0);
  EXPECT_EQ(program.out, core.out);
  EXPECT_EQ(program.err, "");
}

}  // namespace

namespace {

// The README's first example: the shipped t-test file and the output shown for it.
TEST_F(BatchCalculation, TheReadmeExampleShowsWhatTheShippedFileGives) {
  // The README is found relative to VEXALOR_TESTS_DIR.
  const std::string readme = ReadWholeFile(std::string(VEXALOR_TESTS_DIR) + "/../README.md");
  const std::string command = "$ build/vexalor-batch examples/ttest.dim\n";
  const std::size_t start = readme.find(command);
  ASSERT_NE(start, std::string::npos);
  const std::size_t from = start + command.size();
  // The expected output is the README text after the command line up to the next ``` fence.
  const std::string shown = readme.substr(from, readme.find("```", from) - from);
  const BatchResult result = Run({std::string(VEXALOR_TESTS_DIR) + "/../examples/ttest.dim"});
  EXPECT_EQ(result.status, 0);
  // The comparison is exact, so trailing blanks of the padding must match the README too.
  EXPECT_EQ(result.out, shown);
  EXPECT_EQ(result.err, "");
}

}  // namespace
