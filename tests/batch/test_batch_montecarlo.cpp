// vexalor-batch on a Monte Carlo Simulation file: the proposed or given plan, reproducible runs
// with --seed, and the exit statuses of refused plans, designs and arguments.
#include <cmath>
#include <string>

#include "BatchFixture.h"

namespace {

class BatchMonteCarlo : public BatchTest {
 protected:
  // The simulation session is written as monte.dim for each test.
  std::string file = FileWith(UnpairedTMonteCarlo(), "monte.dim");

  // A result cell holds a lower bound and then the estimate; the second number is returned. For
  // example, "0.09 0.107 …" gives 0.107. If fewer than two numbers parse, the failed extraction
  // leaves 0.
  static double Estimate(const std::string& cell) {
    std::istringstream in(cell);
    double lower = 0, estimate = 0;
    in >> lower >> estimate;
    return estimate;
  }
};

TEST_F(BatchMonteCarlo, RunsTheProposedPlanAndPrintsTheCopyText) {
  // Without --plan, the plan proposed for the file is run; seed 7 and 4000 runs keep it
  // repeatable.
  const BatchResult r = Run({"--seed", "7", "--simulations", "4000", file});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.err, "");
  // The output must contain no carriage returns.
  EXPECT_EQ(r.out.find('\r'), std::string::npos);
  EXPECT_NE(r.out.find("Student's unpaired t-test. 2-sided."), std::string::npos);
  EXPECT_NE(r.out.find("H0: Mean 2 - Mean 1=0    H1: Mean 2 - Mean 1=0.5    Standard Deviation=1"),
            std::string::npos);
  EXPECT_NE(r.out.find("Results of  4000 Monte Carlo Simulations."), std::string::npos);
  const auto interim = TabCells(r.out, "          Interim Analysis 2", true);
  ASSERT_EQ(interim.size(), 5u);
  // The second interim row's sample-size cell starts with "40 ".
  EXPECT_EQ(interim[1].substr(0, 3), "40 ");
  const auto overAll = TabCells(r.out, "Over-All", true);
  ASSERT_EQ(overAll.size(), 4u);
  // Three looks at the nominal 0.05: about 0.107 over all (Armitage, McPherson and Rowe 1969).
  EXPECT_NEAR(Estimate(overAll[1]), 0.107, 0.02);
}

TEST_F(BatchMonteCarlo, TheSameSeedGivesTheSameOutputInEveryRun) {
  // The plan gives three analyses separated by ";", each a list of numbers. The last has one
  // number fewer than the interim ones.
  const std::vector<std::string> args{"--seed",
                                      "123",
                                      "--simulations",
                                      "3000",
                                      "--plan",
                                      "20 1 0.01 0.8; 40 1 0.02 0.6; 60 1 0.03",
                                      "--set",
                                      "Standard Deviation=2",
                                      file};
  const BatchResult first = RunProgram(args);
  ASSERT_EQ(first.status, 0) << first.err;
  // The same seed must give identical output across two RunProgram calls and a Run call, not just
  // within one helper.
  EXPECT_EQ(RunProgram(args).out, first.out);
  EXPECT_EQ(Run(args).out, first.out);
  EXPECT_NE(first.out.find("Standard Deviation=2"), std::string::npos);
}

