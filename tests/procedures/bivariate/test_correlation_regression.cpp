// The correlation test (Fisher's z) and the regression slope test: reference cases with every
// position solved back, the checks and the designs at the edges of their ranges.
#include <random>

#include "procedures/TestDesignFixture.h"

namespace {

// Menu indices of the correlation and regression test procedures, passed as the first field of
// every TestDesign built below; the bivariate entries compare themselves against the same two
// menus.
constexpr Integer CorrelationMenu = 17, RegressionMenu = 18;

// Fields follow TestDesign's order: menu index, number of samples, tails (1 one-sided, 2
// two-sided, 3 equivalence, as the case names use them), left tail and the chosen alternative of
// each offered group, frame by frame.
TestDesign Correlation(Integer samples, Integer tails, std::vector<Integer> choices,
                       bool left = false) {
  return {CorrelationMenu, samples, tails, left, std::move(choices)};
}

// Left defaults to false, so a one-sided design tests the right tail unless true is passed, as the
// G7 case does.
TestDesign Regression(Integer samples, Integer tails, std::vector<Integer> choices,
                      bool left = false) {
  return {RegressionMenu, samples, tails, left, std::move(choices)};
}

class CorrelationRegressionTest : public TestDesignTest {
 protected:
  // The shown power at the typed values, or NoValue.
  Double ShownPower(const TestDesign& design, const std::vector<Double>& values) {
    // The design goes first because it lays out the parameter list whose positions TypeTestValues
    // fills; in every case position 0 holds the level and position 1 the power, typed as 0 and
    // solved here.
    ApplyTestDesign(design);
    TypeTestValues(values);
    return SolveShown(1);
  }
};

}  // namespace

// Each design's listed entry ids must match exactly, in order; a two-sample design takes one
// choice per offered group, up to three for regression.
TEST_F(CorrelationRegressionTest, ParameterLists) {
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Integer> entries;
  };
  const std::vector<Case> cases = {
      {"corr 1s ratio", Correlation(1, 2, {2}), {0, 1, 185, 188, 85}},
      {"corr 1s equivalence", Correlation(1, 3, {}), {0, 1, 194, 195, 186, 85}},
      {"corr 2s difference, n2 value", Correlation(2, 1, {1, 0}), {0, 1, 189, 190, 192, 4, 37}},
      {"regr 1s difference", Regression(1, 1, {1}), {0, 1, 203, 205, 212, 213, 85}},
      {"regr 1s equivalence", Regression(1, 3, {}), {0, 1, 6, 7, 204, 212, 213, 85}},
      {"regr 2s difference only",
       Regression(2, 2, {1, 1, 2}),
       {0, 1, 207, 210, 212, 214, 221, 4, 5}},
      {"regr 2s slopes", Regression(2, 2, {2, 0, 1}), {0, 1, 207, 208, 211, 212, 214, 215, 4, 38}},
      {"regr 2s equivalence, difference",
       Regression(2, 3, {1, 2, 2}),
       {0, 1, 6, 7, 210, 212, 214, 222, 4, 5}},
      {"regr 2s equivalence, slopes",
       Regression(2, 3, {0, 2, 2}),
       {0, 1, 6, 7, 208, 209, 212, 214, 222, 4, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyTestDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.entries);
  }
}

