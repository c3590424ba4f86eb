// Exponential designs: the location by the sample minimum, the scale by chi-square and F laws.
#include <gtest/gtest.h>

#include <cmath>

#include "DistributionDesignFixture.h"
#include "procedures/kit/Family.h"
#include "stats/RANDDIST.h"
#include "support/SimulatedTrials.h"

namespace {

using Exponential = DistributionDesignTest;

DistDesign ExpTest(Integer entry, Integer samples, Integer tails, std::vector<Integer> choices = {},
                   bool left = false) {
  return DistDesign{DistExponential, entry, 0, samples, tails, left, choices, {}};
}

DistDesign ExpEstimate(Integer procedure, Integer entry, Integer samples, Integer tails,
                       std::vector<Integer> choices = {}) {
  return DistDesign{DistExponential, entry, procedure, samples, tails, false, choices, {}};
}

TEST_F(Exponential, ParameterListsByDesign) {
  struct Case {
    DistDesign design;
    std::vector<Integer> list;
    std::string procText;
  };
  const std::vector<Case> cases = {
      {ExpTest(0, 1, 1, {2}), {0, 1, 131, 134, 146, 85}, "Location (Scale known)"},
      {ExpTest(0, 1, 3), {0, 1, 135, 136, 132, 146, 85}, ""},
      {ExpTest(1, 1, 2, {1}), {0, 1, 142, 125, 85}, "Scale (location known)"},
      {ExpTest(2, 1, 3), {0, 1, 129, 130, 124, 85}, "Scale (location unknown)"},
      {ExpTest(1, 2, 2, {1, 0}), {0, 1, 127, 128, 4, 37}, "Scale2 / Scale1 (location known)"},
      {ExpTest(2, 2, 1, {0, 2}), {0, 1, 127, 26, 141, 4, 5}, ""},
      {ExpTest(2, 2, 3, {0, 1}), {0, 1, 129, 130, 26, 141, 4, 38}, ""},
      {ExpEstimate(2, 0, 1, 2), {22, 100, 146, 85}, ""},
      {ExpEstimate(1, 0, 1, 1), {143, 19, 146, 85}, ""},
      {ExpEstimate(2, 1, 2, 2, {2}), {22, 101, 145, 4, 5}, ""},
      {ExpEstimate(1, 2, 1, 2), {143, 23, 85}, ""},
  };
  for (const Case& c : cases) {
    ApplyDistDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.list);
    if (!c.procText.empty()) {
      EXPECT_EQ(G.ProcText, c.procText);
    }
  }
}

TEST_F(Exponential, ReferenceCases) {
  ExpectDistReferenceCases({
      {"EX1", ExpTest(0, 1, 1, {1}), {0.05, 0.8, 0, 0.1, 1, 0}, 5, 27.73, {}, {2}},
      {"EX2", ExpTest(0, 1, 2, {0}), {0.05, 0, 0, 0.05, 1, 50}, 1, 0.3046},
      {"EX3", ExpTest(0, 1, 3), {0.05, 0.8, -0.4, 0.4, 0, 1, 0}, 6, 7.099, {4}},
      {"EX4", ExpTest(1, 1, 1, {0}), {0.05, 0.8, 1, 1.5, 0}, 4, 36.37},
      {"EX5", ExpTest(2, 2, 2, {1, 2}), {0.05, 0.8, 1, 1.5, 0, 1}, 4, 97.00},
      {"EX7", ExpEstimate(2, 0, 1, 2), {0.95, 0.1, 1, 0}, 3, 29.96},
      {"EX8", ExpEstimate(2, 1, 1, 2), {0.95, 0.9, 0.5, 0}, 3, 83.93},
      {"EX9", ExpEstimate(1, 0, 1, 2), {0.05, 0.05, 1, 0}, 3, 39.91},
      {"EX11", ExpTest(1, 1, 2, {0}), {0.05, 0.8, 1, 0, 40}, 3, 1.541},
  });
}

