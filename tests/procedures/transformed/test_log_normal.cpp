// Log Normal designs: the Normal designs on the ln scale.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "DistributionDesignFixture.h"
#include "procedures/kit/Family.h"
#include "stats/PROBDIST.h"
#include "stats/RANDDIST.h"
#include "support/SimulatedTrials.h"

namespace {

using LogNormal = DistributionDesignTest;

// Builds a plain test design (procedure 0) of the Log Normal family. Entry, sample count, tails,
// the alternative choices and the left-tail flag pass straight into the DistDesign. Its last
// member starts empty; a test that needs it sets `boxes` afterwards.
DistDesign LnTest(Integer entry, Integer samples, Integer tails, std::vector<Integer> choices = {},
                  bool left = false) {
  return DistDesign{DistLogNormal, entry, 0, samples, tails, left, choices, {}};
}

// Builds an estimation design: the same as LnTest except that the procedure number is given and
// the left-tail flag is always false.
DistDesign LnEstimate(Integer procedure, Integer entry, Integer samples, Integer tails,
                      std::vector<Integer> choices = {}) {
  return DistDesign{DistLogNormal, entry, procedure, samples, tails, false, choices, {}};
}

// For each design, checks the catalogue indexes it lists and, where a text is given, the procedure
// text. An empty procText skips the text check for that case.
TEST_F(LogNormal, ParameterListsByDesign) {
  struct Case {
    DistDesign design;
    std::vector<Integer> list;
    std::string procText;
  };
  DistDesign groupsOption = LnTest(1, 1, 2, {0});
  // Ticking the boxes of this design appends index 17 to its list; the catalogue labels index 17
  // "&No Of Groups In ANOVA".
  groupsOption.boxes = {0, 1};
  const std::vector<Case> cases = {
      {LnTest(0, 1, 2, {1}), {0, 1, 89, 91, 27, 85}, "Median (Shape known)"},
      {LnTest(1, 1, 3), {0, 1, 29, 30, 90, 27, 85}, "Median (Shape unknown)"},
      {LnTest(0, 2, 1, {1, 0}), {0, 1, 93, 96, 50, 54, 4, 37}, "Median2 / Median1 (Shape known)"},
      {LnTest(1, 2, 2, {0, 2}), {0, 1, 93, 94, 95, 27, 4, 5}, "Median2 / Median1 (Shape unknown)"},
      {LnTest(0, 2, 3, {0, 1}), {0, 1, 97, 98, 94, 95, 50, 54, 4, 38}, ""},
      {groupsOption, {0, 1, 89, 90, 27, 85, 17}, ""},
      {LnEstimate(2, 0, 1, 2), {22, 145, 27, 85}, ""},
      {LnEstimate(2, 0, 2, 2, {2, 0}), {22, 145, 50, 108, 4, 37}, ""},
      {LnEstimate(2, 1, 1, 2), {22, 101, 145, 27, 85}, ""},
      {LnEstimate(1, 0, 1, 1), {143, 24, 27, 85}, ""},
      {LnEstimate(1, 1, 2, 2, {1}), {143, 23, 27, 4, 38}, ""},
  };
  // Each case applies its whole design over the previous one, so the cases run in sequence on one
  // fixture.
  for (const Case& c : cases) {
    ApplyDistDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.list);
    if (!c.procText.empty()) {
      EXPECT_EQ(G.ProcText, c.procText);
    }
  }
}

// Each row is a named reference design with its typed values, the position solved and the expected
// result. LN10 ticks box 1, so it takes one typed value more than LN1: the trailing 4.
TEST_F(LogNormal, ReferenceCases) {
  DistDesign anova = LnTest(1, 1, 2, {0});
  anova.boxes = {1};
  ExpectDistReferenceCases({
      {"LN1", LnTest(0, 1, 2, {0}), {0.05, 0.8, 1, 1.2, 0.3, 0}, 5, 21.26},
      {"LN2", LnTest(1, 1, 1, {2}), {0.05, 0, 1, 1.15, 0.4, 30}, 1, 0.5884, {}, {2}},
      {"LN3", LnTest(0, 2, 2, {1, 2}), {0.05, 0.8, 1, 1.25, 0.3, 0.4, 0, 1}, 6, 39.42},
      {"LN5", LnTest(1, 1, 3), {0.05, 0.8, 0.8, 1.25, 1, 0.3, 0}, 6, 16.93, {4}},
      {"LN6", LnEstimate(2, 0, 1, 2), {0.95, 0.2, 0.3, 0}, 3, 34.70},
      {"LN7", LnEstimate(2, 1, 1, 2), {0.95, 0.9, 0.2, 0.3, 0}, 4, 46.71},
      {"LN10", anova, {0.05, 0.8, 1, 1.2, 0.3, 0, 4}, 5, 21.76},
  });
}

