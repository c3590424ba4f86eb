// Finite Population: the population mean (Cochran 1977) and the routing of the population
// proportion to the hypergeometric designs.
#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"

namespace {

constexpr Integer FinitePopulationIndex = 8;

DiscreteDesign Mean(Integer procedure, Integer samples, Integer tails,
                    std::vector<Integer> choices = {}) {
  return {false, FinitePopulationIndex, 0, procedure, samples, tails, false, choices, {}};
}

class FinitePopulationTest : public DiscreteDesignTest {};

}  // namespace

TEST_F(FinitePopulationTest, ParameterLists) {
  struct Case {
    DiscreteDesign design;
    std::vector<Integer> entries;
  };
  const std::vector<Case> cases = {
      {Mean(0, 1, 2, {1}), {0, 1, 57, 59, 2, 14, 31}},
      {Mean(0, 1, 3), {0, 1, 6, 7, 58, 2, 14, 31}},
      {Mean(0, 2, 2, {1, 0, 2}), {0, 1, 61, 62, 2, 39, 42, 196, 199}},
      {Mean(0, 2, 2, {2, 1, 0}), {0, 1, 61, 86, 88, 2, 39, 38, 196, 197}},
      {Mean(0, 2, 3, {0, 2, 1}), {0, 1, 6, 7, 86, 87, 2, 39, 5, 196, 198}},
      {Mean(2, 2, 2, {2, 2}), {22, 100, 2, 39, 5, 196, 199}},
      {Mean(1, 1, 1), {143, 19, 2, 14, 31}},
      // The population proportion is the hypergeometric design.
      {{false, FinitePopulationIndex, 1, 0, 1, 2, false, {0}, {}}, {0, 1, 35, 83, 14, 31}},
  };
  for (const Case& c : cases) {
    ApplyDiscreteDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.entries);
  }
}

TEST_F(FinitePopulationTest, ReferenceCases) {
  ExpectCases({
      {"FP1 n", Mean(0, 1, 2, {0}), {0.05, 0.8, 0, 0.3, 1, 0, 500}, 5, 74.28},
      {"FP3 n1", Mean(0, 2, 2, {1, 2, 2}), {0.05, 0.8, 0, 0.4, 1, 0, 1, 400, 1}, 5, 78.81},
      {"FP4 n, equivalence", Mean(0, 1, 3), {0.05, 0.8, -0.4, 0.4, 0, 1, 0, 1000}, 6, 50.82},
      {"FP5 n", Mean(2, 1, 2), {0.95, 0.2, 1, 0, 2000}, 3, 322.4},
      {"FP7 N", Mean(0, 1, 2, {0}), {0.05, 0.8, 0, 0.3, 1, 80, 0}, 6, 964.4},
      {"proportion: H1 n",
       {false, FinitePopulationIndex, 1, 0, 1, 2, false, {0}, {}},
       {0.05, 0.8, 0.5, 0.6, 0, 500},
       4,
       139.9},
  });
}

// A census: the mean is known, the power 1 on the tested side; the population below the sample
// is refused; H0 given with the H1 difference cannot be solved.
TEST_F(FinitePopulationTest, CensusAndBounds) {
  ApplyDiscreteDesign(Mean(0, 1, 2, {0}));
  TypeTestValues({0.05, 0.8, 0, 0.3, 1, 500, 500});
  G.CalcPar = 1;
  EXPECT_EQ(FamilyResidual() + 0.8, 1);
  TypeTestValues({0.05, 0.8, 0, 0.3, 1, 600, 500});
  EXPECT_EQ(SolveShown(1), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Sample Size has to be less than or equal to 500.");
  ApplyDiscreteDesign(Mean(0, 1, 2, {1}));
  TypeTestValues({0.05, 0.8, 0, 0.3, 1, 80, 500});
  EXPECT_EQ(SolveShown(2), NoValue);
}