// Closed forms of the location designs: the right-tail power alpha e^(n d / theta) and the
// one-sided error bound of the unbiased estimate.
TEST_F(Exponential, LocationClosedForms) {
  ApplyDistDesign(ExpTest(0, 1, 1, {1}));
  TypeTestValues({0.05, 0, 2, 0.02, 0.5, 40});
  EXPECT_NEAR(SolveShown(1), 0.05 * std::exp(40 * 0.02 / 0.5), 1e-4);
  ApplyDistDesign(ExpTest(0, 1, 1, {1}, true));
  TypeTestValues({0.05, 0, 2, -0.02, 0.5, 40});
  EXPECT_NEAR(SolveShown(1), 1 - 0.95 * std::exp(-40 * 0.02 / 0.5), 1e-4);
  ApplyDistDesign(ExpEstimate(1, 0, 1, 1));
  TypeTestValues({0.05, 0.05, 1, 0});
  EXPECT_NEAR(SolveShown(3), (std::log(20.0) - 1) / 0.05, 1e-3);
}

// The equivalence power peaks where the left test starts to reject surely, so an H1 location
// is found on the side the tail names, around that point and not around the limits' middle.
TEST_F(Exponential, EquivalenceLocationRootsLieEitherSideOfThePeak) {
  const Double peak = -0.4 + std::log(20.0) / 20;
  for (bool left : {false, true}) {
    ApplyDistDesign(ExpTest(0, 1, 3, {}, left));
    TypeTestValues({0.05, 0.6, -0.4, 0.4, 0, 1, 20});
    const Double h1 = SolveShown(4);
    ASSERT_NE(h1, NoValue);
    EXPECT_EQ(h1 < peak, left) << h1;
    G.ParValues[4] = h1;
    EXPECT_NEAR(FamilyResidual(), 0, 1e-3);
  }
}

// Share of the simulated trials whose final p-value is below 0.05, under H1 or H0.
double RejectionRate(bool h1, Integer n1, Integer n2, int trials) {
  return TwoLookRejectionRate(*CurrentFamily(), h1, n1, n2, 0.05, trials);
}

// Half-width of the 99.9 % band of a proportion p estimated from n trials.
double Band(double p, int n) { return 3.2905 * std::sqrt(p * (1 - p) / n); }

// Simulated location tests (two looks of 20 observations) reject at the exact power under H1 and
// at the level under H0, within three standard errors of 4000 trials.
TEST_F(Exponential, SimulatedLocationTestsRejectAtTheExactPower) {
  const auto rejectionRate = [](bool h1) { return RejectionRate(h1, 40, 0, 4000); };
  const auto within = [](double p) { return 3 * std::sqrt(p * (1 - p) / 4000); };
  ApplyDistDesign(ExpTest(0, 1, 1, {1}));
  TypeTestValues({0.05, 0.8, 0, 0.05, 1, 40});
  const double power = 0.05 * std::exp(2.0);
  EXPECT_NEAR(rejectionRate(true), power, within(power));
  EXPECT_NEAR(rejectionRate(false), 0.05, within(0.05));
  ApplyDistDesign(ExpTest(0, 1, 2, {0}));
  TypeTestValues({0.05, 0.8, 0, 0.05, 1, 40});
  const double twoSided = PowerShown();
  EXPECT_NEAR(rejectionRate(true), twoSided, within(twoSided));
  EXPECT_NEAR(rejectionRate(false), 0.05, within(0.05));
  ApplyDistDesign(ExpTest(0, 1, 3));
  TypeTestValues({0.05, 0.8, -0.1, 0.1, 0, 1, 40});
  EXPECT_NEAR(rejectionRate(false), 0.05, within(0.05));
}

