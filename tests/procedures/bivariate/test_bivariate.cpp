// The Bivariate Normal distribution's entries: reference cases with every position solved
// back, the entries that plan a correlation, a slope or a paired mean against the menu's own
// tests, and the slope bound |b| s1 < s2.
#include <random>

#include "procedures/bivariate/BivariateDesign.h"

namespace {

enum Entry : Integer { MeanDifference = 0, SdRatio = 1, CorrelationEntry = 2, SlopeEntry = 3 };

struct BivariateCase {
  std::string name;
  BivariateDesign design;
  std::vector<Double> values;
  Integer solve;
  Double expected;  // NoValue for "-"
  std::vector<Integer> samePowerOnly = {}, notSolvable = {};
};

class BivariateTest : public TestDesignTest {
 protected:
  void ExpectBivariateCases(const std::vector<BivariateCase>& cases) {
    for (const BivariateCase& c : cases) {
      SCOPED_TRACE(c.name);
      ApplyBivariateDesign(c.design);
      TypeTestValues(c.values);
      const Double solved = SolveShown(c.solve);
      EXPECT_TRUE(platform.messages.empty());
      if (c.expected == NoValue) {
        EXPECT_EQ(solved, NoValue);
        continue;
      }
      EXPECT_NEAR(solved, c.expected, FourDigits(c.expected));
      ExpectRoundTrip({c.name, {}, c.values, c.solve, c.expected, c.samePowerOnly, c.notSolvable},
                      solved);
    }
  }

  Double ShownAt(Integer pos, const std::vector<Double>& values) {
    TypeTestValues(values);
    return SolveShown(pos);
  }
};

}  // namespace

TEST_F(BivariateTest, ParameterListsAndProcedureTexts) {
  struct Case {
    std::string name;
    BivariateDesign design;
    std::vector<Integer> entries;
    std::string procText;
  };
  const std::vector<Case> cases = {
      {"E0 test",
       {MeanDifference, 0, 2, false, {1, 2}},
       {0, 1, 157, 159, 216, 219, 220, 85},
       "Mean2 - Mean1"},
      {"E0 equivalence",
       {MeanDifference, 0, 3, false, {1}},
       {0, 1, 6, 7, 158, 216, 218, 220, 85},
       "Mean2 - Mean1"},
      {"E0 interval",
       {MeanDifference, 2, 2, false, {0}},
       {22, 101, 100, 216, 217, 220, 85},
       "Mean2 - Mean1"},
      {"E0 estimate one-sided",
       {MeanDifference, 1, 1, false, {2}},
       {143, 19, 216, 219, 220, 85},
       "Mean2 - Mean1"},
      {"E1 ratio", {SdRatio, 0, 2, false, {1}}, {0, 1, 114, 115, 220, 85}, "Std.Dev.2 / Std.Dev.1"},
      {"E1 equivalence, two sds",
       {SdRatio, 0, 3, false, {0}},
       {0, 1, 116, 117, 139, 140, 220, 85},
       "Std.Dev.2 / Std.Dev.1"},
      {"E2 test",
       {CorrelationEntry, 0, 2, false, {1}},
       {0, 1, 185, 187, 85},
       "Correlation Coefficient"},
      {"E2 interval",
       {CorrelationEntry, 2, 2, false, {}},
       {22, 100, 220, 85},
       "Correlation Coefficient"},
      {"E3 test",
       {SlopeEntry, 0, 1, false, {2, 1}},
       {0, 1, 203, 206, 216, 218, 85},
       "Regression Coefficient"},
      {"E3 equivalence",
       {SlopeEntry, 0, 3, false, {2}},
       {0, 1, 6, 7, 204, 216, 219, 85},
       "Regression Coefficient"},
      {"E3 estimate",
       {SlopeEntry, 1, 2, false, {2}},
       {143, 18, 216, 219, 220, 85},
       "Regression Coefficient"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyBivariateDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.entries);
    EXPECT_EQ(G.ProcText, c.procText);
  }
}

