// vexalor-batch on a Monte Carlo Simulation file of two Poisson hazard rates, a time design whose
// plan gives each group its own study time per analysis.
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "BatchFixture.h"
#include "design/INITSMP.h"

namespace {

// Hazard rates 0.5 and 0.7 (values), H0 difference 0, study time 1 of 100 at the final
// analysis and study time 2 given as the ratio 1.5 to it, one interim analysis.
SessionRec PoissonHazardsMonteCarlo() {
  SessionRec r = UnpairedTMonteCarlo();
  r.TestSelected = FalseFlag;
  r.TestIndex = 0;
  r.TestName.clear();
  r.DistIndex = DistPoisson;
  r.DistName = "Poisson Distribution";
  r.ParListIndex = 1;
  r.NoOfInterim = 1;
  r.NoOfIntPar = 2;
  r.IntParGroup = {5, 22, 0, 0};
  r.IntParChoice = {};
  r.IntParChoice[5] = 0;
  r.IntParChoice[22] = 2;
  r.NoOfChecks = 1;
  r.CheckOption = {1, 0, 0};
  r.XPar = 5;
  r.XParIndex = 171;
  r.LastPar = 6;
  r.ValueText = {"0.05", "0.8", "0", "0.5", "0.7", "100", "1.5"};
  return r;
}

class BatchPoisson : public BatchTest {
 protected:
  std::string file = FileWith(PoissonHazardsMonteCarlo(), "poisson.dim");

  static std::vector<double> Numbers(const std::string& cell) {
    std::istringstream in(cell);
    std::vector<double> n;
    for (double x; in >> x;) n.push_back(x);
    return n;
  }
};

TEST_F(BatchPoisson, PlansBothStudyTimesPerAnalysis) {
  const BatchResult r =
      Run({"--seed", "5", "--simulations", "4000", "--plan", "50 1.5 0.0; 100 1.5 0.05", file});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Poisson Distribution"), std::string::npos) << r.out;
  const std::vector<std::string> header = TabCells(r.out, "Study Time", false);
  ASSERT_GE(header.size(), 3u) << r.out;
  EXPECT_EQ(header[2].substr(0, 13), "Time2 / Time1") << r.out;
  const std::vector<std::string> interim = TabCells(r.out, "Interim Analysis 1", false);
  ASSERT_GE(interim.size(), 4u) << r.out;
  EXPECT_EQ(Numbers(interim[1]), std::vector<double>{50});
  EXPECT_EQ(Numbers(interim[2]), std::vector<double>{1.5});
  // Wald test of 0.7 - 0.5 over study times 100 and 150: power 0.5296.
  const std::vector<std::string> final = TabCells(r.out, "Final Analysis  \t0", false);
  ASSERT_GE(final.size(), 3u) << r.out;
  const double power = Numbers(final[2])[1];
  EXPECT_NEAR(power, 0.5296, 3.2905 * std::sqrt(0.5 * 0.5 / 4000)) << r.out;
}

TEST_F(BatchPoisson, RefusesASecondStudyTimeThatDecreases) {
  const BatchResult r = Run({"--plan", "50 2 0.01; 60 1 0.05", file});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err,
            "message: Time 2 for Interim Analysis 1 is larger than for Interim Analysis 2\n");
  // Each group now needs time 1, time 2 and the reject limit.
  const BatchResult short_ = Run({"--plan", "50 0.01; 100 0.05", file});
  EXPECT_EQ(short_.status, 2) << short_.err;
}

// The README's example of the shipped file, trailing blanks of the padding left out as there.
TEST_F(BatchPoisson, TheReadmeExampleShowsWhatTheShippedFileGives) {
  const std::string readme = ReadWholeFile(std::string(VEXALOR_TESTS_DIR) + "/../README.md");
  const std::string command =
      "$ build/vexalor-batch --seed 1 --plan \"100 1.5 0.0294; 200 1.5 0.0294\" "
      "examples/poisson-hazards.dim\n";
  const std::size_t start = readme.find(command);
  ASSERT_NE(start, std::string::npos);
  const std::size_t from = start + command.size();
  const std::string shown = readme.substr(from, readme.find("```", from) - from);
  const BatchResult r = Run({"--seed", "1", "--plan", "100 1.5 0.0294; 200 1.5 0.0294",
                             std::string(VEXALOR_TESTS_DIR) + "/../examples/poisson-hazards.dim"});
  ASSERT_EQ(r.status, 0) << r.err;
  std::string printed;
  for (std::string line : Lines(r.out)) {
    line.erase(line.find_last_not_of(' ') + 1);
    printed += line + "\n";
  }
  EXPECT_EQ(printed, shown);
}

}  // namespace