// Each refused plan or design exits with 3 and exactly one message, and prints nothing on stdout.
TEST_F(BatchMonteCarlo, RefusedPlansAndDesignsExitThreeWithTheirMessage) {
  struct Case {
    std::vector<std::string> args;
    std::string message;
  };
  const Case cases[] = {
      {{"--plan", "20 1 0.05; 19 1 0.05; 60 1 0.05"},
       "message: Sample Size 1 at Interim Analysis 1 is larger than at Interim Analysis 2\n"},
      {{"--plan", "20 1 1.5; 40 1 0.05; 60 1 0.05"},
       "message: Probability to reject H0 is outside (0, 1)\n"},
      {{"--set", "Standard Deviation=0"},
       "message: Standard Deviation has to be greater than or equal to 0.00001\n"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> args = c.args;
    args.push_back(file);
    const BatchResult r = Run(args);
    EXPECT_EQ(r.status, 3) << c.message;
    EXPECT_EQ(r.err, c.message);
    EXPECT_EQ(r.out, "");
  }
  // The t-test simulation is turned into a two-sample standard-deviation design, for which the
  // program offers no simulation.
  SessionRec sdTest = UnpairedTMonteCarlo();
  sdTest.TestSelected = FalseFlag;
  sdTest.TestName.clear();
  sdTest.DistName = "Normal Distribution";
  sdTest.ParListIndex = 2;
  sdTest.LastPar = 5;  // the two-sample standard-deviation test has positions 0 to 5
  const BatchResult r = Run({FileWith(sdTest, "sd.dim")});
  EXPECT_EQ(r.status, 3);
  EXPECT_EQ(r.err, "message: Simulation is not available for this design.\n");
}

// The two-sided test of an exponential scale with the location known: H0 scale 1, H1 1.5, one
// analysis of the size given by the plan.
SessionRec ExponentialScaleMonteCarlo() {
  // Built from the t-test simulation with one sample, no interim analysis and a single plan group
  // (id 15). ValueText holds the five positions 0 to 4.
  SessionRec r = UnpairedTMonteCarlo();
  r.TestSelected = FalseFlag;
  r.TestName.clear();
  r.DistIndex = 2;
  r.DistName = "Exponential Distribution";
  r.ParListIndex = 1;
  r.NoOfSamples = 1;
  r.NoOfInterim = 0;
  r.NoOfIntPar = 1;
  r.IntParGroup = {15, 0, 0, 0};
  r.IntParChoice = {};
  r.LastPar = 4;
  r.ValueText = {"0.05", "0.8", "1", "1.5", "60"};
  return r;
}

TEST_F(BatchMonteCarlo, SimulatesAnExponentialScaleTestOnTheGivenPlan) {
  // The plan "40 0.05" is a single group of two numbers, because there is only the final analysis.
  const BatchResult r = Run({"--seed", "5", "--simulations", "20000", "--plan", "40 0.05",
                             FileWith(ExponentialScaleMonteCarlo(), "exponential.dim")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("Exponential Distribution. Test of Scale (location known). 2-sided."),
            std::string::npos)
      << r.out;
  // The indented label picks the plan row, and the bare "Final Analysis" below picks the results
  // row.
  const auto plan = TabCells(r.out, "          Final Analysis", true);
  ASSERT_GE(plan.size(), 2u);
  EXPECT_EQ(plan[1].substr(0, 3), "40 ");
  const auto results = TabCells(r.out, "Final Analysis", true);
  ASSERT_GE(results.size(), 3u);
  // Level 0.05 and the calculated power 0.7514 at n = 40, within their 99.9 % bands.
  EXPECT_NEAR(Estimate(results[1]), 0.05, 3.2905 * std::sqrt(0.05 * 0.95 / 20000)) << r.out;
  // For p = 0.7514 the band is 3.2905·√(0.7514·0.2486/20000), about 0.0101.
  EXPECT_NEAR(Estimate(results[2]), 0.7514, 3.2905 * std::sqrt(0.7514 * 0.2486 / 20000)) << r.out;
}

TEST_F(BatchMonteCarlo, WrongArgumentsExitTwo) {
  // Argument errors covered: zero or non-numeric run counts, a negative seed, plans with the wrong
  // number of analyses or numbers, a non-numeric size, and --set or --solve on a simulation. Also
  // --seed on a calculation file.
  const std::vector<std::string> cases[] = {
      {"--simulations", "0", file},
      {"--simulations", "10k", file},
      {"--seed", "-1", file},
      {"--plan", "20 1 0.05; 40 1 0.05", file},
      {"--plan", "20 0.05; 40 1 0.05; 60 1 0.05", file},
      {"--plan", "20 1 0.05 1 9; 40 1 0.05; 60 1 0.05", file},
      {"--plan", "2x 1 0.05; 40 1 0.05; 60 1 0.05", file},
      {"--set", "Sample Size 1=40", file},
      {"--solve", "Power", file},
      {"--seed", "1", FileWith(UnpairedTCalculation(), "calc.dim")}};
  for (const auto& args : cases) {
    const BatchResult r = Run(args);
    // The first two arguments identify the failing case.
    EXPECT_EQ(r.status, 2) << args[0] << " " << args[1];
    EXPECT_NE(r.err.find("vexalor-batch: "), std::string::npos) << r.err;
    EXPECT_EQ(r.out, "");
  }
}

}  // namespace