// The relative error of the median estimate is e^h - 1 for the ln-mean's error h.
TEST_F(LogNormal, PointEstimateErrorIsTheExponentialOfTheLnError) {
  // Solving position 3 must give n = (z·σ/h)². Worked: z = 1.96, σ = 0.3 and h = ln 1.1 ≈ 0.09531
  // give 1.96·0.3/0.09531 ≈ 6.169, so n ≈ 38.06.
  ApplyDistDesign(LnEstimate(1, 0, 1, 2));
  TypeTestValues({0.05, 0.1, 0.3, 0});
  const Double n = SolveShown(3);
  // A relative error of 0.1 on the median corresponds to an ln-scale error h with e^h − 1 = 0.1.
  const Double h = std::log(1.1);
  EXPECT_NEAR(n, std::pow(NormalQuantile(0.975f) * 0.3 / h, 2), 0.001);
}

// The residual of a Log Normal test is the Normal test's on the ln scale, bit for bit.
TEST_F(LogNormal, TestEqualsTheNormalTestOnTheLogScale) {
  // The fixed seed makes every run draw the same 300 designs, so a failing trial, named by
  // SCOPED_TRACE, can be replayed.
  std::mt19937 random(20);
  std::uniform_real_distribution<Double> unit(0, 1);
  const auto between = [&](Double a, Double b) { return a + (b - a) * unit(random); };
  // Each logarithm is rounded to Single before it is typed, because the two residuals are compared
  // for exact equality and not within a tolerance.
  const auto ln = [](Double x) { return Double(Single(std::log(x))); };
  for (int trial = 0; trial < 300; ++trial) {
    // Entry alternates every trial, samples every 2 trials and tails every 4 trials. The 12
    // combinations therefore repeat exactly 25 times in 300 trials.
    const Integer entry = Integer(trial % 2);
    const Integer samples = Integer(1 + (trial / 2) % 2);
    const Integer tails = Integer(1 + (trial / 4) % 3);
    // Only a one-tailed design can be left-sided, and it is left-sided in about half of those
    // trials.
    const bool left = tails == 1 && unit(random) < 0.5;
    // One sample draws one of three H1 forms: value, difference or ratio. Two samples draw one of
    // two forms.
    const Integer choice = Integer(random() % (samples == 1 ? 3 : 2));
    const Integer sizeForm = Integer(random() % 3);
    SCOPED_TRACE("trial " + std::to_string(trial));

    DistDesign logDesign = LnTest(entry, samples, tails, {choice, sizeForm}, left);
    // The Normal design of the same kind: H1 as a value (one sample), as a difference where the
    // log design gives a ratio; two known standard deviations given as values.
    const Integer normalChoice = samples == 2 && choice == 1 ? 1 : 0;
    DistDesign normalDesign{DistNormal, entry, 0, samples, tails, left, {}, {}};
    // A two-sample Normal design with entry 0 takes an extra 0 choice between the H1 form and the
    // size form.
    if (samples == 2)
      normalDesign.choices = entry == 0 ? std::vector<Integer>{normalChoice, 0, sizeForm}
                                        : std::vector<Integer>{normalChoice, sizeForm};
    else
      normalDesign.choices = {0};

    // The first two values are drawn from 0.01–0.2 and 0.5–0.95 and are typed unchanged into both
    // designs.
    std::vector<Double> logValues{between(0.01, 0.2), between(0.5, 0.95)};
    std::vector<Double> normalValues = logValues;
    // `both` appends a Log Normal value and its Normal counterpart in step, so each position means
    // the same parameter in both lists.
    const auto both = [&](Double logValue, Double normalValue) {
      logValues.push_back(logValue);
      normalValues.push_back(normalValue);
    };
    // The three-tailed case takes two limits with l < 1 < r; after ln they become l < 0 < r around
    // zero.
    if (tails == 3) {
      const Double l = between(0.6, 0.95), r = between(1.05, 1.6);
      both(l, ln(l));
      both(r, ln(r));
    } else {
      const Double h0 = between(0.5, 2);
      both(h0, ln(h0));
    }
    // In one-sample, non-three-tailed designs, the typed entry is the H1 median (choice 0), a
    // difference from H0 (choice 1) or a ratio to it (choice 2). The Normal side gets ln of the
    // resulting median m1. For example, m0 = 1.2 with ratio 1.1 gives m1 = 1.32 and ln 1.32 ≈
    // 0.278. The difference range −0.3…0.6 with m0 ≥ 0.5 keeps m1 above 0, so ln is defined.
    if (samples == 1 && tails != 3) {
      const Double entryValue = choice == 1 ? between(-0.3, 0.6) : between(0.7, 1.5);
      const Double m0 = logValues[2];
      const Double m1 = choice == 0 ? entryValue : choice == 1 ? m0 + entryValue : m0 * entryValue;
      both(entryValue, ln(m1));
    } else if (samples == 2 && choice == 0) {
      const Double m1 = between(0.5, 2), m2 = between(0.5, 2);
      both(m1, ln(m1));
      both(m2, ln(m2));
    } else {
      // Every remaining case types an H1 ratio. Its ln is the matching Normal value.
      const Double h1 = between(0.7, 1.5);
      both(h1, ln(h1));
    }
    // The shape passes unchanged: the Normal standard deviation of ln X is the Log Normal shape.
    const Double shape = between(0.1, 1);
    both(shape, shape);
    // A second shape is typed only for two samples with entry 0.
    if (samples == 2 && entry == 0) {
      const Double shape2 = between(0.1, 1);
      both(shape2, shape2);
    }
    const Double n1 = between(3, 200);
    both(n1, n1);
    if (samples == 2) {
      // The second size is drawn in the ranges of a size, a difference or a ratio, according to
      // sizeForm.
      const Double n2 = sizeForm == 0   ? between(3, 200)
                        : sizeForm == 1 ? between(0, 50)
                                        : between(0.5, 2);
      both(n2, n2);
    }

    ApplyDistDesign(logDesign);
    // Every listed parameter must get exactly one value. ASSERT returns from the whole test, so a
    // count mismatch ends the remaining trials too.
    ASSERT_EQ(Integer(logValues.size()), G.LastPar + 1);
    TypeTestValues(logValues);
    const Double logResidual = FamilyResidual();
    ApplyDistDesign(normalDesign);
    ASSERT_EQ(Integer(normalValues.size()), G.LastPar + 1);
    TypeTestValues(normalValues);
    // Exact equality, not EXPECT_NEAR.
    EXPECT_EQ(logResidual, FamilyResidual());
  }
}

