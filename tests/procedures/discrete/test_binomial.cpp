// Binomial designs: the reference cases, the exact test's saw-tooth, edge values and checks.
#include <cmath>

#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"

namespace {

// Index of the binomial in the distribution list; with the test flag false, ApplyDiscreteDesign
// stores it as DistIndex.
constexpr Integer BinomialIndex = 4;
// Option ids of the method boxes; each ticked id sets its OptionValue to 1 before the design
// options are initialised.
constexpr Integer Continuity = 1, ArcSine = 2, Exact = 7;

// Fields follow DiscreteDesign's order: not a test, binomial, entry 0, procedure 0 (Test), one
// sample, the tails, right tail, the H1 choice and the ticked boxes.
DiscreteDesign OneSample(Integer tails, Integer h1Choice = 0, std::vector<Integer> ticked = {}) {
  return {false, BinomialIndex, 0, 0, 1, tails, false, {h1Choice}, ticked};
}
// The first choice picks how proportion 2 is given, the second how the second sample size is
// given.
DiscreteDesign TwoSamples(Integer tails, Integer p2Choice, Integer sizeChoice,
                          std::vector<Integer> ticked = {}) {
  return {false, BinomialIndex, 0, 0, 2, tails, false, {p2Choice, sizeChoice}, ticked};
}
// Procedure 2 (Conf. Interval) with two tails fixed; choices the caller leaves out are not
// applied.
DiscreteDesign Interval(Integer samples, std::vector<Integer> choices = {},
                        std::vector<Integer> ticked = {}) {
  return {false, BinomialIndex, 0, 2, samples, 2, false, choices, ticked};
}

class BinomialTest : public DiscreteDesignTest {};

}  // namespace

TEST_F(BinomialTest, ParameterLists) {
  struct Case {
    DiscreteDesign design;
    std::vector<Integer> entries;
  };
  const std::vector<Case> cases = {
      {OneSample(2, 1), {0, 1, 35, 40, 85}},
      {OneSample(3), {0, 1, 47, 48, 83, 85}},
      {TwoSamples(2, 2, 1), {0, 1, 51, 8, 70, 4, 38}},
      {TwoSamples(3, 0, 2), {0, 1, 71, 72, 8, 69, 4, 5}},
      {Interval(1), {22, 100, 102, 85}},
      {Interval(2, {1, 0}), {22, 100, 103, 105, 4, 37}},
      {{false, BinomialIndex, 0, 1, 1, 1, false, {}, {}}, {143, 19, 102, 85}},
  };
  for (const Case& c : cases) {
    ApplyDiscreteDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.entries);
  }
}

TEST_F(BinomialTest, ReferenceCases) {
  // One-sided right exact test with H1 choice 1. In B4 below, positions 0 and 2 are expected to
  // show "-" in the round trip, and position 4, the exact size, is skipped.
  const DiscreteDesign b4 = {false, BinomialIndex, 0, 0, 1, 1, false, {1}, {Exact}};
  // B1, B2 and B3 share their values and differ only in the ticked box: normal 84.84, continuity
  // correction 91.38, arc sine 84.57. BB2 lets position 3 answer with another value of the same
  // power.
  ExpectCases({
      {"B1 n", OneSample(2), {0.05, 0.8, 0.5, 0.65, 0}, 4, 84.84},
      {"B2 n, cc", OneSample(2, 0, {Continuity}), {0.05, 0.8, 0.5, 0.65, 0}, 4, 91.38},
      {"B3 n, arc sine", OneSample(2, 0, {ArcSine}), {0.05, 0.8, 0.5, 0.65, 0}, 4, 84.57},
      {"B4 n, exact", b4, {0.05, 0.8, 0.2, 0.15, 0}, 4, 56, {0, 2}, {4}},
      {"B6 H1, exact", OneSample(2, 0, {Exact}), {0.05, 0.8, 0.5, 0, 50}, 3, 0.7039, {0, 2}, {4}},
      {"B7 n, equivalence", OneSample(3), {0.05, 0.8, 0.3, 0.7, 0.5, 0}, 5, 48.63},
      {"BB1 n1", TwoSamples(2, 1, 2), {0.05, 0.8, 0, 0.4, 0.2, 0, 1}, 5, 94.22},
      {"BB2 n1, non-inferiority",
       TwoSamples(1, 1, 2),
       {0.025, 0.8, -0.1, 0.7, 0, 0, 1},
       5,
       329.8,
       {},
       {},
       {3}},
      {"BB3 power, arc sine",
       TwoSamples(2, 0, 0, {ArcSine}),
       {0.05, 0, 0, 0.3, 0.45, 80, 120},
       1,
       0.5780},
      // p1 with the H1 difference at the midpoint of the limits: no side to search on.
      {"BB4 n1, equivalence",
       TwoSamples(3, 1, 2),
       {0.05, 0.8, -0.2, 0.2, 0.6, 0, 0, 1},
       6,
       102.8,
       {4}},
      {"BB6 power, equivalence cc",
       TwoSamples(3, 0, 2, {Continuity}),
       {0.05, 0, -0.15, 0.15, 0.5, 0.52, 300, 1},
       1,
       0.9203},
      {"BC1 n", Interval(1), {0.95, 0.1, 0.3, 0}, 3, 322.8},
      {"BC2 n, cc", Interval(1, {}, {Continuity}), {0.95, 0.1, 0.3, 0}, 3, 342.5},
      {"BC4 width, cc", Interval(2, {2, 1}, {Continuity}), {0.95, 0, 0.2, 1.5, 300, 0}, 1, 0.1444},
  });
}

