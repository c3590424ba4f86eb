// Poisson designs: the reference cases, the exact test's first crossings in sample size and
// study time, extreme values and checks.
#include <cmath>

#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"
#include "procedures/rates/POISSON.h"

namespace {

// Mean and Hazard select the entry of the Poisson design.
constexpr Integer PoissonIndex = 6, Mean = 0, Hazard = 1;
// These are box numbers placed in the ticked list of a design.
constexpr Integer Continuity = 1, Exact = 7;

// The fields are: a false flag, the Poisson index, the entry, the procedure, the number of
// samples, the tails, the left flag, the choices and the ticked boxes. Test designs use procedure
// 0.
DiscreteDesign OneSample(Integer entry, Integer tails, Integer rateChoice = 0,
                         std::vector<Integer> ticked = {}, bool left = false) {
  return {false, PoissonIndex, entry, 0, 1, tails, left, {rateChoice}, ticked};
}
DiscreteDesign TwoSamples(Integer entry, Integer tails, Integer rateChoice, Integer exposureChoice,
                          std::vector<Integer> ticked = {}) {
  return {false, PoissonIndex, entry, 0, 2, tails, false, {rateChoice, exposureChoice}, ticked};
}
// Estimate designs pass their own procedure and sample count. In this file, 2 is used for
// intervals and 1 for an estimate. Tails stay 2 and the left flag stays false.
DiscreteDesign Estimate(Integer entry, Integer procedure, Integer samples,
                        std::vector<Integer> choices = {}, std::vector<Integer> ticked = {}) {
  return {false, PoissonIndex, entry, procedure, samples, 2, false, choices, ticked};
}

class PoissonTest : public DiscreteDesignTest {};

}  // namespace

