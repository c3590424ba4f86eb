// Tests of one standard deviation and of the ratio of two, reached through the Normal
// distribution's entries 2 (mean known) and 3 (mean estimated).
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "NormalDesignFixture.h"
#include "procedures/normal/TESTS2.h"
#include "stats/PROBDIST.h"

namespace {

using SdTests = NormalDesignTest;

// Covers the standard-deviation tests of entries 2 and 3: SdDesign builds a NormalDesign from
// entry, sample count, tails, the two group choices and the left-tail flag, ApplyNormalDesign sets
// G up, and TypeValues fills the positions. Tables compare parameter lists and texts, power from
// FamilyResidual with exact values, FamilyCheck messages and the bounds SolvePosition searches. A
// random-design test makes the power exact at position 1 and expects every position to solve back,
// so residual, check and search interval must agree on each drawn design.
NormalDesign SdDesign(Integer entry, Integer samples, Integer tails, Integer g = 0, Integer e = 0,
                      bool left = false) {
  NormalDesign d;
  d.entry = entry;
  d.samples = samples;
  d.tails = tails;
  d.choice0 = g;
  d.choice1 = e;
  d.leftTail = left;
  return d;
}

TEST_F(SdTests, ParameterListsFollowSamplesTailsAndChoices) {
  struct Case {
    NormalDesign design;
    std::vector<Integer> list;
  };
  // Three tails start the tail part with 116, 117. With two samples, choice0 0 gives the pair 139,
  // 140 and choice0 1 gives 115, and choice1 ends the list with 37, 38 or 5.
  const std::vector<Case> cases = {
      {SdDesign(3, 1, 2, 0), {0, 1, 110, 111, 85}},
      {SdDesign(3, 1, 1, 1), {0, 1, 110, 112, 85}},
      {SdDesign(2, 1, 2, 2), {0, 1, 110, 113, 85}},
      {SdDesign(3, 2, 2, 1, 0), {0, 1, 114, 115, 4, 37}},
      {SdDesign(3, 2, 1, 1, 1), {0, 1, 114, 115, 4, 38}},
      {SdDesign(2, 2, 2, 0, 2), {0, 1, 114, 139, 140, 4, 5}},
      {SdDesign(3, 1, 3), {0, 1, 116, 117, 111, 85}},
      {SdDesign(3, 2, 3, 1, 1), {0, 1, 116, 117, 115, 4, 38}},
      {SdDesign(2, 2, 3, 0, 0), {0, 1, 116, 117, 139, 140, 4, 37}},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    EXPECT_EQ(ParameterList(), c.list) << "entry " << c.design.entry << ", samples "
                                       << c.design.samples << ", tails " << c.design.tails;
  }
}

TEST_F(SdTests, ProcedureTextNamesTheStandardDeviation) {
  ApplyNormalDesign(SdDesign(3, 1, 2));
  EXPECT_EQ(G.ProcText, "Std.Dev. (mean unknown)");
  ApplyNormalDesign(SdDesign(2, 2, 2));
  EXPECT_EQ(G.ProcText, "Std.Dev.2 / Std.Dev.1 (mean known)");
}

// Exact powers (incomplete gamma and beta functions in high precision) against the family's
// single-precision distribution routines.
TEST_F(SdTests, PowerAgreesWithExactDistributions) {
  struct Case {
    const char* name;
    NormalDesign design;
    std::vector<Double> values;  // position 1 (power) typed as 0
    Double exactPower;
  };
  const std::vector<Case> cases = {
      {"1s two-sided, H1 value", SdDesign(3, 1, 2, 0), {0.05, 0, 1, 1.5, 20}, 0.747693},
      {"1s right, H1 ratio, mean known", SdDesign(2, 1, 1, 2), {0.05, 0, 1, 1.2, 30}, 0.445417},
      {"1s left, H1 difference", SdDesign(3, 1, 1, 1, 0, true), {0.05, 0, 1, -0.3, 25}, 0.750859},
      {"2s two-sided, H1 ratio", SdDesign(3, 2, 2, 1, 0), {0.05, 0, 1, 1.5, 30, 30}, 0.572595},
      {"2s right, sds, n2 ratio, mean known",
       SdDesign(2, 2, 1, 0, 2),
       {0.05, 0, 1, 1, 1.6, 20, 1.5},
       0.719926},
      {"2s left, n2 difference",
       SdDesign(3, 2, 1, 1, 1, true),
       {0.05, 0, 1, 0.7, 40, 10},
       0.756720},
      {"1s equivalence", SdDesign(3, 1, 3), {0.05, 0, 0.8, 1.25, 1, 200}, 0.994747},
      {"2s equivalence", SdDesign(3, 2, 3, 1, 0), {0.05, 0, 0.8, 1.25, 1, 300, 300}, 0.972630},
  };
  for (const Case& c : cases) {
    ApplyNormalDesign(c.design);
    TypeValues(c.values);
    // Position 1 is typed 0, so the residual, power minus required power, is the power itself.
    EXPECT_NEAR(FamilyResidual(), c.exactPower, 0.004) << c.name;
  }
}

TEST_F(SdTests, NoEffectGivesThePowerOfTheLevel) {
  ApplyNormalDesign(SdDesign(3, 1, 2, 0));
  // Equal H0 and H1 sds must give the level, 0.05, two-sided and in either one-sided direction.
  TypeValues({0.05, 0, 1, 1, 30});
  EXPECT_NEAR(FamilyResidual(), 0.05, 0.001);
  for (bool left : {false, true}) {
    ApplyNormalDesign(SdDesign(3, 2, 1, 1, 0, left));
    TypeValues({0.05, 0, 1.3, 1.3, 25, 40});
    EXPECT_NEAR(FamilyResidual(), 0.05, 0.001) << (left ? "left" : "right");
  }
}

// F quantiles cap a degree of freedom above 1000 when the other is 10 or less; the cdf that
// follows uses the capped value, as the quantile does.
TEST_F(SdTests, CappedDegreesOfFreedomCarryIntoTheCdf) {
  ApplyNormalDesign(SdDesign(3, 2, 1, 1, 0));
  // n1 8 and n2 3000 give degrees of freedom 7 and 2999; the critical value is divided by the
  // squared sd ratio 2^2 = 4.
  TypeValues({0.05, 0, 1, 2, 8, 3000});
  const Single critical = FQuantile(0.95f, 2999, 7);
  EXPECT_EQ(critical, FQuantile(0.95f, 1000, 7));
  EXPECT_DOUBLE_EQ(FamilyResidual(), 1 - FCdf(Single(critical / 4.0), 1000, 7));
  // Using 2999 in the cdf would give a different residual, so the capped 1000 must carry through.
  EXPECT_NE(FamilyResidual(), 1 - FCdf(Single(critical / 4.0), 2999, 7));
}

TEST_F(SdTests, ResidualIsPowerMinusRequiredPower) {
  ApplyNormalDesign(SdDesign(3, 1, 2, 0));
  TypeValues({0.05, 0, 1, 1.5, 20});
  const Double power = FamilyResidual();
  // Raising the required power from 0 to 0.8 lowers the residual by exactly 0.8.
  G.ParValues[1] = 0.8;
  EXPECT_DOUBLE_EQ(FamilyResidual(), power - 0.8);
}

TEST_F(SdTests, ChecksNameTheEntryAndItsBounds) {
  struct Case {
    const char* name;
    NormalDesign design;
    std::vector<Double> values;
    Integer calcPar;
    const char* message;
  };
  // Like the estimation bounds, -0.99999 keeps H1 sd = 1 + d at least 0.00001 and -27 keeps n2 =
  // 30 + d at least 3; each message has an empty title.
  const std::vector<Case> cases = {
      {"H1 difference below the H0 sd",
       SdDesign(3, 1, 2, 1),
       {0.05, 0.8, 1, -1.5, 20},
       1,
       "H1: Std.Dev. -  H0: Std.Dev. has to be greater than or equal to -0.99999"},
      {"left limit above the right",
       SdDesign(3, 1, 3),
       {0.05, 0.8, 1.3, 1.25, 1, 20},
       1,
       "H0: Left Equivalence Limit has to be less than or equal to 1.25"},
      {"n2 ratio too small",
       SdDesign(3, 2, 2, 1, 2),
       {0.05, 0.8, 1, 1.5, 30, 0.05},
       1,
       "Sample Size 2 / Sample Size 1 has to be greater than or equal to 0.1"},
      {"n2 difference too small",
       SdDesign(3, 2, 2, 0, 1),
       {0.05, 0.8, 1, 1, 1.5, 30, -40},
       1,
       "Sample Size 2 - Sample Size 1 has to be greater than or equal to -27."},
      {"equivalence n2 ratio",
       SdDesign(2, 2, 3, 0, 2),
       {0.05, 0.8, 0.8, 1.25, 1, 1.1, 30, 0.05},
       1,
       "Sample Size 2 / Sample Size 1 has to be greater than or equal to 0.1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyNormalDesign(c.design);
    TypeValues(c.values);
    G.CalcPar = c.calcPar;
    platform.messages.clear();
    EXPECT_FALSE(FamilyCheck());
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
    EXPECT_EQ(platform.messages[0].title, "");
  }
}

TEST_F(SdTests, CheckPassesConsistentValuesAndTheEntryBeingCalculated) {
  ApplyNormalDesign(SdDesign(3, 1, 2, 1));
  TypeValues({0.05, 0.8, 1, -1.5, 20});
  // The inconsistent H1 difference sits at position 3, the position being calculated, so the check
  // accepts it.
  G.CalcPar = 3;
  EXPECT_TRUE(FamilyCheck());
  ApplyNormalDesign(SdDesign(3, 1, 3));
  TypeValues({0.05, 0.8, 0.8, 1.25, 1, 20});
  // In the equivalence design position 4 is the H1 sd, 1, which lies between the limits 0.8 and
  // 1.25.
  G.CalcPar = 4;
  EXPECT_TRUE(FamilyCheck());
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(SdTests, SearchIntervals) {
  struct Case {
    const char* name;
    NormalDesign design;
    std::vector<Double> values;
    Integer calcPar;
    Double lo, hi;  // expected; lo >= hi for an empty interval
  };
  const Double low = static_cast<Double>(1E-05f);
  // Equivalence bounds use the geometric centre of the limits: sqrt(0.8 × 1.25) = 1 and sqrt(0.64
  // × 1.5625) = 1, so sd 1 must stay below 1.2 / 1 in the two-sample row.
  const std::vector<Case> cases = {
      {"H0 with H1 as a ratio cannot be solved",
       SdDesign(3, 1, 2, 2),
       {0.05, 0.8, 1, 1.2, 20},
       2,
       99999,
       99999},
      {"H0 ratio below the H1 ratio (right)",
       SdDesign(3, 2, 1, 1),
       {0.05, 0.8, 1, 1.5, 30, 30},
       2,
       low,
       1.5},
      {"H0 ratio above the H1 ratio (left)",
       SdDesign(3, 2, 1, 1, 0, true),
       {0.05, 0.8, 1, 0.7, 30, 30},
       2,
       0.7,
       99999},
      {"H1 ratio above H0", SdDesign(3, 2, 2, 1), {0.05, 0.8, 1.1, 1.5, 30, 30}, 3, 1.1, 99999},
      {"H1 sd 2 above sd 1 times H0",
       SdDesign(3, 2, 2, 0),
       {0.05, 0.8, 1.5, 2, 4, 30, 30},
       4,
       3,
       99999},
      {"1s H1 sd from the centre of the limits",
       SdDesign(3, 1, 3),
       {0.05, 0.8, 0.8, 1.25, 1.1, 200},
       4,
       1,
       99999},
      {"2s sd 1 below sd 2 over the centre",
       SdDesign(3, 2, 3, 0),
       {0.05, 0.8, 0.64, 1.5625, 1, 1.2, 200, 200},
       4,
       low,
       1.2},
      {"left limit below the right one",
       SdDesign(3, 1, 3),
       {0.05, 0.8, 0.8, 1.25, 1.1, 200},
       2,
       low,
       1.25},
      {"n1 with an n2 difference",
       SdDesign(3, 2, 2, 1, 1),
       {0.05, 0.8, 1, 1.5, 30, -5},
       4,
       7.0000100135803223,
       99999},
      {"two samples, sd 2 as a ratio: unchanged",
       SdDesign(3, 2, 2, 2),
       {0.05, 0.8, 1, 1, 1.5, 30, 30},
       4,
       low,
       99999},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyNormalDesign(c.design);
    TypeValues(c.values);
    const Solution s = SolvePosition(c.calcPar);
    // An empty interval only needs lo not below hi; its exact values are not checked.
    if (c.lo >= c.hi) {
      EXPECT_GE(s.lo, s.hi);
    } else {
      EXPECT_DOUBLE_EQ(s.lo, c.lo);
      EXPECT_DOUBLE_EQ(s.hi, c.hi);
    }
  }
}

TEST_F(SdTests, SampleSizeOfAOneSampleTest) {
  ApplyNormalDesign(SdDesign(3, 1, 2, 0));
  TypeValues({0.05, 0.8, 1, 1.5, 20});
  // Solves position 4, the sample size, from the required power 0.8.
  const Solution s = SolvePosition(4);
  ASSERT_TRUE(s.searched);
  EXPECT_LE(std::fabs(s.residual), 0.001);
  EXPECT_NEAR(s.root, 23.109, 0.05);  // exact chi-square: power 0.8 at n = 23.109
}

// A random design whose power lies between 0.15 and 0.95, with the required power set to it.
// Samples have 12 or more observations: below 11 degrees of freedom the quantiles round them
// to whole numbers, and the power steps at every half.
struct RandomSdDesign {
  std::mt19937 rng;
  explicit RandomSdDesign(unsigned seed) : rng(seed) {}
  Double Uniform(Double a, Double b) { return std::uniform_real_distribution<Double>(a, b)(rng); }
  Integer Pick(Integer a, Integer b) { return std::uniform_int_distribution<int>(a, b)(rng); }

  // Sets up the design and its values; returns the position of sample size (1).
  Integer Draw() {
    NormalDesign d;
    d.entry = Pick(2, 3);
    d.samples = Pick(1, 2);
    d.tails = Pick(1, 3);
    // Only one-sided designs may be left; they use k below 1, so H1 lies on the tested side.
    d.leftTail = d.tails == 1 && Pick(0, 1) == 1;
    // Two-sample designs draw choice0 0 or 1 only: the two sds, or their ratio.
    d.choice0 = d.samples == 1 ? Pick(0, 2) : Pick(0, 1);
    d.choice1 = Pick(0, 2);
    ApplyNormalDesign(d);
    const Double k = d.leftTail ? 1 / Uniform(1.15, 1.8) : Uniform(1.15, 1.8);
    std::vector<Double> v = {Uniform(0.01, 0.1), 0};
    if (d.tails == 3) {
      // The limits centre / spread and centre × spread have geometric centre centre; H1 lies up to
      // 10% above it.
      const Double centre = Uniform(0.7, 1.5), spread = Uniform(1.2, 1.6);
      v.insert(v.end(), {centre / spread, centre * spread});
      const Double h1 = centre * Uniform(1, 1.1);
      if (d.samples == 1 || d.choice0 == 1)
        v.push_back(h1);
      else
        AppendSds(v, h1);
    } else {
      const Double h0 = Uniform(0.5, 2);
      v.push_back(h0);
      if (d.samples == 2) {
        if (d.choice0 == 1)
          v.push_back(h0 * k);
        else
          AppendSds(v, h0 * k);
      } else {
        // One sample types H1 as a value, a difference or a ratio: h0 1.5 and k 1.2 give 1.8, 0.3
        // or 1.2.
        v.push_back(d.choice0 == 0 ? h0 * k : d.choice0 == 1 ? h0 * k - h0 : k);
      }
    }
    const Integer sizePosition = Integer(v.size());
    // Equivalence designs take 60 to 400 observations, the others 12 to 80.
    const Double n1 = d.tails == 3 ? Pick(60, 400) : Pick(12, 80);
    v.push_back(n1);
    if (d.samples == 2) {
      const Double n2 = d.tails == 3 ? Pick(60, 400) : Pick(12, 80);
      v.push_back(d.choice1 == 0 ? n2 : d.choice1 == 1 ? n2 - n1 : n2 / n1);
    }
    TypeValues(v);
    return sizePosition;
  }
  // Types sd 1, then sd 2 = sd 1 × ratio.
  void AppendSds(std::vector<Double>& v, Double ratio) {
    const Double sd1 = Uniform(0.5, 2);
    v.insert(v.end(), {sd1, sd1 * ratio});
  }
};

TEST_F(SdTests, EveryPositionSolvesBackForRandomDesigns) {
  RandomSdDesign random(20240611);
  int designs = 0;
  // Up to 400 draws to gather 60 designs whose power lies strictly between 0.15 and 0.95.
  for (int attempt = 0; attempt < 400 && designs < 60; ++attempt) {
    const Integer sizePosition = random.Draw();
    const Double power = ExactValueAt(1);
    if (!(power > 0.15 && power < 0.95)) continue;
    MakeExactAt(1);
    G.CalcPar = 1;
    ASSERT_TRUE(FamilyCheck()) << PositionNames();
    ++designs;
    ExpectEveryPositionSolvable(sizePosition);
  }
  // Fails if fewer than 60 designs were usable within the 400 attempts.
  EXPECT_EQ(designs, 60);
}

}  // namespace