// Exact powers against the binomial tails summed in 30-digit arithmetic (as R's pbinom).
TEST_F(BinomialTest, ExactPowerEqualsTheBinomialTails) {
  // The last case types 55.5 and expects exactly the power of n = 56, so the typed size is rounded
  // up to 56 before the tails are summed.
  const std::vector<DiscretePowerCase> cases = {
      {"right, n 55 (k >= 17)",
       OneSample(1, 0, {Exact}),
       {0.05, 0.8, 0.2, 0.35, 55},
       0.779731333245471},
      {"right, n 56", OneSample(1, 0, {Exact}), {0.05, 0.8, 0.2, 0.35, 56}, 0.806415503536769},
      {"two-sided, k <= 17 or >= 33",
       OneSample(2, 0, {Exact}),
       {0.05, 0.8, 0.5, 0.7039, 50},
       0.799877058111793},
      {"left, k <= 14",
       {false, BinomialIndex, 0, 0, 1, 1, true, {0}, {Exact}},
       {0.05, 0.8, 0.5, 0.3, 40},
       0.807448245264824},
      {"equivalence, 25 <= k <= 35",
       OneSample(3, 0, {Exact}),
       {0.05, 0.8, 0.3, 0.7, 0.5, 60},
       0.844998095996739},
      {"a typed size is rounded",
       OneSample(1, 0, {Exact}),
       {0.05, 0.8, 0.2, 0.35, 55.5},
       0.806415503536769},
  };
  // A tolerance of 1e-9 holds the exact powers to the reference sums, not to an approximation.
  ExpectPowers(cases, 1e-9);
}

// The exact sample size is the first whose power reaches the target: the one below falls short,
// although a larger size may fall short again (the saw-tooth).
TEST_F(BinomialTest, ExactSampleSizeIsTheFirstCrossing) {
  // 5 targets, 3 proportions and 2 tail counts make 30 designs. For each, the helper checks that
  // the solved size is whole, reaches the target, and that every size from 3 up to it falls short.
  const Integer sizePos = 4;
  for (Double target : {0.5, 0.7, 0.8, 0.85, 0.9}) {
    for (Double p1 : {0.6, 0.65, 0.75}) {
      for (Integer tails : {1, 2}) {
        SCOPED_TRACE(testing::Message()
                     << "target " << target << ", p1 " << p1 << ", tails " << tails);
        ApplyDiscreteDesign(OneSample(tails, 0, {Exact}));
        TypeTestValues({0.05, target, 0.5, p1, 0});
        ExpectFirstSizeReachingTarget(sizePos, target);
      }
    }
  }
}

// Where a saw-tooth dips, a later size falls below the target again: the answer is still the
// first crossing (S3-like: the sign-test powers at 48 and 49 straddle 0.8).
TEST_F(BinomialTest, ExactSizeAcrossATooth) {
  ApplyDiscreteDesign(OneSample(2, 0, {Exact}));
  TypeTestValues({0.05, 0.8, 0.5, 0.7, 0});
  const Double n = SolveShown(4);
  // The solved size must be 49, the first crossing, even though the loop below then finds a size
  // between 50 and 63 whose power is again under 0.8.
  EXPECT_EQ(n, 49);
  bool dipsLater = false;
  for (Double m = n + 1; m < n + 15; ++m) {
    G.ParValues[4] = m;
    dipsLater = dipsLater || PowerShown() < 0.8;
  }
  EXPECT_TRUE(dipsLater);
}

TEST_F(BinomialTest, ExactSizeUnreachableShowsNoValue) {
  ApplyDiscreteDesign(OneSample(1, 0, {Exact}));
  // A target of 0.9999 against an H1 only 0.0001 from H0 is taken as unreachable by the size
  // search, so it must show "-".
  TypeTestValues({0.05, 0.9999, 0.5, 0.5001, 0});
  EXPECT_EQ(SolveShown(4), NoValue);
}