// Simulated scale tests reject at the calculated power under H1 and, under H0 (equivalence: at
// the left limit), at the calculated power of that configuration, within the 99.9 % band of
// 20000 trials.
TEST_F(Exponential, SimulatedScaleTestsRejectAtTheCalculatedPower) {
  struct Case {
    const char* name;
    DistDesign design;
    std::vector<Double> values;
    Integer h1Position;  // where H1 is typed, and its value under H0
    Double h0Value;
  };
  const std::vector<Case> cases = {
      {"entry 1, 1s, right", ExpTest(1, 1, 1, {0}), {0.05, 0.8, 1, 1.5, 36}, 3, 1},
      {"entry 1, 1s, left, H1 as ratio",
       ExpTest(1, 1, 1, {2}, true),
       {0.05, 0.8, 2, 0.7, 30},
       3,
       1},
      {"entry 1, 1s, two-sided", ExpTest(1, 1, 2, {0}), {0.05, 0.8, 1, 1.5, 40}, 3, 1},
      {"entry 2, 1s, two-sided", ExpTest(2, 1, 2, {0}), {0.05, 0.8, 1, 0.7, 25}, 3, 1},
      {"entry 1, 1s, equivalence", ExpTest(1, 1, 3), {0.05, 0.8, 0.7, 1.4, 1, 120}, 4, 0.7},
      // Few observations: 2n - 2 = 4 degrees of freedom, the exact chi-square series.
      {"entry 2, 1s, right, n 3", ExpTest(2, 1, 1, {0}), {0.05, 0.8, 1, 3, 3}, 3, 1},
      {"entry 2, 2s, two-sided (EX5)", ExpTest(2, 2, 2, {1, 2}), {0.05, 0.8, 1, 1.5, 97, 1}, 3, 1},
      {"entry 1, 2s, left, two scales",
       ExpTest(1, 2, 1, {0, 0}, true),
       {0.05, 0.8, 1, 2, 1.2, 30, 40},
       4,
       2},
      {"entry 2, 2s, equivalence", ExpTest(2, 2, 3, {1, 2}), {0.05, 0.8, 0.5, 2, 1, 60, 1}, 4, 0.5},
      {"entry 1, 2s, equivalence, two scales",
       ExpTest(1, 2, 3, {0, 2}),
       {0.05, 0.8, 0.6, 1.6, 3, 3, 50, 1},
       5,
       1.8},
  };
  constexpr int Trials = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyDistDesign(c.design);
    ASSERT_EQ(Integer(c.values.size()), G.LastPar + 1);
    TypeTestValues(c.values);
    const Integer size1 = c.design.samples == 2 ? G.LastPar - 1 : G.LastPar;
    const Integer n1 = Integer(c.values[size1]);
    const Integer n2 =
        c.design.samples == 2 ? Integer(SecondValue(size1 + 1, Single(n1), G.EffectForm)) : 0;
    const double power = PowerShown();
    EXPECT_NEAR(RejectionRate(true, n1, n2, Trials), power, Band(power, Trials));
    G.ParValues[c.h1Position] = c.h0Value;
    const double level = PowerShown();
    if (c.design.tails != 3) {
      EXPECT_NEAR(level, 0.05, 1e-3);
    }
    EXPECT_NEAR(RejectionRate(false, n1, n2, Trials), level, Band(level, Trials));
  }
}

// A sample without a degree of freedom (one observation about its own minimum) never rejects.
TEST_F(Exponential, SimulatedScaleTestWithoutDegreesOfFreedomGivesOne) {
  ApplyDistDesign(ExpTest(2, 2, 2, {1, 2}));
  TypeTestValues({0.05, 0.8, 1, 1.5, 20, 1});
  const Family& family = *CurrentFamily();
  SimDesign design;
  family.simSetup(design);
  SimWork work;
  family.simGenerate(1, 5, design.h1, design, work);
  EXPECT_EQ(family.simPValue(1, 5, design, work), 1);
  EXPECT_EQ(family.simPValue(0, 0, design, SimWork{}), 1);
}

TEST_F(Exponential, BadInputGivesItsMessageOrNoValue) {
  // H1 scale as a difference that makes it negative.
  ApplyDistDesign(ExpTest(1, 1, 2, {1}));
  TypeTestValues({0.05, 0.8, 1, -2, 0});
  EXPECT_EQ(SolveShown(4), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  platform.messages.clear();
  // Location limits out of order.
  ApplyDistDesign(ExpTest(0, 1, 3));
  TypeTestValues({0.05, 0.8, 0.4, -0.4, 0, 1, 0});
  EXPECT_EQ(SolveShown(6), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
}

}  // namespace