TEST_F(BivariateTest, ReferenceCases) {
  ExpectBivariateCases({
      {"BV1 n",
       {MeanDifference, 0, 2, false, {0, 2}},
       {0.05, 0.8, 0, 0.3, 1, 1.2, 0.6, 0},
       7,
       89.18,
       {5}},
      {"BV3 n", {SdRatio, 0, 2, false, {1}}, {0.05, 0.8, 1, 1.3, 0.4, 0}, 5, 99.22},
      {"BV5 n equivalence",
       {SdRatio, 0, 3, false, {1}},
       {0.05, 0.8, 0.8, 1.25, 1, 0.6, 0},
       6,
       114.1,
       {4}},
      {"BV6 n interval", {CorrelationEntry, 2, 2, false, {}}, {0.95, 0.3, 0.5, 0}, 3, 98.42},
      {"BV7 n", {SlopeEntry, 0, 2, false, {0, 0}}, {0.05, 0.8, 0, 0.4, 1, 1, 0}, 6, 44.18},
      {"BV8 n interval",
       {MeanDifference, 2, 2, false, {2}},
       {0.95, 0.9, 0.5, 1, 1, 0.5, 0},
       6,
       77.00},
      {"BV11 sd1", {SlopeEntry, 0, 2, false, {0, 2}}, {0.05, 0.8, 0, 0.4, 1, 1.2, 50}, 4, NoValue},
  });
}

