// vexalor-batch on a Monte Carlo Simulation file of the log-rank test, a time design: the plan
// gives a study time per analysis instead of sample sizes.
#include <cmath>
#include <string>

#include "BatchFixture.h"
#include "design/INITSMP.h"

namespace {

// Hazards 0.3 and 0.2 (values), no losses (ratio 1), recruitment over 3, uniform, 231 patients
// per group (ratio 1), one interim analysis, final analysis at study time 5.
SessionRec LogRankMonteCarlo() {
  SessionRec r = UnpairedTMonteCarlo();
  r.TestIndex = TestLogRank;
  r.TestName = "Log rank test";
  r.NoOfInterim = 1;
  r.NoOfIntPar = 3;
  r.IntParGroup = {5, 8, 2, 0};
  r.IntParChoice[5] = 0;
  r.IntParChoice[8] = 2;
  r.IntParChoice[2] = 2;
  r.NoOfChecks = 1;
  r.CheckOption = {3, 0, 0};
  r.XPar = 9;
  r.XParIndex = 4;
  r.LastPar = 10;
  r.ValueText = {"0.05", "0.9", "0.3", "0.2", "0", "1", "3", "5", "0", "231", "1"};
  return r;
}

class BatchSurvival : public BatchTest {
 protected:
  std::string file = FileWith(LogRankMonteCarlo(), "logrank.dim");
};

TEST_F(BatchSurvival, PlansStudyTimesPerAnalysis) {
  const BatchResult r =
      Run({"--seed", "3", "--simulations", "4000", "--plan", "2.5 0.0; 5 0.05", file});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Log rank test. 2-sided."), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Study Time"), std::string::npos) << r.out;
  const auto lineOf = [&](const std::string& name) {
    for (const std::string& line : Lines(r.out))
      if (line.find(name) != std::string::npos) return line;
    return std::string();
  };
  EXPECT_NE(lineOf("Interim Analysis 1").find("\t2.5 "), std::string::npos) << r.out;
  // The final analysis at the solved size of 90 % power: 0.9 within its 99.9 % band.
  std::istringstream final(lineOf("Final Analysis  \t0"));
  std::string name, analysis;
  double lower = 0, level = 0, upper = 0, powerLower = 0, power = 0;
  std::getline(final, name, '\t');
  final >> lower >> level >> upper >> powerLower >> power;
  EXPECT_NEAR(power, 0.9, 3.2905 * std::sqrt(0.9 * 0.1 / 4000)) << r.out;
}

TEST_F(BatchSurvival, RefusesStudyTimesThatDecrease) {
  const BatchResult r = Run({"--plan", "5 0.0; 3 0.05", file});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "message: Time for Interim Analysis 1 is larger than for Interim Analysis 2\n");
  const BatchResult extra = Run({"--plan", "2.5 0.0 1 1; 5 0.05", file});
  EXPECT_EQ(extra.status, 2) << extra.err;
}

}  // namespace