TEST_F(CorrelationRegressionTest, ReferenceCases) {
  // Each case gives name, design, values, the position solved, its expected value, then the
  // positions that may answer with another value of the same power and the positions expected to
  // show "-". R1 solves position 4, the size typed as 0, to 84.95; G2's empty list and {2} mark
  // its H0 as not solvable, while R2's {2} lets H0 answer with another value of equal power.
  ExpectReferenceCases({
      {"R1 n", Correlation(1, 2, {0}), {0.05, 0.8, 0, 0.3, 0}, 4, 84.95},
      {"R2 power right", Correlation(1, 1, {1}), {0.05, 0, 0.3, 0.2, 100}, 1, 0.7631, {2}},
      {"R3 n equivalence", Correlation(1, 3, {}), {0.05, 0.8, 0.3, 0.7, 0.5, 0}, 5, 122.0, {4}},
      {"R4 n1", Correlation(2, 2, {0, 2}), {0.05, 0.8, 0, 0.3, 0.5, 0, 1}, 5, 276.1},
      {"R7 H1", Correlation(1, 2, {0}), {0.05, 0.8, 0.2, 0, 80}, 3, 0.4793},
      {"G1 n", Regression(1, 2, {0}), {0.05, 0.8, 0, 0.5, 1, 1, 0}, 6, 34.38},
      {"G2 power right",
       Regression(1, 1, {1}),
       {0.05, 0, 0.2, 0.3, 0.8, 0.5, 60},
       1,
       0.4122,
       {},
       {2}},
      {"G3 n equivalence",
       Regression(1, 3, {}),
       {0.05, 0.8, -0.4, 0.4, 0.1, 1, 1.2, 0},
       7,
       50.89,
       {4}},
      {"G4 n1", Regression(2, 2, {1, 2, 2}), {0.05, 0.8, 0, 0.4, 1, 1, 1, 0, 1}, 7, 100.1},
      {"G7 H1 left", Regression(1, 1, {0}, true), {0.05, 0.9, 0, 0, 1, 1, 25}, 3, -0.6159},
  });
}

// The two-sample designs with the slopes (or correlations) given one by one, and their
// equivalence forms: every position solves back from a power the design reaches.
TEST_F(CorrelationRegressionTest, TwoSampleDesignsSolveBack) {
  // These designs carry no reference value: the power they reach becomes the target every other
  // position is solved back from.
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Double> values;
  };
  const std::vector<Case> cases = {
      {"corr 2s ratio, n2 difference", Correlation(2, 1, {2, 1}), {0.05, 0, 0.1, 0.2, 2.5, 80, 20}},
      {"regr 2s ratio", Regression(2, 2, {2, 1, 2}), {0.05, 0, 0.1, 0.5, 2, 1.5, 1, 0.5, 60, 1.5}},
      {"regr 2s equivalence difference",
       Regression(2, 3, {1, 0, 0}),
       {0.05, 0, -0.5, 0.5, 0.2, 1, 1, 1.3, 30, 35}},
      {"regr 2s equivalence slopes",
       Regression(2, 3, {1 + 1, 2, 1}),
       {0.05, 0, -0.5, 0.5, 0.5, 1.2, 1, 1, 1.2, 40, 5}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyTestDesign(c.design);
    TypeTestValues(c.values);
    const Double power = SolveShown(1);
    // The case stops unless the power lies strictly between 0.2 and 0.99, so the round trip starts
    // from a power the other positions can be solved to.
    ASSERT_GT(power, 0.2);
    ASSERT_LT(power, 0.99);
    // No lists of same-power or unsolvable positions: every position must return the value it was
    // typed with.
    ReferenceCase reference{c.name, c.design, c.values, 1, power};
    ExpectRoundTrip(reference, power);
    EXPECT_TRUE(platform.messages.empty());
  }
}

TEST_F(CorrelationRegressionTest, CheckMessages) {
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Double> values;
    Integer solve;
    std::string message;
  };
  // Each bound is the range end less the typed partner value. In "corr H1 beyond 1", H0 0.5 plus a
  // difference of 0.6 leaves the range, and the bound is 0.99999 - 0.5 = 0.49999. In "corr n2
  // below 4", n1 is 50, so a difference of -47 gives n2 = 3 and the bound is 4 - 50 = -46.
  const std::vector<Case> cases = {
      {"corr n below 4",
       Correlation(1, 2, {0}),
       {0.05, 0, 0, 0.3, 3.5},
       1,
       "Sample Size has to be greater than or equal to 4."},
      {"corr H1 beyond 1",
       Correlation(1, 2, {1}),
       {0.05, 0, 0.5, 0.6, 50},
       1,
       "H1: Corr.Coeff. - H0: Corr.Coeff. has to be less than or equal to 0.49999"},
      {"corr right limit beyond 1",
       Correlation(1, 3, {}),
       {0.05, 0, 0.3, 1.2, 0.5, 50},
       1,
       "H0: Right Equivalence Limit has to be less than or equal to 0.99999"},
      {"corr limits out of order",
       Correlation(1, 3, {}),
       {0.05, 0, 0.6, 0.4, 0.5, 50},
       1,
       "H0: Left Equivalence Limit has to be less than or equal to 0.4"},
      {"corr n2 below 4",
       Correlation(2, 2, {0, 1}),
       {0.05, 0, 0, 0.3, 0.5, 50, -47},
       1,
       "Sample Size 2 - Sample Size 1 has to be greater than or equal to -46."},
      {"corr H0 difference leaves (-1, 1)",
       Correlation(2, 2, {0, 2}),
       {0.05, 0, 0.8, 0.3, 0.5, 50, 1},
       1,
       "H0: Corr.Coeff.2 - Corr.Coeff.1 has to be less than or equal to 0.69999"},
      {"regr covariate sd 2 not positive",
       Regression(2, 2, {1, 1, 2}),
       {0.05, 0, 0, 0.4, 1, 1, -1, 50, 1},
       1,
       "Std.Dev.Cov.2 - Std.Dev.Cov.1 has to be greater than or equal to -0.99999"},
      {"regr limits out of order",
       Regression(1, 3, {}),
       {0.05, 0, 0.4, -0.4, 0, 1, 1, 50},
       1,
       "H0: Left Equivalence Limit has to be less than or equal to -0.4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fixture's message list keeps growing across cases, so it is emptied first; each case
    // must then raise exactly one message, and solving must show "-".
    platform.messages.clear();
    ApplyTestDesign(c.design);
    TypeTestValues(c.values);
    EXPECT_EQ(SolveShown(c.solve), NoValue);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
  }
}