// The first box in the order exact, arc sine, continuity applies.
TEST_F(BinomialTest, BoxPrecedence) {
  ApplyDiscreteDesign(OneSample(2, 0, {Continuity, ArcSine}));
  TypeTestValues({0.05, 0.8, 0.5, 0.65, 0});
  // Continuity and arc sine ticked together give arc sine's 84.57 from B3, not the continuity
  // correction's 91.38 from B2.
  EXPECT_NEAR(SolveShown(4), 84.57, 0.01);
  ApplyDiscreteDesign(OneSample(2, 0, {Continuity, ArcSine, Exact}));
  TypeTestValues({0.05, 0.8, 0.5, 0.65, 0});
  // Adding Exact makes the solved size whole, the exact method's sign; two solves of the same
  // values must agree.
  EXPECT_EQ(SolveShown(4), std::round(SolveShown(4)));
  // Two-sample equivalence has no arc sine: its box, though ticked, is passed over.
  ApplyDiscreteDesign(TwoSamples(3, 1, 2, {ArcSine}));
  TypeTestValues({0.05, 0.8, -0.2, 0.2, 0.6, 0, 0, 1});
  // The expected 102.8 is BB4's answer without any box, so the ticked arc sine changes nothing
  // here.
  EXPECT_NEAR(SolveShown(6), 102.8, 0.1);
}

// Proportions at the catalogue's edges and the other extreme inputs give a value or "-", never
// a non-number.
TEST_F(BinomialTest, ExtremeProportionsGiveAValueOrNoValue) {
  const std::vector<std::pair<DiscreteDesign, std::vector<Double>>> designs = {
      {OneSample(2), {0.05, 0.8, 0.00001, 0.99998, 0}},
      {OneSample(1, 0, {Exact}), {0.05, 0.8, 0.00001, 0.99998, 0}},
      {OneSample(2, 0, {ArcSine}), {0.05, 0.8, 0.99998, 0.00001, 0}},
      {OneSample(1, 0, {Exact}), {0.05, 0.8, 0.99998, 0.00001, 0}},
      {TwoSamples(2, 0, 0), {0.05, 0.8, 0, 0.00001, 0.99998, 30, 30}},
      {Interval(1), {0.95, 0.1, 0.00001, 0}},
  };
  for (const auto& [design, values] : designs) {
    ApplyDiscreteDesign(design);
    for (Integer pos = 0; pos <= G.LastPar; ++pos) {
      TypeTestValues(values);
      // A size typed as 0 is replaced by 20, so positions other than the size are solved with a
      // usable size; nonzero sizes, such as the two-sample 30, stay.
      G.ParValues[G.LastPar] = G.ParValues[G.LastPar] == 0 ? 20 : G.ParValues[G.LastPar];
      const Double x = SolveShown(pos);
      EXPECT_TRUE(x == NoValue || std::isfinite(x)) << "position " << pos;
    }
  }
}

TEST_F(BinomialTest, CheckMessages) {
  struct Case {
    std::string name;
    DiscreteDesign design;
    std::vector<Double> values;
    std::string message;
  };
  // The bound is 0.99999 less the value it is added to. In "H1 difference beyond 1", H0 0.8 plus
  // 0.3 makes 1.1, and the bound is 0.99999 - 0.8 = 0.19999; in the arc sine case, d0 0.3 with p1
  // 0.8 gives the same bound.
  const std::vector<Case> cases = {
      {"H1 difference beyond 1",
       OneSample(2, 1),
       {0.05, 0, 0.8, 0.3, 50},
       "H1:Proportion  -  H0:Proportion has to be less than or equal to 0.19999"},
      {"limits out of order",
       OneSample(3),
       {0.05, 0, 0.7, 0.3, 0.5, 50},
       "H0: Left Equivalence Limit has to be less than or equal to 0.3"},
      {"arc sine: p1 + d0 not a proportion",
       TwoSamples(2, 0, 0, {ArcSine}),
       {0.05, 0, 0.3, 0.8, 0.5, 50, 50},
       "H0: Proportion 2 - Proportion 1 has to be less than or equal to 0.19999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    platform.messages.clear();
    ApplyDiscreteDesign(c.design);
    TypeTestValues(c.values);
    EXPECT_EQ(SolveShown(1), NoValue);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
  }
}

// An interval's proportion is found at or below 1/2 (p and 1 - p give the same width).
TEST_F(BinomialTest, IntervalProportionAtMostOneHalf) {
  ApplyDiscreteDesign(Interval(1));
  // A size of 322.7 sits just below BC1's 322.8 for p = 0.3, and the proportion must solve back to
  // 0.3, not to 0.7, which gives the same width.
  TypeTestValues({0.95, 0.1, 0.3, 322.7});
  EXPECT_NEAR(SolveShown(2), 0.3, 1e-3);
  ApplyDiscreteDesign(Interval(2, {1, 0}));
  TypeTestValues({0.95, 0.2, 0.3, 0.1, 100, 100});
  const Double difference = SolveShown(3);
  ASSERT_NE(difference, NoValue);
  // With p1 at 0.3, the solved difference must keep p2 = p1 + difference at or below 1/2; the 1e-9
  // allows for rounding.
  EXPECT_LE(0.3 + difference, 0.5 + 1e-9);
}