// One-sample designs show the single quantity as ProcText. Two-sample designs and their estimates
// show the difference of the two.
TEST_F(PoissonTest, ParameterLists) {
  struct Case {
    std::string name;
    DiscreteDesign design;
    std::vector<Integer> entries;
    std::string procText;
  };
  const std::vector<Case> cases = {
      {"mean, ratio", OneSample(Mean, 2, 2), {0, 1, 161, 60, 163}, "Mean"},
      {"mean, equivalence", OneSample(Mean, 3), {0, 1, 166, 167, 162, 163}, "Mean"},
      {"means", TwoSamples(Mean, 2, 1, 1), {0, 1, 61, 168, 62, 164, 38}, "Mean2 - Mean1"},
      {"means, equivalence",
       TwoSamples(Mean, 3, 2, 2),
       {0, 1, 6, 7, 168, 88, 164, 5},
       "Mean2 - Mean1"},
      {"hazard, difference", OneSample(Hazard, 1, 1), {0, 1, 63, 43, 170}, "Hazard Rate"},
      {"hazard, equivalence", OneSample(Hazard, 3), {0, 1, 75, 76, 81, 170}, "Hazard Rate"},
      {"hazards",
       TwoSamples(Hazard, 2, 0, 1),
       {0, 1, 64, 9, 73, 171, 173},
       "Hazard Rate2 - Hazard Rate1"},
      {"hazards, equivalence",
       TwoSamples(Hazard, 3, 2, 2),
       {0, 1, 77, 78, 9, 74, 171, 174},
       "Hazard Rate2 - Hazard Rate1"},
      {"mean interval", Estimate(Mean, 2, 1), {22, 100, 175, 163}, "Mean"},
      {"means estimate",
       Estimate(Mean, 1, 2, {1, 0}),
       {143, 18, 176, 178, 164, 165},
       "Mean2 - Mean1"},
      {"hazard interval", Estimate(Hazard, 2, 1), {22, 100, 180, 170}, "Hazard Rate"},
      {"hazards interval",
       Estimate(Hazard, 2, 2, {2, 2}),
       {22, 100, 181, 184, 171, 174},
       "Hazard Rate2 - Hazard Rate1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyDiscreteDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.entries);
    EXPECT_EQ(G.ProcText, c.procText);
  }
}

// P2's answer of 31 is a whole size. The powers checked below give 0.7916 at n = 30 and 0.8092 at
// n = 31, so 31 is the first size that reaches 0.8. P4 and P13 show 100.5 and 111.0 against the
// closed forms 100.45 and 111.003.
TEST_F(PoissonTest, ReferenceCases) {
  ExpectCases({
      {"P1 n", OneSample(Mean, 2), {0.05, 0.8, 1, 1.5, 0}, 4, 35.79},
      {"P2 n, exact", OneSample(Mean, 1, 0, {Exact}), {0.05, 0.8, 1, 1.5, 0}, 4, 31, {0, 2}, {4}},
      {"P4 T, exact",
       OneSample(Hazard, 1, 2, {Exact}),
       {0.05, 0.8, 0.3, 1.5, 0},
       4,
       100.5,
       {0, 2},
       {4}},
      {"P6 n, equivalence", OneSample(Mean, 3), {0.05, 0.8, 0.3, 0.7, 0.5, 0}, 5, 109.8},
      {"P7 n1", TwoSamples(Mean, 2, 2, 2), {0.05, 0.8, 0, 2, 1.25, 0, 1}, 5, 141.3},
      // Rate 1 with the H1 difference at the midpoint of the limits: no side to search on.
      {"P9 time 1, equivalence",
       TwoSamples(Hazard, 3, 1, 2),
       {0.05, 0.8, -0.3, 0.3, 0.5, 0, 0, 1},
       6,
       95.18,
       {4}},
      {"P10 H1", OneSample(Hazard, 1), {0.05, 0.9, 0.3, 0, 50}, 3, 0.5635},
      {"P12 T, exact",
       OneSample(Hazard, 2, 0, {Exact}),
       {0.05, 0.8, 0.3, 0.45, 0},
       4,
       126.4,
       {0, 2},
       {4}},
      {"P13 T, exact equivalence",
       OneSample(Hazard, 3, 0, {Exact}),
       {0.05, 0.8, 0.3, 0.7, 0.5, 0},
       5,
       111.0,
       {0, 2, 3},
       {5}},
      {"PC1 n", Estimate(Mean, 2, 1), {0.95, 0.5, 2, 0}, 3, 123.0},
      {"PC3 width, cc",
       Estimate(Hazard, 2, 2, {2, 2}, {Continuity}),
       {0.95, 0, 0.5, 1.2, 200, 1},
       1,
       0.3008},
  });
}

// Exact powers against the Poisson tails summed in 30-digit arithmetic (mpmath), with the
// critical counts found by brute force.
TEST_F(PoissonTest, ExactPowerEqualsThePoissonTails) {
  // Typing 30.6 gives the same power as n = 31, so a typed size is rounded to the nearest whole
  // count before the tails are summed.
  const std::vector<DiscretePowerCase> cases = {
      {"right, n 30 (X >= 40)",
       OneSample(Mean, 1, 0, {Exact}),
       {0.05, 0.8, 1, 1.5, 30},
       0.79161817996740721},
      {"right, n 31 (X >= 41)",
       OneSample(Mean, 1, 0, {Exact}),
       {0.05, 0.8, 1, 1.5, 31},
       0.80916643191902963},
      {"a typed size is rounded",
       OneSample(Mean, 1, 0, {Exact}),
       {0.05, 0.8, 1, 1.5, 30.6},
       0.80916643191902963},
      {"left, n 40 (X <= 12)",
       OneSample(Mean, 1, 0, {Exact}, true),
       {0.05, 0.8, 0.5, 0.3, 40},
       0.57596524857306473},
      {"two-sided, T 126.4 (X <= 25 or X >= 51)",
       OneSample(Hazard, 2, 0, {Exact}),
       {0.05, 0.8, 0.3, 0.45, 126.4},
       0.79953583106143229},
      {"equivalence, T 111.0034 (44 <= X <= 63)",
       OneSample(Hazard, 3, 0, {Exact}),
       {0.05, 0.8, 0.3, 0.7, 0.5, 111.0034},
       0.8086499953994181},
  };
  // A tolerance of 1e-9 holds the exact powers to the 30-digit sums, far below the four digits
  // shown.
  ExpectPowers(cases, 1e-9);
}

// The exact sample size is the first whose power reaches the target.
TEST_F(PoissonTest, ExactSampleSizeIsTheFirstCrossing) {
  // Position 4 is the size slot in the one-sample values, where 0 is typed so that it is solved.
  const Integer sizePos = 4;
  for (Double target : {0.5, 0.8, 0.9}) {
    for (Double h1 : {0.6, 1.4, 2.5}) {
      for (Integer tails : {1, 2}) {
        SCOPED_TRACE(testing::Message()
                     << "target " << target << ", H1 " << h1 << ", tails " << tails);
        // An H1 below the H0 mean of 1 sets the left flag, so each one-tailed design tests the
        // side on which H1 lies.
        ApplyDiscreteDesign(OneSample(Mean, tails, 0, {Exact}, h1 < 1));
        TypeTestValues({0.05, target, 1, h1, 0});
        ExpectFirstSizeReachingTarget(sizePos, target);
      }
    }
  }
}

// The exact study time is the smallest at which the power reaches the target: reached there,
// and not on a fine grid below it. Right tests cross inside a piece, left tests and P13 at a
// jump of the critical count.
TEST_F(PoissonTest, ExactStudyTimeIsTheFirstCrossing) {
  struct Case {
    std::string name;
    PoissonExactTest test;
    Double target;
  };
  // The fields are the tails, the left flag, alpha, H0, the two equivalence limits and H1. For
  // example, P4's ratio of 1.5 applied to 0.3 becomes H1 = 0.45.
  const std::vector<Case> cases = {
      {"right", {1, false, 0.05, 0.3, 0, 0, 0.45}, 0.8},
      {"left", {1, true, 0.05, 0.5, 0, 0, 0.3}, 0.8},
      {"two-sided", {2, false, 0.05, 0.3, 0, 0, 0.45}, 0.8},
      {"two-sided, below H0", {2, false, 0.01, 2, 0, 0, 1.2}, 0.9},
      {"equivalence", {3, false, 0.05, 0, 0.3, 0.7, 0.5}, 0.8},
      {"equivalence, off centre", {3, false, 0.05, 0, 0.2, 0.5, 0.4}, 0.7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Double t = PoissonExactExposure(c.test, c.target, 1e-5, 99999);
    // If no time is found, the test stops here before scanning a grid below a non-positive t.
    ASSERT_GT(t, 0);
    EXPECT_GE(PoissonExactPower(c.test, t), c.target);
    // The grid has 20000 steps below t. The loop stops short of t by 1e-9 t, so accumulated
    // rounding of x += step cannot land on t itself, where the target is reached.
    const Double step = t / 20000;
    for (Double x = step; x < t - 1e-9 * t; x += step)
      ASSERT_LT(PoissonExactPower(c.test, x), c.target) << "at " << x;
  }
}

// The answers of P4 and P13 against their closed forms (mpmath): the gamma quantile inside the
// piece with count 40, and the jump of the right limit's count to 63.
TEST_F(PoissonTest, ExactStudyTimeClosedForms) {
  const PoissonExactTest p4{1, false, 0.05, 0.3, 0, 0, 0.45};
  EXPECT_NEAR(PoissonExactExposure(p4, 0.8, 1e-5, 99999), 100.45038725803327, 1e-8);
  const PoissonExactTest p13{3, false, 0.05, 0, 0.3, 0.7, 0.5};
  EXPECT_NEAR(PoissonExactExposure(p13, 0.8, 1e-5, 99999), 111.00337203677289, 1e-8);
}

TEST_F(PoissonTest, ExactAnswerUnreachableShowsNoValue) {
  ApplyDiscreteDesign(OneSample(Mean, 1, 0, {Exact}));
  // Here H1 lies only 0.0001 above H0 while the target is 0.9999. The size (Mean) and the study
  // time (Hazard) are both expected to be shown as "-".
  TypeTestValues({0.05, 0.9999, 1, 1.0001, 0});
  EXPECT_EQ(SolveShown(4), NoValue);
  ApplyDiscreteDesign(OneSample(Hazard, 1, 0, {Exact}));
  TypeTestValues({0.05, 0.9999, 1, 1.0001, 0});
  EXPECT_EQ(SolveShown(4), NoValue);
}

// Rates, means and exposures at the catalogue's edges give a value or "-", never a non-number.
TEST_F(PoissonTest, ExtremeValuesGiveAValueOrNoValue) {
  // Each design pairs values near 0.00001 with values near 99999 in the rate, mean, H1 and
  // exposure slots.
  const std::vector<std::pair<DiscreteDesign, std::vector<Double>>> designs = {
      {OneSample(Mean, 2), {0.05, 0.8, 0.00001, 99999, 99999}},
      {OneSample(Hazard, 1, 0, {Exact}), {0.05, 0.8, 0.00001, 99999, 0.00001}},
      {OneSample(Hazard, 1, 0, {Exact}), {0.05, 0.8, 99999, 0.00001, 99999}},
      {OneSample(Hazard, 2, 0, {Exact}), {0.05, 0.8, 99999, 99998, 99999}},
      {OneSample(Mean, 1, 0, {Exact, Continuity}, true), {0.05, 0.8, 99999, 1, 99999}},
      {OneSample(Hazard, 3, 0, {Exact}), {0.05, 0.8, 0.00001, 0.99998, 0.5, 99999}},
      {TwoSamples(Hazard, 2, 0, 0, {Continuity}), {0.05, 0.8, 0, 0.00001, 99999, 0.00001, 99999}},
      {Estimate(Hazard, 2, 1), {0.95, 99999, 0.00001, 0.00001}},
  };
  for (const auto& [design, values] : designs) {
    ApplyDiscreteDesign(design);
    for (Integer pos = 0; pos <= G.LastPar; ++pos) {
      SCOPED_TRACE(testing::Message() << G.ProcText << ", position " << pos);
      // The values are retyped before each solve, so every position is solved from the same
      // inputs.
      TypeTestValues(values);
      const Double x = SolveShown(pos);
      // Any NaN or infinity fails this check; NoValue passes.
      EXPECT_TRUE(x == NoValue || std::isfinite(x));
    }
  }
}

TEST_F(PoissonTest, CheckMessages) {
  struct Case {
    std::string name;
    DiscreteDesign design;
    std::vector<Double> values;
    std::string message;
  };
  // Worked bounds for these cases: H0 0.3 with a difference of -0.5 gives an H1 of -0.2, and the
  // bound sits just inside -0.3. The left limit 0.7 lies above the right limit 0.3. Time 1 of 50
  // with a difference of -60 gives time 2 = -10.
  const std::vector<Case> cases = {
      {"H1 rate below zero",
       OneSample(Hazard, 2, 1),
       {0.05, 0, 0.3, -0.5, 50},
       "H1:Hazard Rate - H0:Hazard Rate has to be greater than or equal to -0.29999"},
      {"limits out of order",
       OneSample(Mean, 3),
       {0.05, 0, 0.7, 0.3, 0.5, 50},
       "H0: Left Equivalence Limit has to be less than or equal to 0.3"},
      {"study time 2 below zero",
       TwoSamples(Hazard, 2, 0, 1),
       {0.05, 0, 0, 0.5, 0.7, 50, -60},
       "Study Time 2 - Study Time 1 has to be greater than or equal to -49.99999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyDiscreteDesign(c.design);
    TypeTestValues(c.values);
    // The messages are cleared after typing, so only messages raised by the solve are counted.
    platform.messages.clear();
    // Every case solves position 1, where power is typed as 0.
    EXPECT_EQ(SolveShown(1), NoValue);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
  }
}