// Sizes at the lowest the search allows, typed just above it, and correlations at the ends of
// their range: a power in [0, 1] or "-", never a number outside.
TEST_F(CorrelationRegressionTest, EdgesGivePowerOrNoValue) {
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Double> values;
  };
  const std::vector<Case> cases = {
      {"regr 2s sizes 3 and 3", Regression(2, 2, {1, 1, 0}), {0.05, 0, 0, 0.4, 1, 1, 0, 3, 3}},
      {"regr 2s sizes 3 and 3.2, left",
       Regression(2, 1, {1, 1, 0}, true),
       {0.05, 0, 0, -9, 1, 1, 0, 3, 3.2}},
      {"regr 2s ratio 1, equivalence",
       Regression(2, 3, {1, 2, 2}),
       {0.05, 0, -1, 1, 0, 1, 1, 1, 3, 1}},
      {"regr 1s size 3", Regression(1, 2, {0}), {0.05, 0, 0, 5, 1, 1, 3}},
      {"corr H1 at 0.99999", Correlation(1, 2, {0}), {0.05, 0, -0.99999, 0.99999, 4}},
      {"corr H1 at -0.99999 left",
       Correlation(1, 1, {0}, true),
       {0.05, 0, 0.99999, -0.99999, 99999}},
      {"corr equivalence at the ends",
       Correlation(1, 3, {}),
       {0.05, 0, -0.99999, 0.99999, 0.99999, 4}},
      {"corr 2s at the ends", Correlation(2, 2, {0, 0}), {0.05, 0, 0, -0.99999, 0.99999, 4, 4}},
  };
  // Only a shown power is range-checked; "-" is an accepted answer at these edges.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Double power = ShownPower(c.design, c.values);
    if (power != NoValue) {
      EXPECT_GE(power, 0);
      EXPECT_LE(power, 1);
    }
  }
  // Solving the size near its lower bound finds a size of 3 or more, or none.
  ApplyTestDesign(Regression(2, 2, {1, 1, 2}));
  // A target power of 0.1, barely above the level of 0.05, asks for a first sample size (position
  // 7, as in G4) close to the lowest the search allows.
  TypeTestValues({0.05, 0.1, 0, 50, 1, 1, 1, 0, 1});
  const Double n1 = SolveShown(7);
  if (n1 != NoValue) {
    EXPECT_GE(n1, 3);
  }
}

// H1 given as a difference leaves the power independent of H0: "-" rather than any H0.
TEST_F(CorrelationRegressionTest, RegressionH0WithDifferenceIsNotSolvable) {
  // Choice 1 gives H1 as a difference from H0, so solving H0 at position 2 must show "-" rather
  // than a value.
  ApplyTestDesign(Regression(1, 2, {1}));
  TypeTestValues({0.05, 0.8, 0, 0.5, 1, 1, 40});
  EXPECT_EQ(SolveShown(2), NoValue);
}