// Designs beyond the reference cases: from the criterion the values achieve, every position
// solves back (or, where the criterion is symmetric in it, to another value that achieves it).
TEST_F(BivariateTest, DesignsSolveBack) {
  struct Case {
    std::string name;
    BivariateDesign design;
    std::vector<Double> values;
    std::vector<Integer> samePowerOnly = {};
  };
  const std::vector<Case> cases = {
      {"E0 left, ratio to H0",
       {MeanDifference, 0, 1, true, {2, 1}},
       {0.05, 0, 1, 0.8, 1, 0.2, 0.3, 60}},
      {"E0 estimate one-sided", {MeanDifference, 1, 1, false, {0}}, {0.05, 0.2, 1, 1.5, 0.7, 50}},
      {"E1 equivalence, two sds",
       {SdRatio, 0, 3, false, {0}},
       {0.05, 0, 0.8, 1.25, 1, 1.05, 0.5, 150},
       {4, 5}},
      {"E1 right, two sds", {SdRatio, 0, 1, false, {0}}, {0.05, 0, 1, 1, 1.25, 0.3, 70}},
      {"E2 interval", {CorrelationEntry, 2, 2, false, {}}, {0.95, 0.25, 0.4, 120}},
      {"E3 equivalence, s2 difference",
       {SlopeEntry, 0, 3, false, {1}},
       {0.05, 0, -0.4, 0.4, 0.05, 1, 0.2, 60},
       {4}},
      {"E3 interval, s2 value", {SlopeEntry, 2, 2, false, {0}}, {0.95, 0, 0.5, 1, 1.2, 0.4, 60}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyBivariateDesign(c.design);
    const Double criterion = ShownAt(1, c.values);
    ASSERT_NE(criterion, NoValue);
    std::vector<Double> values = c.values;
    values[1] = criterion;
    ExpectRoundTrip({c.name, {}, values, 1, criterion, c.samePowerOnly}, criterion);
    EXPECT_TRUE(platform.messages.empty());
  }
}

// The entries that plan a correlation, a slope or a paired mean give the menu's own test's
// numbers: the correlation test itself, the slope test with the residual sd s2^2 - b^2 s1^2
// and covariate sd s1, the paired t test with the sd of the differences.
TEST_F(BivariateTest, EntriesAgreeWithTheMenuTestsOnRandomDesigns) {
  std::mt19937 rng(20261216);
  const auto uniform = [&](Double lo, Double hi) {
    return std::uniform_real_distribution<Double>(lo, hi)(rng);
  };
  for (int trial = 0; trial < 40; ++trial) {
    SCOPED_TRACE("trial " + std::to_string(trial));
    const Integer tails = 1 + trial % 2;
    const bool left = trial % 4 == 1;
    const Double alpha = uniform(0.01, 0.1), n = uniform(10, 200);
    const Double sd1 = uniform(0.5, 2), sd2 = uniform(0.5, 2), rho = uniform(-0.9, 0.9);

    const Double rho0 = uniform(-0.5, 0.5), rho1 = rho0 + (left ? -1 : 1) * uniform(0.05, 0.4);
    ApplyTestDesign({17, 1, tails, left, {0}});
    const Double menuCorrelation = ShownAt(1, {alpha, 0, rho0, rho1, n});
    ASSERT_NE(menuCorrelation, NoValue);
    ApplyBivariateDesign({CorrelationEntry, 0, tails, left, {0}});
    EXPECT_DOUBLE_EQ(ShownAt(1, {alpha, 0, rho0, rho1, n}), menuCorrelation);

    const Double bound = 0.9 * sd2 / sd1, slope0 = uniform(-bound, bound) / 2;
    const Double slope1 = slope0 + (left ? -1 : 1) * uniform(0, bound / 2);
    const Double sdResidual = std::sqrt(sd2 * sd2 - slope1 * slope1 * sd1 * sd1);
    ApplyTestDesign({18, 1, tails, left, {0}});
    const Double menuSlope = ShownAt(1, {alpha, 0, slope0, slope1, sdResidual, sd1, n});
    ASSERT_NE(menuSlope, NoValue);
    ApplyBivariateDesign({SlopeEntry, 0, tails, left, {0, 0}});
    EXPECT_NEAR(ShownAt(1, {alpha, 0, slope0, slope1, sd1, sd2, n}), menuSlope, 1e-6);

    const Double mean1 = (left ? -1 : 1) * uniform(0.05, 0.5);
    const Double sdDifference = std::sqrt(sd1 * sd1 + sd2 * sd2 - 2 * rho * sd1 * sd2);
    ApplyTestDesign({1, 1, tails, left, {0}});
    const Double menuPaired = ShownAt(1, {alpha, 0, 0, mean1, sdDifference, n});
    ASSERT_NE(menuPaired, NoValue);
    ApplyBivariateDesign({MeanDifference, 0, tails, left, {0, 0}});
    EXPECT_NEAR(ShownAt(1, {alpha, 0, 0, mean1, sd1, sd2, rho, n}), menuPaired, 1e-6);
  }
}

// The Pitman-Morgan power depends on rho squared and on the ratio only through
// |ln(ratio / H0)| (two-sided): the mirrored designs give the same power.
TEST_F(BivariateTest, SdRatioPowerSymmetries) {
  ApplyBivariateDesign({SdRatio, 0, 2, false, {1}});
  const Double power = ShownAt(1, {0.05, 0, 1.1, 1.43, 0.4, 60});
  EXPECT_NEAR(ShownAt(1, {0.05, 0, 1.1, 1.1 * 1.1 / 1.43, -0.4, 60}), power, 1e-6);
  // The two H1 standard deviations give the ratio.
  ApplyBivariateDesign({SdRatio, 0, 2, false, {0}});
  EXPECT_NEAR(ShownAt(1, {0.05, 0, 1.1, 2, 2.86, 0.4, 60}), power, 1e-6);
}

// The slope test needs |b| s1 < s2: a typed slope beyond is refused, a solved s1 or s2 stays
// inside it, and the interval entries of s1 and s2 keep the residual sd positive.
TEST_F(BivariateTest, SlopeBound) {
  ApplyBivariateDesign({SlopeEntry, 0, 2, false, {0, 0}});
  EXPECT_EQ(ShownAt(1, {0.05, 0, 0, 1.5, 1, 1, 50}), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "H1: Regression Coefficient has to be less than or equal to 0.99999");
  platform.messages.clear();

  const std::vector<Double> values = {0.05, 0.9, 0, 0.6, 1, 1, 40};
  const Double sd1 = ShownAt(4, values);
  ASSERT_NE(sd1, NoValue);
  EXPECT_LT(0.6 * sd1, 1.0);
  const Double sd2 = ShownAt(5, values);
  ASSERT_NE(sd2, NoValue);
  EXPECT_GT(sd2, 0.6);
  EXPECT_TRUE(platform.messages.empty());

  // s2 = s1 - 0.2: a solved s1 keeps 0.5 s1 below s1 - 0.2.
  ApplyBivariateDesign({SlopeEntry, 0, 2, false, {0, 1}});
  const Double sd1WithDifference = ShownAt(4, {0.05, 0.8, 0, 0.5, 1, -0.2, 40});
  if (sd1WithDifference != NoValue) {
    EXPECT_LT(0.5 * sd1WithDifference, sd1WithDifference - 0.2);
  }
}

TEST_F(BivariateTest, SizeChecks) {
  struct Case {
    std::string name;
    BivariateDesign design;
    std::vector<Double> values;
    Integer solve;
  };
  const std::vector<Case> cases = {
      {"E1 n 3.5", {SdRatio, 0, 2, false, {1}}, {0.05, 0, 1, 1.3, 0.4, 3.5}, 1},
      {"E2 interval n 3.5", {CorrelationEntry, 2, 2, false, {}}, {0.95, 0, 0.5, 3.5}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.messages.clear();
    ApplyBivariateDesign(c.design);
    EXPECT_EQ(ShownAt(c.solve, c.values), NoValue);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, "Sample Size has to be greater than or equal to 4.");
  }
}
