// The Monte Carlo roles of the Bivariate Normal distribution: with fixed seeds, the simulated
// rejection rates of every entry's test against the planned power and the level, and the
// simulated intervals against their confidence level and width probability.
#include <cmath>

#include "procedures/bivariate/BivariateDesign.h"
#include "procedures/kit/Family.h"
#include "stats/RANDDIST.h"
#include "support/SimulatedTrials.h"

namespace {

struct SimCase {
  std::string name;
  BivariateDesign design;
  std::vector<Double> values;
};

class BivariateSimulation : public TestDesignTest {
 protected:
  static constexpr int Trials = 3000;

  void Apply(const SimCase& c) {
    ApplyBivariateDesign(c.design);
    TypeTestValues(c.values);
  }

  static double RejectionRate(Integer n, Single hypothesis, double alpha) {
    return TwoLookRejectionRate(*CurrentFamily(), hypothesis > 0, n, 0, alpha, Trials);
  }
};

double BinomialSd(double p) { return std::sqrt(p * (1 - p) / 3000); }

}  // namespace

// The planned power is a normal or non-central t approximation; the simulated rate meets it
// within sampling error and the approximation's own (0.02). Under H0 (the left limit for two
// one-sided tests) the rate is about the level, at most.
TEST_F(BivariateSimulation, RejectionRatesMeetThePlannedPower) {
  const std::vector<SimCase> cases = {
      {"E0 2-sided", {0, 0, 2, false, {0, 2}}, {0.05, 0, 0, 0.3, 1, 1.2, 0.6, 60}},
      {"E0 equivalence", {0, 0, 3, false, {2}}, {0.05, 0, -0.5, 0.5, 0.1, 1, 1, 0.5, 50}},
      {"E1 2-sided", {1, 0, 2, false, {1}}, {0.05, 0, 1, 1.3, 0.4, 80}},
      {"E1 equivalence", {1, 0, 3, false, {1}}, {0.05, 0, 0.8, 1.25, 1, 0.6, 100}},
      {"E1 1-sided left, two sds", {1, 0, 1, true, {0}}, {0.05, 0, 1, 1, 0.8, 0.3, 60}},
      {"E2 1-sided", {2, 0, 1, false, {0}}, {0.05, 0, 0.2, 0.45, 60}},
      {"E2 equivalence", {2, 0, 3, false, {}}, {0.05, 0, 0.3, 0.7, 0.5, 100}},
      {"E3 2-sided", {3, 0, 2, false, {0, 0}}, {0.05, 0, 0, 0.4, 1, 1, 35}},
      {"E3 1-sided left", {3, 0, 1, true, {0, 2}}, {0.05, 0, 0.1, -0.2, 1, 1.2, 50}},
  };
  for (const SimCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c);
    const Double power = SolveShown(1);
    ASSERT_NE(power, NoValue);
    ASSERT_GT(power, 0.3);
    const Integer n = Integer(std::lround(G.ParValues[G.LastPar]));
    EXPECT_NEAR(RejectionRate(n, 1, 0.05), power, 4 * BinomialSd(power) + 0.02);
    EXPECT_LT(RejectionRate(n, 0, 0.05), 0.05 + 4 * BinomialSd(0.05));
  }
  EXPECT_TRUE(platform.messages.empty());
}

// Intervals of the mean difference and of the slope hold the true value at about their level
// and come out narrower than w about as often as planned: the slope's width varies with the
// covariate's sum of squares too (planned as if fixed, 0.78 came out where 0.9 was planned).
TEST_F(BivariateSimulation, IntervalsKeepTheirLevelAndWidth) {
  const std::vector<SimCase> cases = {
      {"E0 interval", {0, 2, 2, false, {2}}, {0.95, 0, 0.5, 1, 1.5, 0.5, 70}},
      {"E3 interval", {3, 2, 2, false, {2}}, {0.9, 0, 0.5, 1, 1.2, -0.5, 60}},
  };
  for (const SimCase& c : cases) {
    SCOPED_TRACE(c.name);
    Apply(c);
    const Double probability = SolveShown(1);
    ASSERT_NE(probability, NoValue);
    const Integer n = Integer(std::lround(G.ParValues[G.LastPar]));
    const Family& family = *CurrentFamily();
    SimDesign design;
    family.simSetup(design);
    SeedRandom(7);
    int covered = 0, narrow = 0;
    for (int t = 0; t < Trials; ++t) {
      SimWork work;
      DrawInTwoLooks(family, n, 0, design.h0, design, work);
      family.simInterval(n, 0, design, Single(c.values[0]), work);
      covered += work.covered;
      if (work.width < design.widthLimit) ++narrow;
    }
    EXPECT_NEAR(double(covered) / Trials, c.values[0], 4 * BinomialSd(c.values[0]));
    EXPECT_NEAR(double(narrow) / Trials, probability, 4 * BinomialSd(probability) + 0.01);
  }
}

// Point estimates and the correlation interval have no simulation.
TEST_F(BivariateSimulation, OnlyTestsAndTheMeanAndSlopeIntervalsSimulate) {
  Apply({"E0 estimate", {0, 1, 2, false, {2}}, {0.05, 0.2, 1, 1, 0.5, 50}});
  ASSERT_NE(CurrentFamily()->simApplies, nullptr);
  EXPECT_FALSE(CurrentFamily()->simApplies());
  Apply({"E2 interval", {2, 2, 2, false, {}}, {0.95, 0.3, 0.5, 50}});
  EXPECT_EQ(CurrentFamily()->simSetup, nullptr);
}
