// Hypergeometric designs: reference cases, the exact test, census and population bounds.
#include <cmath>

#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"

namespace {

constexpr Integer HypergeometricIndex = 5;
constexpr Integer Continuity = 1, Exact = 7;

DiscreteDesign OneSample(Integer tails, std::vector<Integer> ticked = {}, bool left = false) {
  return {false, HypergeometricIndex, 0, 0, 1, tails, left, {0}, ticked};
}
DiscreteDesign TwoSamples(Integer tails, Integer p2Choice, Integer sizeChoice,
                          Integer populationChoice) {
  return {
      false, HypergeometricIndex, 0, 0, 2, tails, false, {p2Choice, sizeChoice, populationChoice},
      {}};
}

class HypergeometricTest : public DiscreteDesignTest {};

}  // namespace

TEST_F(HypergeometricTest, ParameterLists) {
  ApplyDiscreteDesign(OneSample(2));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 35, 83, 14, 31}));
  ApplyDiscreteDesign(TwoSamples(3, 1, 0, 1));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 71, 72, 8, 52, 39, 42, 196, 198}));
  ApplyDiscreteDesign({false, HypergeometricIndex, 0, 2, 2, 2, false, {2, 2, 2}, {}});
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{22, 100, 103, 106, 39, 5, 196, 199}));
}

TEST_F(HypergeometricTest, ReferenceCases) {
  ExpectCases({
      {"H1 n", OneSample(2), {0.05, 0.8, 0.5, 0.6, 0, 500}, 4, 139.9},
      {"H2 n, exact", OneSample(1, {Exact}), {0.05, 0.8, 0.3, 0.45, 0, 400}, 4, 57, {0, 2, 5}, {4}},
      {"H2 n, no box", OneSample(1), {0.05, 0.8, 0.3, 0.45, 0, 400}, 4, 53.13},
      {"H4 n, equivalence", OneSample(3), {0.05, 0.8, 0.3, 0.7, 0.5, 0, 1000}, 5, 46.42},
      {"H5 power", OneSample(1), {0.05, 0, 0.1, 0.2, 80, 200}, 1, 0.9501},
      {"H5 power, exact",
       OneSample(1, {Exact}),
       {0.05, 0, 0.1, 0.2, 80, 200},
       1,
       0.9495,
       {0, 2, 5},
       {4}},
      {"H6 N", OneSample(2), {0.05, 0.8, 0.5, 0.6, 150, 0}, 5, 659.0},
      {"H7 n1", TwoSamples(2, 0, 2, 2), {0.05, 0.8, 0, 0.3, 0.5, 0, 1, 400, 1}, 5, 73.81},
      {"HC1 n",
       {false, HypergeometricIndex, 0, 2, 1, 2, false, {}, {}},
       {0.95, 0.1, 0.5, 0, 1000},
       3,
       277.8},
  });
}

// Exact powers against the hypergeometric tails summed in 30-digit arithmetic (as R's phyper),
// H1 interpolated between the neighbouring counts of marked units.
TEST_F(HypergeometricTest, ExactPowerEqualsTheHypergeometricTails) {
  ApplyDiscreteDesign(OneSample(1, {Exact}));
  struct Case {
    Double n, power;
  };
  for (const Case& c : {Case{56, 0.782393794080450}, Case{57, 0.817221566737618}}) {
    TypeTestValues({0.05, 0.8, 0.3, 0.45, c.n, 400});
    EXPECT_NEAR(PowerShown(), c.power, 1e-9);
  }
  TypeTestValues({0.05, 0.8, 0.1, 0.2, 80, 200});
  EXPECT_NEAR(PowerShown(), 0.949520977788095, 1e-9);
}

TEST_F(HypergeometricTest, ExactSampleSizeIsTheFirstCrossingWithinThePopulation) {
  for (Double N : {60.0, 400.0, 5000.0}) {
    for (Double target : {0.6, 0.8, 0.95}) {
      SCOPED_TRACE(testing::Message() << "N " << N << ", target " << target);
      ApplyDiscreteDesign(OneSample(2, {Exact}));
      TypeTestValues({0.05, target, 0.5, 0.7, 0, N});
      const Double n = SolveShown(4);
      ASSERT_NE(n, NoValue);
      ASSERT_LE(n, N);
      G.ParValues[4] = n;
      EXPECT_GE(PowerShown(), target);
      G.ParValues[4] = n - 1;
      EXPECT_LT(PowerShown(), target);
    }
  }
}

// A census (n = N) knows the proportion: the power is 1 on the tested side of H0, 0 otherwise;
// the interval has width 0 (the continuity correction aside).
TEST_F(HypergeometricTest, Census) {
  const std::vector<DiscretePowerCase> cases = {
      {"two-sided", OneSample(2), {0.05, 0.8, 0.5, 0.6, 200, 200}, 1},
      {"right, H1 below H0", OneSample(1), {0.05, 0.8, 0.5, 0.4, 200, 200}, 0},
      {"equivalence", OneSample(3), {0.05, 0.8, 0.3, 0.7, 0.5, 200, 200}, 1},
      {"exact", OneSample(1, {Exact}), {0.05, 0.8, 0.5, 0.6, 200, 200}, 1},
      {"exact, H1 below H0", OneSample(1, {Exact}), {0.05, 0.8, 0.5, 0.4, 200, 200}, 0},
      {"cc", OneSample(2, {Continuity}), {0.05, 0.8, 0.5, 0.6, 200, 200}, 1},
  };
  ExpectPowers(cases, 0);
  ApplyDiscreteDesign({false, HypergeometricIndex, 0, 2, 1, 2, false, {}, {}});
  TypeTestValues({0.95, 0, 0.5, 1000, 1000});
  EXPECT_NEAR(SolveShown(1), 0, 1e-4);  // at the bottom of the width's range
}

TEST_F(HypergeometricTest, SampleWithinPopulation) {
  ApplyDiscreteDesign(OneSample(2));
  TypeTestValues({0.05, 0, 0.5, 0.6, 300, 200});
  EXPECT_EQ(SolveShown(1), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Sample Size has to be less than or equal to 200.");
  // Power 0.9999 needs more than the population: n is searched up to N only.
  platform.messages.clear();
  TypeTestValues({0.05, 0.9999, 0.5, 0.5001, 0, 200});
  const Double n = SolveShown(4);
  EXPECT_TRUE(n == NoValue || n <= 200);
  EXPECT_TRUE(platform.messages.empty());
  // Two samples: n2 = n1 + difference must fit population 2.
  platform.messages.clear();
  ApplyDiscreteDesign(TwoSamples(2, 0, 1, 0));
  TypeTestValues({0.05, 0, 0, 0.3, 0.5, 100, 50, 400, 120});
  EXPECT_EQ(SolveShown(1), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Sample Size 2 - Sample Size 1 has to be less than or equal to 20.");
}

// Exact mode cannot solve the population size: the critical counts jump with it.
TEST_F(HypergeometricTest, ExactPopulationNotSolvable) {
  ApplyDiscreteDesign(OneSample(2, {Exact}));
  TypeTestValues({0.05, 0.8, 0.5, 0.6, 150, 0});
  EXPECT_EQ(SolveShown(5), NoValue);
  EXPECT_TRUE(platform.messages.empty());
}
