// Point estimates and confidence intervals of the Normal distribution, and the intervals of
// simulated trials.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "NormalDesignFixture.h"
#include "procedures/normal/PARNORM.h"
#include "stats/PROBDIST.h"

namespace {

// Exercises the Normal distribution's estimation procedures, point estimate and confidence
// interval, whose NormalDesign::procedure values are PointEstimate and ConfInterval. Designs are
// applied with ApplyNormalDesign, values typed with TypeValues, then FamilyResidual, FamilyCheck
// and SolvePosition are compared with closed forms built from the quantile functions, exact
// probabilities, fixed messages and fixed bounds. IntervalSimSetup and IntervalSimulate are driven
// with the sums and sums of squares of samples, returning whether the interval covered h0 and its
// width. A random-design test makes one criterion exact and expects every position to solve back.
constexpr Integer PointEstimate = 1, ConfInterval = 2;

using NormalEstimation = NormalDesignTest;

// Tails default to 2 and both choices to 0; the option ticks keep NormalDesign's defaults unless a
// test sets them.
NormalDesign Estimation(Integer entry, Integer procedure, Integer samples, Integer tails = 2,
                        Integer choice0 = 0, Integer choice1 = 0) {
  NormalDesign d;
  d.entry = entry;
  d.procedure = procedure;
  d.samples = samples;
  d.tails = tails;
  d.choice0 = choice0;
  d.choice1 = choice1;
  return d;
}

TEST_F(NormalEstimation, ParameterLists) {
  struct Case {
    const char* name;
    NormalDesign design;
    std::vector<Integer> list;
  };
  // Only entry 1 gets ticks here; withBoth shows that the groups entry 17 replaces the
  // degrees-of-freedom entry 36 when both are ticked.
  NormalDesign withDf = Estimation(1, ConfInterval, 1);
  withDf.dfOption = 1;
  NormalDesign withBoth = Estimation(1, PointEstimate, 2, 1, 2);
  withBoth.dfOption = 1;
  withBoth.groupsOption = 1;
  // Interval lists start with 22; point-estimate lists start with 143, then 18 for two-sided or 19
  // for one-sided on entries 0 and 1, and 23 or 24 on entries 2 and 3.
  const std::vector<Case> cases = {
      {"CI 0 1s", Estimation(0, ConfInterval, 1), {22, 100, 2, 85}},
      {"CI 0 2s", Estimation(0, ConfInterval, 2, 2, 1, 2), {22, 100, 216, 218, 4, 5}},
      {"CI 1 1s", Estimation(1, ConfInterval, 1), {22, 101, 100, 2, 85}},
      {"CI 1 2s", Estimation(1, ConfInterval, 2, 2, 1), {22, 101, 100, 2, 4, 38}},
      {"CI 2 1s", Estimation(2, ConfInterval, 1), {22, 101, 145, 85}},
      {"CI 3 2s", Estimation(3, ConfInterval, 2, 2, 2), {22, 101, 145, 4, 5}},
      {"PE 0 1s two-sided", Estimation(0, PointEstimate, 1, 2), {143, 18, 2, 85}},
      {"PE 0 2s one-sided", Estimation(0, PointEstimate, 2, 1, 2, 0), {143, 19, 216, 219, 4, 37}},
      {"PE 1 1s one-sided", Estimation(1, PointEstimate, 1, 1), {143, 19, 2, 85}},
      {"PE 1 2s", Estimation(1, PointEstimate, 2, 2, 0), {143, 18, 2, 4, 37}},
      {"PE 2 1s one-sided", Estimation(2, PointEstimate, 1, 1), {143, 24, 85}},
      {"PE 3 2s two-sided", Estimation(3, PointEstimate, 2, 2, 1), {143, 23, 4, 38}},
      {"CI 1 1s with df", withDf, {22, 101, 100, 2, 85, 36}},
      {"PE 1 2s with df and groups", withBoth, {143, 19, 2, 4, 5, 17}},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    EXPECT_EQ(ParameterList(), c.list) << c.name;
  }
}

// A Monte Carlo session offers no boxes: a tick left from another session adds no position.
TEST_F(NormalEstimation, BoxesNotOfferedAddNoPosition) {
  NormalDesign d = Estimation(1, ConfInterval, 1);
  d.dfOption = 1;
  ApplyNormalDesign(d);
  // Clearing NoOfChecks after the design and rebuilding with FamilyParameters drops the trailing
  // entry the stale dfOption tick added.
  G.NoOfChecks = 0;
  FamilyParameters();
  EXPECT_EQ(ParameterList(), (std::vector<Integer>{22, 101, 100, 2, 85}));
}

// Entries 2 and 3 estimate variances, so their texts carry ^2; entries 0 and 1 keep the test
// texts.
TEST_F(NormalEstimation, VarianceDesignsNameTheVariance) {
  struct Case {
    NormalDesign design;
    const char* text;
  };
  const std::vector<Case> cases = {
      {Estimation(2, ConfInterval, 1), "Std.Dev.^2 (mean known)"},
      {Estimation(3, PointEstimate, 1), "Std.Dev.^2 (mean unknown)"},
      {Estimation(2, PointEstimate, 2), "(Std.Dev.2 / Std.Dev.1)^2  (mean known)"},
      {Estimation(3, ConfInterval, 2), "(Std.Dev.2 / Std.Dev.1)^2  (mean unknown)"},
      {Estimation(0, ConfInterval, 2), "Mean2 - Mean1 (Std.Dev. known)"},
      {Estimation(1, PointEstimate, 1), "Mean (Std.Dev. unknown)"},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    EXPECT_EQ(G.ProcText, c.text);
  }
}

TEST_F(NormalEstimation, KnownSdIntervalWidthAndItsSampleSize) {
  ApplyNormalDesign(Estimation(0, ConfInterval, 1));
  TypeValues({0.95, 0, 0.3, 30});
  // The residual is minus the width 2 z sd / sqrt(n): sd / sqrt(30) = 0.3 / 5.4772 = 0.0547723.
  EXPECT_NEAR(-FamilyResidual(), 2 * 1.96039 * 0.0547723, 2e-6);  // 0.21475
  // Asking for width 0.2 and solving n: (2 × 1.96039 × 0.3 / 0.2)^2 = 5.8812^2 = 34.59.
  G.ParValues[1] = 0.2;
  const Solution s = SolvePosition(3);
  ASSERT_TRUE(s.searched);
  EXPECT_NEAR(s.root, 34.59, 0.005);
  EXPECT_LE(std::fabs(s.residual), 0.001);
}

TEST_F(NormalEstimation, KnownSdErrorBound) {
  ApplyNormalDesign(Estimation(0, PointEstimate, 1, 2));
  TypeValues({0.05, 0, 0.3, 30});
  // Two-sided error bound z sd / sqrt(n): 1.96039 × 0.0547723 = 0.10738.
  EXPECT_NEAR(FamilyResidual(), 0.10738, 1e-5);
  // One-sided: the quantile at 1 - alpha.
  ApplyNormalDesign(Estimation(0, PointEstimate, 1, 1));
  TypeValues({0.05, 0, 0.3, 30});
  EXPECT_NEAR(FamilyResidual(), 1.6449 * 0.0547723, 5e-5);
}

TEST_F(NormalEstimation, ProbabilityThatTheTIntervalIsNarrowEnough) {
  ApplyNormalDesign(Estimation(1, ConfInterval, 1));
  TypeValues({0.95, 0, 0.2, 0.3, 30});
  // The width 2 t s / sqrt(30) with t 2.0452 stays under 0.2 when 29 s^2 / 0.3^2 is below 23.110,
  // whose chi-square(29) probability is 0.2285.
  EXPECT_NEAR(FamilyResidual(), 0.228, 0.002);  // exact: t 2.0452, x 23.110, 0.2285
}

// The groups of an ANOVA come in addition to sample 1: f = (n2 - 1) v + (n1 - 1).
TEST_F(NormalEstimation, DegreesOfFreedomOptions) {
  // Standard error of the difference with sd 0.3, n1 10 and n2 12, typed in that order below.
  const Double se = 0.3 * std::sqrt(1 / 12.0 + 1 / 10.0);
  struct Case {
    const char* name;
    Integer dfOption, groupsOption;
    Double v, f;
  };
  // No option: f = 10 + 12 - 2 = 20. A df tick takes the typed 15 as f. A groups tick gives (12 -
  // 1) × 4 + (10 - 1) = 53 and wins over the df tick.
  const std::vector<Case> cases = {
      {"no option", 0, 0, 4, 20},
      {"degrees of freedom", 1, 0, 15, 15},
      {"groups", 0, 1, 4, 53},
      {"both: groups win", 1, 1, 4, 53},
  };
  for (const Case& c : cases) {
    NormalDesign d = Estimation(1, PointEstimate, 2, 2, 0);
    d.dfOption = c.dfOption;
    d.groupsOption = c.groupsOption;
    ApplyNormalDesign(d);
    TypeValues({0.05, 0, 0.3, 10, 12, c.v});
    // The expectation is se times the t quantile at 0.975 with f degrees of freedom, both
    // arguments passed as Single.
    EXPECT_NEAR(FamilyResidual(), se * StudentTQuantile(0.975f, Single(c.f)), 1e-7) << c.name;
  }
}

// Exact values from the incomplete gamma and beta functions in high precision.
TEST_F(NormalEstimation, VarianceDesignsAgreeWithExactDistributions) {
  struct Case {
    const char* name;
    NormalDesign design;
    std::vector<Double> values;
    Double offset;  // added to the residual to give the probability
    Double exact;
  };
  const std::vector<Case> cases = {
      {"CI variance, 1s, mean unknown",
       Estimation(3, ConfInterval, 1),
       {0.95, 0, 0.8, 50},
       0,
       0.398167},
      {"CI variance ratio, mean unknown",
       Estimation(3, ConfInterval, 2),
       {0.95, 0, 1, 60, 60},
       0,
       0.388600},
      {"PE variance, 1s, mean known, two-sided",
       Estimation(2, PointEstimate, 1, 2),
       {0.05, 0.2, 100},
       0.95,
       0.845258},
      {"PE variance ratio, one-sided",
       Estimation(3, PointEstimate, 2, 1, 2),
       {0.05, 0.2, 80, 1},
       0.95,
       0.790207},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    TypeValues(c.values);
    // The 0.004 tolerance allows for the family's own distribution routines against the
    // high-precision values.
    EXPECT_NEAR(FamilyResidual() + c.offset, c.exact, 0.004) << c.name;
  }
}

TEST_F(NormalEstimation, ChecksOfTheTwoSamplePairs) {
  struct Case {
    const char* name;
    NormalDesign design;
    std::vector<Double> values;
    const char* message;
  };
  // Bounds depend on sample 1: -0.29999 keeps sd 2 = 0.3 + d at least 0.00001, and -27 keeps n2 =
  // 30 + d at least 3; the ratio bound 0.1 does not depend on n1.
  const std::vector<Case> cases = {
      {"sd 2 difference",
       Estimation(0, PointEstimate, 2, 2, 1),
       {0.05, 0.1, 0.3, -0.5, 30, 30},
       "Std.Dev. 2 - Std.Dev. 1 has to be greater than or equal to -0.29999"},
      {"n2 of the known-sd interval",
       Estimation(0, ConfInterval, 2, 2, 0, 1),
       {0.95, 1, 0.3, 0.3, 30, -40},
       "Sample Size 2 - Sample Size 1 has to be greater than or equal to -27."},
      {"n2 ratio of the variance interval",
       Estimation(3, ConfInterval, 2, 2, 2),
       {0.95, 0.9, 1, 30, 0.05},
       "Sample Size 2 / Sample Size 1 has to be greater than or equal to 0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyNormalDesign(c.design);
    TypeValues(c.values);
    // CalcPar 1 leaves the bad position typed rather than solved, so the check must reject it with
    // exactly one message.
    G.CalcPar = 1;
    platform.messages.clear();
    EXPECT_FALSE(FamilyCheck());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
  }
}

TEST_F(NormalEstimation, SearchIntervalsOfTwoSampleDesigns) {
  // The single-precision 1E-05 widened to Double, the lowest bound the search intervals use.
  const Double low = static_cast<Double>(1E-05f);
  ApplyNormalDesign(Estimation(0, ConfInterval, 2, 2, 2, 1));
  TypeValues({0.95, 1, 0.5, 1.2, 30, -5});
  Solution s = SolvePosition(3);  // sd 2 as a ratio to sd 1 = 0.5
  // With sd 2 typed as a ratio of 0.5, the lower bound for sd 1 is low / 0.5.
  EXPECT_DOUBLE_EQ(s.lo, low / 0.5);
  EXPECT_DOUBLE_EQ(s.hi, 99999);
  s = SolvePosition(4);  // n1 with an n2 difference of -5
  // The expected bound is 7.00001 as a Single widened to Double, hence the long decimal.
  EXPECT_DOUBLE_EQ(s.lo, 7.0000100135803223);
  ApplyNormalDesign(Estimation(2, PointEstimate, 1));
  TypeValues({0.05, 0.2, 100});
  s = SolvePosition(2);  // one sample: the catalogue range
  EXPECT_DOUBLE_EQ(s.lo, 3);
  EXPECT_DOUBLE_EQ(s.hi, 99999);
}

TEST_F(NormalEstimation, SimulationSetUp) {
  struct Case {
    NormalDesign design;
    std::vector<Double> values;
    Single sd1, sd2, w;
  };
  // With the ratio choice sd 2 is 0.3 × 1.5 = 0.45; one-sample designs leave sd2 at its -1 start;
  // the variance entry reports sd1 1; w is the value at position 1 in each row.
  const std::vector<Case> cases = {
      {Estimation(0, ConfInterval, 2, 2, 2), {0.95, 0.25, 0.3, 1.5, 30, 30}, 0.3f, 0.45f, 0.25f},
      {Estimation(1, ConfInterval, 1), {0.95, 0.9, 0.2, 0.4, 30}, 0.4f, -1, 0.2f},
      {Estimation(3, ConfInterval, 1), {0.95, 0.9, 0.8, 30}, 1, -1, 0.8f},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    TypeValues(c.values);
    // Starting values 7 and -1 show which outputs IntervalSimSetup writes; h0 must come back 0.
    Single h0 = 7, sd1 = -1, sd2 = -1, w = -1;
    IntervalSimSetup(h0, sd1, sd2, w);
    EXPECT_EQ(h0, 0);
    EXPECT_FLOAT_EQ(sd1, c.sd1);
    EXPECT_FLOAT_EQ(sd2, c.sd2);
    EXPECT_FLOAT_EQ(w, c.w);
  }
}

// The -7 defaults mark outputs IntervalSimulate did not write, which the no-observation test
// relies on for covered.
struct SimulatedInterval {
  Long covered = -7;
  Single width = -7;
};

// Sums are passed in the order used by the coverage test: sum of sample 1, sum of sample 2, sum of
// squares of sample 1, sum of squares of sample 2.
SimulatedInterval Simulate(Integer n1, Integer n2, std::vector<Single> sums, Single h0, Single sd1,
                           Single sd2, Single level) {
  SimulatedInterval r;
  IntervalSimulate(n1, n2, sums[0], sums[1], sums[2], sums[3], h0, sd1, sd2, level, r.covered,
                   r.width);
  return r;
}

TEST_F(NormalEstimation, SimulatedKnownSdInterval) {
  ApplyNormalDesign(Estimation(0, ConfInterval, 1));
  // Half-width z sd / sqrt(n) = 1.96 × 2 / 2 = 1.96.
  const Double half = NormalQuantile(0.975f) * 2 / std::sqrt(4.0);
  // Four observations with mean 0.5 and sd 2: 0.5 +- 1.96.
  SimulatedInterval r = Simulate(4, 0, {2, 0, 0, 0}, 0, 2, 0, 0.95f);
  EXPECT_NEAR(r.width, 2 * half, 1e-5);
  EXPECT_EQ(r.covered, 1);
  // A mean exactly one half-width away puts the true value on the end: not covered.
  r = Simulate(4, 0, {Single(4 * half), 0, 0, 0}, 0, 2, 0, 0.95f);
  EXPECT_EQ(r.covered, 0);
}

// With the mean known the squares are taken about it: 6 and 7 about 5 give 1 + 4.
TEST_F(NormalEstimation, SimulatedVarianceIntervalAboutTheKnownMean) {
  ApplyNormalDesign(Estimation(2, ConfInterval, 1));
  const SimulatedInterval r = Simulate(2, 0, {13, 0, 85, 0}, 5, 1, 0, 0.95f);
  // The limits are the sum of squares 5 over the chi-square(2) quantiles at 0.975 and 0.025; the
  // known mean leaves both degrees of freedom.
  const Double lower = 5 / ChiSquareQuantile(0.975f, 2), upper = 5 / ChiSquareQuantile(0.025f, 2);
  EXPECT_NEAR(r.width, upper - lower, 1e-4 * upper);
  EXPECT_EQ(r.covered, 1);  // the true variance 1 lies in [0.68, 98.8]
}

TEST_F(NormalEstimation, SimulationWithoutObservationsHasNoWidth) {
  struct Case {
    NormalDesign design;
    Integer n1, n2;
  };
  // Each row lacks observations where its design needs them, or has n1 1 for the t entry; the
  // width must be 99999 and covered stays at -7.
  const std::vector<Case> cases = {
      {Estimation(0, ConfInterval, 1), 0, 5},
      {Estimation(0, ConfInterval, 2), 5, 0},
      {Estimation(1, ConfInterval, 1), 1, 0},  // no degrees of freedom for s
      {Estimation(3, ConfInterval, 2), 1, 5},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    const SimulatedInterval r = Simulate(c.n1, c.n2, {1, 1, 1, 1}, 0, 1, 1, 0.95f);
    EXPECT_EQ(r.width, 99999);
    EXPECT_EQ(r.covered, -7);
  }
}

// Coverage of the simulated intervals of every entry, one and two samples, close to the level.
TEST_F(NormalEstimation, SimulatedIntervalsCoverAtTheirLevel) {
  std::mt19937 rng(7);
  std::normal_distribution<double> normal(0, 1);
  const Single level = 0.9f;
  for (Integer entry = 0; entry <= 3; ++entry) {
    for (Integer samples = 1; samples <= 2; ++samples) {
      ApplyNormalDesign(Estimation(entry, ConfInterval, samples));
      // The variance designs draw both samples with sd 1, as the set-up gives no sd 2; the
      // pooled t interval assumes one sd.
      const Single s1 = entry >= 2 ? 1 : 1.5f, s2 = entry == 0 ? 0.8f : s1;
      // The true value h0 is the mean, or 0 for a difference; entry 2 knows the mean 0.
      const Single mean = entry == 2 ? 0 : 0.7f;
      const Single h0 = samples == 1 ? mean : 0;
      const int trials = 4000;
      int covered = 0;
      // Each trial draws 9 observations for sample 1 and, with two samples, 13 for sample 2,
      // summing values and squares in Single.
      for (int t = 0; t < trials; ++t) {
        std::vector<Single> sums(4, 0);
        for (int i = 0; i < 9; ++i) {
          const Single x = Single(mean + s1 * normal(rng));
          sums[0] += x;
          sums[2] += x * x;
        }
        for (int i = 0; i < 13 && samples == 2; ++i) {
          const Single x = Single(mean + s2 * normal(rng));
          sums[1] += x;
          sums[3] += x * x;
        }
        // Entries 2 and 3 pass sds 1 and 0, matching the set-up's sd1 1 and its missing sd 2; the
        // others pass the sds used to draw.
        const SimulatedInterval r = Simulate(9, samples == 2 ? 13 : 0, sums, h0,
                                             entry >= 2 ? 1 : s1, entry >= 2 ? 0 : s2, level);
        covered += r.covered;
      }
      // Over 4000 trials the standard error of a 0.9 coverage is sqrt(0.09 / 4000) = 0.0047, so
      // 0.02 is about four standard errors.
      EXPECT_NEAR(covered / double(trials), 0.9, 0.02)
          << "entry " << entry << ", samples " << samples;
    }
  }
}

// A random estimation design, made exact in its criterion.
struct RandomEstimationDesign {
  // Seeded once, so a given seed draws the same sequence of designs.
  std::mt19937 rng;
  explicit RandomEstimationDesign(unsigned seed) : rng(seed) {}
  Double Uniform(Double a, Double b) { return std::uniform_real_distribution<Double>(a, b)(rng); }
  // Both bounds are inclusive.
  Integer Pick(Integer a, Integer b) { return std::uniform_int_distribution<int>(a, b)(rng); }

  NormalDesign design;

  // Sets up the design and its values; returns the position of sample size (1).
  Integer Draw() {
    NormalDesign& d = design;
    d = NormalDesign{};
    d.entry = Pick(0, 3);
    d.procedure = Pick(1, 2);
    d.samples = Pick(1, 2);
    // Intervals are two-sided; only point estimates draw one or two tails.
    d.tails = d.procedure == ConfInterval ? 2 : Pick(1, 2);
    d.choice0 = Pick(0, 2);
    d.choice1 = Pick(0, 2);
    // Option ticks are drawn only for entry 1, the only entry whose lists above carry option
    // entries.
    if (d.entry == 1) {
      d.dfOption = Pick(0, 1);
      d.groupsOption = Pick(0, 1);
    }
    ApplyNormalDesign(d);
    const bool ci = d.procedure == ConfInterval;
    std::vector<Double> v = {ci ? Uniform(0.8, 0.99) : Uniform(0.01, 0.2), 0.5};
    if (ci && d.entry != 0) v.push_back(d.entry == 1 ? Uniform(0.2, 1.5) : Uniform(0.3, 1.5));
    if (!ci && d.entry >= 2) v[1] = Uniform(0.1, 0.5);
    if (d.entry <= 1) v.push_back(Uniform(0.2, 1.5));
    if (d.entry == 0 && d.samples == 2) {
      const Double sd2 = Uniform(0.2, 1.5);
      // The sd of sample 2 is typed as a value, a difference or a ratio to the sd just pushed, per
      // choice0; sd 0.8 and 1.2 with choice0 2 type 1.5.
      v.push_back(d.choice0 == 0 ? sd2 : d.choice0 == 1 ? sd2 - v.back() : sd2 / v.back());
    }
    // Sample size 1 goes at the current end, so its position is the count of values typed so far.
    const Integer sizePosition = Integer(v.size());
    // From 23 observations on: the chi-square cdf changes its approximation at 21 degrees of
    // freedom, where the criterion jumps a little and a sample size may land on the jump.
    const Double n1 = Pick(23, 90);
    v.push_back(n1);
    if (d.samples == 2) {
      const Double n2 = Pick(23, 90);
      // The sample-size group is the second one only beside the sd group of entry 0.
      const Integer e = d.entry == 0 ? d.choice1 : d.choice0;
      // n1 40 and n2 50 type 50, 10 or 1.25 for choices 0, 1 and 2.
      v.push_back(e == 0 ? n2 : e == 1 ? n2 - n1 : n2 / n1);
    }
    // With both ticks only the group count is typed, matching the list that keeps only the groups
    // entry.
    if (d.groupsOption == 1)
      v.push_back(Pick(2, 6));
    else if (d.dfOption == 1)
      v.push_back(Pick(12, 60));
    TypeValues(v);
    return sizePosition;
  }
  // The criterion made exact: the error level of a variance estimate, otherwise position 1.
  Integer CriterionPosition() const {
    // Variance point estimates are made exact at position 0; all other designs at position 1.
    return design.procedure == PointEstimate && design.entry >= 2 ? 0 : 1;
  }
};

TEST_F(NormalEstimation, EveryPositionSolvesBackForRandomDesigns) {
  RandomEstimationDesign random(99);
  int designs = 0;
  // Up to 600 draws are tried to collect 80 usable designs; the others are skipped.
  for (int attempt = 0; attempt < 600 && designs < 80; ++attempt) {
    const Integer sizePosition = random.Draw();
    const Integer criterion = random.CriterionPosition();
    const Double exact = ExactValueAt(criterion);
    // The criterion is a probability at position 0 or when the second list entry is 101; it must
    // then lie strictly between 0.05 and 0.95, otherwise only be positive.
    const bool probability = criterion == 0 || G.ParIndex[1] == 101;
    if (probability ? !(exact > 0.05 && exact < 0.95) : !(exact > 0)) continue;
    MakeExactAt(criterion);
    // After MakeExactAt, the check must pass with the criterion as the calculated position before
    // every position is solved back.
    G.CalcPar = criterion;
    ASSERT_TRUE(FamilyCheck()) << PositionNames() << " "
                               << (platform.messages.empty() ? "" : platform.messages[0].text);
    ++designs;
    ExpectEveryPositionSolvable(sizePosition);
  }
  // Fails if fewer than 80 designs were usable within the 600 attempts.
  EXPECT_EQ(designs, 80);
}

}  // namespace