// The simulated test draws ln X: its rejection rate under H1 is the z test's power on the ln
// scale (within three standard errors of 4000 trials), and alpha under H0.
TEST_F(LogNormal, SimulatedTestRejectsAtThePowerOnTheLogScale) {
  // A one-sample, one-tailed design with H1 given as a median value of 1.1 against H0 = 1, σ = 0.3
  // and n = 30.
  ApplyDistDesign(LnTest(0, 1, 1, {0}));
  TypeTestValues({0.05, 0.8, 1, 1.1, 0.3, 30});
  // With power (position 1) as the calculated parameter, the residual is taken against the typed
  // 0.8, so adding 0.8 back gives the power.
  G.CalcPar = 1;
  const double power = FamilyResidual() + 0.8;
  const Family& family = *CurrentFamily();
  SimDesign design;
  family.simSetup(design);
  // The simulation's H1 is ln 1.1 rounded to Single, which shows it is set up on the ln scale.
  EXPECT_FLOAT_EQ(design.h1, Single(std::log(1.1)));
  const auto rejectionRate = [&](bool h1) {
    return TwoLookRejectionRate(family, h1, 30, 0, 0.05, 4000);
  };
  // The tolerance is three binomial standard errors. Under H0 this is 3·√(0.05·0.95/4000) ≈
  // 3·0.00345 ≈ 0.0103.
  EXPECT_NEAR(rejectionRate(true), power, 3 * std::sqrt(power * (1 - power) / 4000));
  EXPECT_NEAR(rejectionRate(false), 0.05, 3 * std::sqrt(0.05 * 0.95 / 4000));
}

TEST_F(LogNormal, BadInputGivesItsMessageOrNoValue) {
  // H1 as a difference that makes the median negative.
  ApplyDistDesign(LnTest(0, 1, 2, {1}));
  // H0 = 1 with a difference of −1.5 gives an H1 median of −0.5, so a single message is expected.
  TypeTestValues({0.05, 0.8, 1, -1.5, 0.3, 0});
  EXPECT_EQ(SolveShown(5), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  // Clearing the messages makes each later count start from zero.
  platform.messages.clear();
  // Limits out of order.
  ApplyDistDesign(LnTest(1, 1, 3));
  // The lower limit 1.25 is above the upper limit 0.8.
  TypeTestValues({0.05, 0.8, 1.25, 0.8, 1, 0.3, 0});
  EXPECT_EQ(SolveShown(6), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  platform.messages.clear();
  // H0 does not move the power when H1 is a ratio to it.
  ApplyDistDesign(LnTest(0, 1, 2, {2}));
  // No message count is checked here. The empty check after the next case covers this case as
  // well, since the list was last cleared before it.
  TypeTestValues({0.05, 0.8, 0, 1.2, 0.3, 20});
  EXPECT_EQ(SolveShown(2), NoValue);
  // A width no shape below the cap reaches: "-", not an overflow.
  ApplyDistDesign(LnEstimate(2, 0, 1, 2));
  // A width of 1e4 with the shape solved: the result is NoValue without any message.
  TypeTestValues({0.95, 1e4, 0, 10});
  EXPECT_EQ(SolveShown(2), NoValue);
  EXPECT_TRUE(platform.messages.empty());
}

}  // namespace
