// Simulation of the proportion tests: simulated rejection rates with fixed seeds against the
// exact and approximate powers, draws without replacement, and a census.
#include <cmath>

#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/Family.h"
#include "stats/RANDDIST.h"
#include "support/SimulatedTrials.h"

namespace {

constexpr Integer BinomialIndex = 4, HypergeometricIndex = 5;
constexpr Integer Exact = 7;

class DiscreteSimulation : public DiscreteDesignTest {
 protected:
  // Share of trials of n1 and n2 whose final p-value is below the level, under H1 (1) or H0.
  static double RejectionRate(Integer n1, Integer n2, Single hypothesis, int trials) {
    return TwoLookRejectionRate(*CurrentFamily(), hypothesis > 0, n1, n2, G.ParValues[0], trials);
  }
};

constexpr int Trials = 4000;
const double Spread = 4 * std::sqrt(0.25 / Trials);  // four standard errors at most

}  // namespace

TEST_F(DiscreteSimulation, RejectionRatesMatchThePower) {
  struct Case {
    std::string name;
    DiscreteDesign design;
    std::vector<Double> values;
    Integer n1, n2;
  };
  const std::vector<Case> cases = {
      {"binomial exact, right",
       {false, BinomialIndex, 0, 0, 1, 1, false, {0}, {Exact}},
       {0.05, 0.8, 0.2, 0.35, 56},
       56,
       0},
      {"binomial score, two-sided",
       {false, BinomialIndex, 0, 0, 1, 2, false, {0}, {}},
       {0.05, 0.8, 0.5, 0.65, 85},
       85,
       0},
      {"binomial equivalence",
       {false, BinomialIndex, 0, 0, 1, 3, false, {}, {}},
       {0.05, 0.8, 0.3, 0.7, 0.5, 60},
       60,
       0},
      {"two proportions, Wald",
       {false, BinomialIndex, 0, 0, 2, 2, false, {0, 0}, {}},
       {0.05, 0.8, 0, 0.4, 0.6, 95, 95},
       95,
       95},
      {"hypergeometric exact, right",
       {false, HypergeometricIndex, 0, 0, 1, 1, false, {0}, {Exact}},
       {0.05, 0.8, 0.3, 0.45, 57, 400},
       57,
       0},
      {"hypergeometric, two-sided",
       {false, HypergeometricIndex, 0, 0, 1, 2, false, {0}, {}},
       {0.05, 0.8, 0.5, 0.6, 140, 500},
       140,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyDiscreteDesign(c.design);
    TypeTestValues(c.values);
    EXPECT_NEAR(RejectionRate(c.n1, c.n2, 1, Trials), PowerShown(), Spread);
    // Under H0 (the left limit for equivalence) about the level, exact tests at most it.
    EXPECT_LT(RejectionRate(c.n1, c.n2, 0, Trials), c.values[0] + Spread / 2);
  }
}

// A census finds the population's proportion itself: H1 beyond H0 is always rejected, H0 never.
TEST_F(DiscreteSimulation, CensusDecidesWithCertainty) {
  for (const std::vector<Integer>& ticked : {std::vector<Integer>{}, std::vector<Integer>{Exact}}) {
    ApplyDiscreteDesign({false, HypergeometricIndex, 0, 0, 1, 1, false, {0}, ticked});
    TypeTestValues({0.05, 0.8, 0.3, 0.45, 200, 200});
    EXPECT_EQ(RejectionRate(200, 0, 1, 50), 1);
    EXPECT_EQ(RejectionRate(200, 0, 0, 50), 0);
  }
}

// Drawing without replacement never takes more units than the population holds, nor more
// marked units than it has.
TEST_F(DiscreteSimulation, DrawsWithoutReplacementStayInThePopulation) {
  ApplyDiscreteDesign({false, HypergeometricIndex, 0, 0, 1, 2, false, {0}, {}});
  TypeTestValues({0.05, 0.8, 0.5, 0.6, 30, 40});
  const Family& family = *CurrentFamily();
  SimDesign design;
  family.simSetup(design);
  SeedRandom(3);
  for (int t = 0; t < 200; ++t) {
    SimWork work;
    family.simGenerate(25, 0, 1, design, work);
    family.simGenerate(25, 0, 1, design, work);  // only 15 units are left
    EXPECT_EQ(work.sumsq1, 40);
    EXPECT_EQ(work.sum1, 24);  // all marked units: Int(40 * 0.6 + 0.5)
  }
}

// The interval designs give the width in the plan's place: the set-up refuses and stops the run.
TEST_F(DiscreteSimulation, IntervalsAreNotSimulated) {
  for (Integer index : {BinomialIndex, HypergeometricIndex}) {
    platform.messages.clear();
    G.AbortFlag = FalseFlag;
    ApplyDiscreteDesign({false, index, 0, 2, 1, 2, false, {}, {}});
    SimDesign design;
    CurrentFamily()->simSetup(design);
    EXPECT_TRUE(IsTrue(G.AbortFlag));
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Simulation is not available for this design.");
  }
}
