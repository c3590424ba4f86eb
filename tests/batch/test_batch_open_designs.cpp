// vexalor-batch on saved sessions of the test procedures beyond the t tests: the design's head
// line, the parameter labels in window order, and a solved value of the design's reference
// case.
#include <cmath>
#include <string>
#include <vector>

#include "BatchFixture.h"

namespace {

// Each entry describes one saved design together with the output it must give.
struct OpenDesignSession {
  std::string name;
  // tails must agree with the "1-sided" or "2-sided" in head.
  Integer testIndex, samples, tails;
  std::vector<std::pair<Integer, Integer>> groups;  // group id and the alternative chosen
  std::vector<Integer> checks;                      // offered option ids
  Integer tickedOption;                             // -1 when none is ticked
  std::vector<std::string> values;
  Integer calcPar;
  std::string head;
  std::vector<std::string> labels;
  double solved;  // the reference value, to 4 significant digits
  std::string testName;
};

// IntParGroup is filled by position, while IntParChoice is indexed by the group id itself, so ids
// must be valid indices there. A tickedOption of −1 leaves every OptionValue untouched.
SessionRec Record(const OpenDesignSession& s) {
  SessionRec r;
  r.Kind = KindCalculation;
  r.WinIndex = 1;
  r.Caption = "Calculation 1";
  r.TestSelected = TrueFlag;
  r.TestIndex = s.testIndex;
  r.TestName = s.testName;
  r.NoOfSamples = s.samples;
  r.NoOfTails = s.tails;
  r.NoOfIntPar = Integer(s.groups.size());
  for (std::size_t k = 0; k < s.groups.size(); ++k) {
    r.IntParGroup[k] = s.groups[k].first;
    r.IntParChoice[s.groups[k].first] = s.groups[k].second;
  }
  r.NoOfChecks = Integer(s.checks.size());
  for (std::size_t k = 0; k < s.checks.size(); ++k) r.CheckOption[k] = s.checks[k];
  if (s.tickedOption >= 0) r.OptionValue[s.tickedOption] = 1;
  r.CalcPar = s.calcPar;
  // Every record gets XPar 2.
  r.XPar = 2;
  // LastPar is the highest value index; ANOVA's seven values give 6.
  r.LastPar = Integer(s.values.size() - 1);
  for (std::size_t k = 0; k < s.values.size(); ++k) r.ValueText[k] = s.values[k];
  return r;
}

class BatchOpenDesigns : public BatchTest {};

TEST_F(BatchOpenDesigns, HeadLineLabelsAndSolvedValue) {
  const std::vector<OpenDesignSession> sessions = {
      {"ANOVA",
       2,
       1,
       2,
       {{17, 0}, {18, 2}},
       {},
       -1,
       {"0.05", "0.8", "0.25", "1", "4", "0", "1"},
       5,
       "ANOVA (one-way). 2-sided.",
       {"Significance Level", "Power", "H1: Standard Deviation of Means", "Standard Deviation",
        "No Of Groups In ANOVA", "Sample Size 1", "Sample Size k / Sample Size 1"},
       44.60,
       "ANOVA (one-way)"},
      {"Fisher",
       4,
       2,
       2,
       {{12, 1}, {2, 2}},
       {},
       -1,
       {"0.05", "0.8", "0.5", "0.2", "0", "1"},
       4,
       "Fisher's exact test. 2-sided.",
       {"Significance Level", "Power", "H1: Proportion 1", "H1: Proportion 2 - Proportion 1",
        "Sample Size 1", "Sample Size 2 / Sample Size 1"},
       102.8,
       "Fisher's exact test"},
      {"McNemar",
       5,
       1,
       2,
       {{12, 1}, {20, 1}},
       {},
       -1,
       {"0.05", "0.8", "0.3", "0.1", "0.3", "0"},
       5,
       "McNemar's test. 2-sided.",
       {"Significance Level", "Power", "H1: Proportion 1", "H1: Proportion 2 - Proportion 1",
        "H1: Proportion 10 + Proportion 01", "Sample Size"},
       233.2,
       "McNemar's test"},
      {"Chi2 corrected",
       6,
       2,
       2,
       {{12, 1}, {2, 2}},
       {1},
       1,
       {"0.05", "0.8", "0.5", "0.25", "0", "1"},
       4,
       "Chi2 test . 2-sided. Continuity Correction.",
       {"Significance Level", "Power", "H1: Proportion 1", "H1: Proportion 2 - Proportion 1",
        "Sample Size 1", "Sample Size 2 / Sample Size 1"},
       65.45,
       "Chi2 test "},
      {"rank-sum ordered",
       12,
       2,
       2,
       {{2, 2}, {26, 1}},
       {8},
       8,
       {"0.05", "0.8", "2", "4", "0", "1"},
       4,
       "Wilcoxon rank-sum test. 2-sided. Ordered Categories.",
       {"Significance Level", "Power", "H1: Odds Ratio", "Number of Categories", "Sample Size 1",
        "Sample Size 2 / Sample Size 1"},
       104.6,
       "Wilcoxon rank-sum test"},
      {"signed-rank",
       13,
       1,
       1,
       {},
       {1},
       -1,
       {"0.05", "0", "0.7", "30"},
       1,
       "Wilcoxon signed-rank test. 1-sided.",
       {"Significance Level", "Power", "H1: Prob (Sample + Sample' > 0)", "Sample Size"},
       0.6055,
       "Wilcoxon signed-rank test"},
  };
  // SCOPED_TRACE adds the session name to every failure inside the loop.
  for (const OpenDesignSession& s : sessions) {
    SCOPED_TRACE(s.name);
    const BatchResult r = Run({FileWith(Record(s))});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const auto lines = Lines(r.out);
    // The output is the head line plus one line per label.
    ASSERT_EQ(lines.size(), s.labels.size() + 1);
    EXPECT_EQ(lines[0], s.head);
    for (std::size_t k = 0; k < s.labels.size(); ++k) {
      const std::string& line = lines[k + 1];
      // The label is the text before the first tab.
      EXPECT_EQ(line.substr(0, line.find('\t')), s.labels[k]);
    }
    // The head line comes first, so the solved parameter sits at index calcPar + 1; ANOVA's
    // calcPar 5 reads lines[6], "Sample Size 1".
    const std::string& solvedLine = lines[std::size_t(s.calcPar) + 1];
    // std::stod stops at the tab before any marker, so only the number is read.
    const double value = std::stod(solvedLine.substr(solvedLine.find('\t') + 1));
    // The tolerance is one unit in the fourth significant digit: 44.60 gives 10^(1−3)·1.0001 ≈
    // 0.01, and 0.6055 gives 10^(−1−3)·1.0001 ≈ 0.0001. The factor 1.0001 admits an error of
    // exactly one unit despite floating-point rounding.
    EXPECT_NEAR(value, s.solved, 1.0001 * std::pow(10.0, std::floor(std::log10(s.solved)) - 3))
        << solvedLine;
  }
}

}  // namespace
