/*
 * Checks the rules that narrow, set or empty the interval a root finder searches for the
 * calculated position. Each case gives the calculated position, the parameter values from position
 * 0, a rule bound to its fixed arguments, the start interval and the bounds expected on the right
 * and on the left tail. RunCases passes every case through ExpectBounds once for each tail.
 * ExpectBounds rebuilds the global state G before each run and then applies the rule to the start
 * interval.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "procedures/kit/CHECKSEARCH.h"
#include "state/DIMGLOB.h"

namespace {

// An expected interval. When empty is set, lo and hi are not compared; the check is only that the
// result's lo is not below its hi.
struct Bounds {
  Double lo, hi;
  bool empty = false;
};
// Empty's bounds are never read, because ExpectBounds only tests lo >= hi for it.
const Bounds Empty{0, 0, true};
// Equals the default start interval, so it expects the rule to leave the interval as it found it.
// It differs from the start only where a case supplies its own start.
const Bounds Unchanged{-1000, 1000};

using Rule = std::function<void(Double&, Double&)>;

// One rule applied to the start interval [-1000, 1000] (or start), on both tails.
struct RuleCase {
  std::string name;
  Integer calcPar;
  std::vector<Double> values;  // ParValues from position 0
  Rule rule;
  Bounds right, left;
  // Copied into G.EffectForm. Only the sample-size cases set it, using 0, 1 and 2 for value,
  // difference and ratio entries, as their names say.
  Integer effectForm = 0;
  Bounds start = {-1000, 1000};
};

void ExpectBounds(const RuleCase& rc, bool leftTail) {
  SCOPED_TRACE(rc.name + (leftTail ? " (left)" : " (right)"));
  // Rebuilding G first means no earlier case leaks into this one. Positions past the end of
  // rc.values keep their default-constructed values.
  G = DimGlob{};
  G.LeftTail = ToFlag(leftTail);
  G.CalcPar = rc.calcPar;
  G.EffectForm = rc.effectForm;
  for (std::size_t k = 0; k < rc.values.size(); ++k) G.ParValues[k] = rc.values[k];

  Double lo = rc.start.lo, hi = rc.start.hi;
  rc.rule(lo, hi);
  const Bounds& want = leftTail ? rc.left : rc.right;
  // Any crossing pair passes here, so a rule may empty the interval however it likes, for example
  // "difference 2" on the left tail of LimitEffectPair.
  if (want.empty) {
    EXPECT_GE(lo, hi) << "interval [" << lo << ", " << hi << "] should be empty";
  } else {
    EXPECT_DOUBLE_EQ(lo, want.lo);
    EXPECT_DOUBLE_EQ(hi, want.hi);
  }
}

// Each call rebuilds G, so running the right tail before the left does not affect the results.
void RunCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& rc : cases) {
    ExpectBounds(rc, false);
    ExpectBounds(rc, true);
  }
}

}  // namespace

TEST(SearchInterval, OrderLimits) {
  // With CalcPar 2 and values {0, 0, 1, 5}, hi drops to the value at position 3 (5). With CalcPar
  // 3, lo rises to the value at position 2 (1). Any other position leaves [-1000, 1000]. Both
  // tails give the same result.
  const Rule rule = [](Double& lo, Double& hi) { OrderLimits(2, lo, hi); };
  RunCases({
      {"left limit calculated", 2, {0, 0, 1, 5}, rule, {-1000, 5}, {-1000, 5}},
      {"right limit calculated", 3, {0, 0, 1, 5}, rule, {1, 1000}, {1, 1000}},
      {"another position", 0, {0, 0, 1, 5}, rule, Unchanged, Unchanged},
  });
}

TEST(SearchInterval, LimitSecondValue) {
  // The first member is at position 2, the entry at 3, and the value limits are [0, 10]. With the
  // first member calculated: difference 3 gives [0-3, 10-3] = [-3, 7], ratio 2 gives [0, 5], ratio
  // -2 swaps the ends to [-5, 0], and ratio 0 empties the interval.
  auto rule = [](Integer c) {
    return [c](Double& lo, Double& hi) { LimitSecondValue(lo, hi, 2, 0, 10, c); };
  };
  // With the entry calculated and first member 4: difference gives [-4, 6] and ratio gives [0,
  // 10/4]. A calculated value entry turns the start [2, 3] into [0, 10], so the bounds are set
  // rather than intersected.
  RunCases({
      {"first calculated, value entry", 2, {0, 0, 4, 3}, rule(0), Unchanged, Unchanged},
      {"first calculated, difference 3", 2, {0, 0, 4, 3}, rule(1), {-3, 7}, {-3, 7}},
      {"first calculated, ratio 2", 2, {0, 0, 4, 2}, rule(2), {0, 5}, {0, 5}},
      {"first calculated, ratio -2", 2, {0, 0, 4, -2}, rule(2), {-5, 0}, {-5, 0}},
      {"first calculated, ratio 0", 2, {0, 0, 4, 0}, rule(2), Empty, Empty},
      {"value entry calculated: set, not narrowed",
       3,
       {0, 0, 4, 3},
       rule(0),
       {0, 10},
       {0, 10},
       0,
       {2, 3}},
      {"difference entry calculated", 3, {0, 0, 4, 3}, rule(1), {-4, 6}, {-4, 6}},
      {"ratio entry calculated, first 4", 3, {0, 0, 4, 3}, rule(2), {0, 2.5}, {0, 2.5}},
      {"ratio entry calculated, first -5", 3, {0, 0, -5, 3}, rule(2), {-2, 0}, {-2, 0}},
      {"ratio entry calculated, first 0", 3, {0, 0, 0, 3}, rule(2), Empty, Empty},
      {"another position", 1, {0, 0, 4, 3}, rule(1), Unchanged, Unchanged},
  });
}

TEST(SearchInterval, LimitEffectPairH0Calculated) {
  // H0 at 1, H1 entry at 2, value limits [-10, 10].
  auto rule = [](Integer c) {
    // With H1 value 3, the right tail keeps H0 in [-10, 3] and the left tail in [3, 10]. A start
    // of [-3, 8] is intersected with these. Difference 2 gives [-10, 10-2] on the right and
    // empties the left; a negative difference swaps which tail is empty. Ratio 2 gives [0, 5] and
    // [-5, 0].
    return [c](Double& lo, Double& hi) { LimitEffectPair(lo, hi, 1, -10, 10, c); };
  };
  RunCases({
      {"H1 value 3", 1, {0, 0, 3}, rule(0), {-10, 3}, {3, 10}},
      {"H1 value 3, narrows the given interval",
       1,
       {0, 0, 3},
       rule(0),
       {-3, 3},
       {3, 8},
       0,
       {-3, 8}},
      {"difference 2", 1, {0, 0, 2}, rule(1), {-10, 8}, Empty},
      {"difference -0.1", 1, {0, 0, -0.1}, rule(1), Empty, {-9.9, 10}},
      {"difference 0", 1, {0, 0, 0}, rule(1), Empty, {-10, 10}},
      {"ratio 2", 1, {0, 0, 2}, rule(2), {0, 5}, {-5, 0}},
      {"ratio 0.5", 1, {0, 0, 0.5}, rule(2), {-10, 0}, {0, 10}},
      {"ratio -2", 1, {0, 0, -2}, rule(2), {-5, 0}, {0, 5}},
      {"ratio 0", 1, {0, 0, 0}, rule(2), Empty, Empty},
      {"another position", 0, {0, 0, 2}, rule(1), Unchanged, Unchanged},
  });
}

TEST(SearchInterval, LimitEffectPairH1EntryCalculated) {
  auto rule = [](Integer c) {
    // With the H1 entry calculated from H0 = 2: the value entry gives [2, 10] on the right;
    // difference gives [0, 10-2]; ratio gives [2/2, 10/2] = [1, 5]. A negative H0 swaps the two
    // tails' intervals.
    return [c](Double& lo, Double& hi) { LimitEffectPair(lo, hi, 1, -10, 10, c); };
  };
  RunCases({
      {"value entry, H0 2", 2, {0, 2}, rule(0), {2, 10}, {-10, 2}},
      {"difference entry, H0 2", 2, {0, 2}, rule(1), {0, 8}, {-12, 0}},
      {"ratio entry, H0 2", 2, {0, 2}, rule(2), {1, 5}, {-5, 1}},
      {"ratio entry, H0 -2", 2, {0, -2}, rule(2), {-5, 1}, {1, 5}},
      {"ratio entry, H0 0", 2, {0, 0}, rule(2), Empty, Empty},
  });
}

TEST(SearchInterval, LimitEffectPair2H0DifferenceCalculated) {
  // d0 at 1, Mean 1 at 2, Mean-2 entry at 3.
  auto rule = [](Integer c) {
    // The effect bound comes from Mean 1 = 10: Mean 2 value 13 gives 13-10 = 3, and ratio 1.5
    // gives 15-10 = 5. The right tail lowers hi to the effect and the left tail raises lo to it.
    // Choice 3 changes nothing.
    return [c](Double& lo, Double& hi) { LimitEffectPair2(lo, hi, 0, 1, -100, 100, c); };
  };
  RunCases({
      {"Mean 2 value 13", 1, {0, 0, 10, 13}, rule(0), {-1000, 3}, {3, 1000}},
      {"difference 4", 1, {0, 0, 10, 4}, rule(1), {-1000, 4}, {4, 1000}},
      {"ratio 1.5", 1, {0, 0, 10, 1.5}, rule(2), {-1000, 5}, {5, 1000}},
      {"unknown choice", 1, {0, 0, 10, 1.5}, rule(3), Unchanged, Unchanged},
  });
}

TEST(SearchInterval, LimitEffectPair2Mean1Calculated) {
  auto rule = [](Double d0, Double L, Double U, Integer c) {
    // Mean 1 is calculated here. With d0 1 and ratio 0.5, the difference is -0.5·Mean1; the right
    // tail needs it at or below 1, so Mean1 ≥ -2 is excluded and the result is [-200, -2], where
    // -200 = -100/0.5. Ratio 1.2 with limits ±99999 gives 99999/1.2 = 83332.5. Ratio 1 makes the
    // difference always 0, so both tails are empty.
    return [=](Double& lo, Double& hi) { LimitEffectPair2(lo, hi, d0, 1, L, U, c); };
  };
  RunCases({
      {"Mean 2 value 6, d0 1", 2, {0, 0, 0, 6}, rule(1, -100, 100, 0), {-1000, 5}, {5, 1000}},
      {"difference 3 beyond d0 1", 2, {0, 0, 0, 3}, rule(1, -100, 100, 1), {-103, 97}, Empty},
      {"difference 0.5 short of d0 1",
       2,
       {0, 0, 0, 0.5},
       rule(1, -100, 100, 1),
       Empty,
       {-100.5, 99.5}},
      {"ratio 1.2, d0 0, wide limits",
       2,
       {0, 0, 0, 1.2},
       rule(0, -99999, 99999, 2),
       {0, 83332.5},
       {-83332.5, 0},
       0,
       {-1e6, 1e6}},
      {"ratio 0.5, d0 1", 2, {0, 0, 0, 0.5}, rule(1, -100, 100, 2), {-200, -2}, {-2, 200}},
      {"ratio -2, d0 1", 2, {0, 0, 0, -2}, rule(1, -100, 100, 2), {-50, -1.0 / 3}, {-1.0 / 3, 50}},
      {"ratio 1", 2, {0, 0, 0, 1}, rule(1, -100, 100, 2), Empty, Empty},
      {"ratio 0", 2, {0, 0, 0, 0}, rule(1, -100, 100, 2), Empty, Empty},
  });
}

TEST(SearchInterval, LimitEffectPair2Mean2EntryCalculated) {
  auto rule = [](Integer c) {
    // With d0 1 and Mean 1 = 4: value gives 4+1 = 5; difference gives [1, 100-4]; ratio gives
    // [5/4, 100/4] = [1.25, 25]. With Mean 1 = -4, ratio gives (-4+1)/-4 = 0.75 and the tails
    // swap.
    return [c](Double& lo, Double& hi) { LimitEffectPair2(lo, hi, 1, 1, -100, 100, c); };
  };
  RunCases({
      {"value, Mean 1 4", 3, {0, 0, 4}, rule(0), {5, 1000}, {-1000, 5}},
      {"difference, Mean 1 4", 3, {0, 0, 4}, rule(1), {1, 96}, {-104, 1}},
      {"ratio, Mean 1 4", 3, {0, 0, 4}, rule(2), {1.25, 25}, {-25, 1.25}},
      {"ratio, Mean 1 -4", 3, {0, 0, -4}, rule(2), {-25, 0.75}, {0.75, 25}},
      {"ratio, Mean 1 0", 3, {0, 0, 0}, rule(2), Empty, Empty},
      {"another position", 0, {0, 0, 4}, rule(2), Unchanged, Unchanged},
  });
}

TEST(SearchInterval, SampleSizeRules) {
  // The smallest size is a float widened to double, so it holds 2.0000100135803223 rather than
  // 2.00001. Expected values such as min/0.5 carry that rounding. In the difference-10 case lo
  // falls from the start's 3 to min, so these rules set lo instead of intersecting.
  const Double min = static_cast<Double>(2.00001f);  // 2.0000100135803223
  const Rule size1 = [](Double& lo, Double& hi) { LimitSize1(3, lo, hi); };
  const Rule size2 = [](Double& lo, Double& hi) { LimitSize2(2, lo, hi); };
  RunCases({
      {"size 1, difference 10: below the catalogue limit 3",
       2,
       {0, 0, 0, 10},
       size1,
       {min, 1000},
       {min, 1000},
       1,
       {3, 1000}},
      {"size 1, difference -5",
       2,
       {0, 0, 0, -5},
       size1,
       {min + 5, 1000},
       {min + 5, 1000},
       1,
       {3, 1000}},
      {"size 1, ratio 0.5",
       2,
       {0, 0, 0, 0.5},
       size1,
       {min / 0.5, 1000},
       {min / 0.5, 1000},
       2,
       {3, 1000}},
      {"size 1, ratio 2", 2, {0, 0, 0, 2}, size1, {min, 1000}, {min, 1000}, 2, {3, 1000}},
      {"size 1, value entry", 2, {0, 0, 0, 2}, size1, {3, 1000}, {3, 1000}, 0, {3, 1000}},
      {"size 2 difference entry", 3, {0, 0, 30}, size2, {min - 30, 1000}, {min - 30, 1000}, 1},
      {"size 2 ratio entry", 3, {0, 0, 30}, size2, {min / 30, 1000}, {min / 30, 1000}, 2},
      {"size 2 value entry", 3, {0, 0, 30}, size2, Unchanged, Unchanged, 0},
  });
  EXPECT_DOUBLE_EQ(min + 5, 7.0000100135803223);
}

// The same rules with another smallest size; a size given as a value is floored at m too, and
// a position that is neither size leaves the interval alone.
TEST(SearchInterval, SampleSizeRulesWithAnotherMinimum) {
  // The minimum is passed as a double, so the expectations carry no float rounding. Difference -5
  // gives 3.00001+5 = 8.00001, ratio 0.5 gives 6.00002, and a value entry is raised to 3.00001 as
  // well.
  const Rule sizes = [](Double& lo, Double& hi) { LimitSizeMin(2, 3, 3.00001, lo, hi); };
  RunCases({
      {"size 1, difference 10", 2, {0, 0, 0, 10}, sizes, {3.00001, 1000}, {3.00001, 1000}, 1},
      {"size 1, difference -5", 2, {0, 0, 0, -5}, sizes, {8.00001, 1000}, {8.00001, 1000}, 1},
      {"size 1, ratio 0.5", 2, {0, 0, 0, 0.5}, sizes, {6.00002, 1000}, {6.00002, 1000}, 2},
      {"size 1, value entry", 2, {0, 0, 0, 2}, sizes, {3.00001, 1000}, {3.00001, 1000}, 0},
      {"size 2 difference entry",
       3,
       {0, 0, 30},
       sizes,
       {3.00001 - 30, 1000},
       {3.00001 - 30, 1000},
       1},
      {"size 2 ratio entry", 3, {0, 0, 30}, sizes, {3.00001 / 30, 1000}, {3.00001 / 30, 1000}, 2},
      {"size 2 value entry", 3, {0, 0, 30}, sizes, {3.00001, 1000}, {3.00001, 1000}, 0},
      {"another position", 1, {0, 0, 30, 2}, sizes, Unchanged, Unchanged, 2},
  });
}

TEST(SearchInterval, LimitSdRatio) {
  // With c = 0 the two standard deviations bound the result: s2/s1 = 12/3 = 4 for H0, 12/2 = 6 for
  // s1, and 3·2 = 6 for s2. In the first case hi becomes 2 above the start's 1, and on the left lo
  // becomes 2 over hi 1; both are compared as exact bounds.
  auto rule = [](Integer c) { return [c](Double& lo, Double& hi) { LimitSdRatio(lo, hi, 2, c); }; };
  // c = 1: H0 ratio 1.5 at 2, H1 ratio 2 at 3. c = 0: H0 ratio 2, s1 = 3, s2 = 12.
  RunCases({
      {"H0 calculated, ratio entry: set, not narrowed",
       2,
       {0, 0, 1.5, 2},
       rule(1),
       {0.001, 2},
       {2, 1},
       0,
       {0.001, 1}},
      {"H1 ratio calculated", 3, {0, 0, 1.5, 2}, rule(1), {1.5, 1000}, {-1000, 1.5}},
      {"H0 calculated, two sd", 2, {0, 0, 2, 3, 12}, rule(0), {-1000, 4}, {4, 1000}},
      {"s1 calculated", 3, {0, 0, 2, 3, 12}, rule(0), {-1000, 6}, {6, 1000}},
      {"s2 calculated", 4, {0, 0, 2, 3, 12}, rule(0), {6, 1000}, {-1000, 6}},
      {"unknown choice", 2, {0, 0, 2, 3, 12}, rule(2), Unchanged, Unchanged},
  });
}

TEST(SearchInterval, LimitSdRatio2) {
  // r0 = 1.5 (position 1), s1 = 2 at 2, standard-deviation-2 entry at 3.
  auto rule = [](Integer c) {
    // r0 is 1.5 and s1 is 2. An s2 value of 5 gives 5/2 = 2.5; s1 with s2 6 gives 6/1.5 = 4; s2 is
    // 2·1.5 = 3. A ratio entry above r0 leaves the right tail unchanged and empties the left, and
    // one below r0 does the reverse.
    return [c](Double& lo, Double& hi) { LimitSdRatio2(lo, hi, 1.5, 1, c); };
  };
  RunCases({
      {"H0 calculated, s2 value 5", 1, {0, 0, 2, 5}, rule(0), {-1000, 2.5}, {2.5, 1000}},
      {"H0 calculated, ratio 1.8", 1, {0, 0, 2, 1.8}, rule(1), {-1000, 1.8}, {1.8, 1000}},
      {"s1 calculated, s2 value 6", 2, {0, 0, 2, 6}, rule(0), {-1000, 4}, {4, 1000}},
      {"s1 calculated, ratio 1.8 above r0", 2, {0, 0, 2, 1.8}, rule(1), Unchanged, Empty},
      {"s1 calculated, ratio 1.2 below r0", 2, {0, 0, 2, 1.2}, rule(1), Empty, Unchanged},
      {"s2 value calculated", 3, {0, 0, 2}, rule(0), {3, 1000}, {-1000, 3}},
      {"ratio entry calculated", 3, {0, 0, 2}, rule(1), {1.5, 1000}, {-1000, 1.5}},
  });
}

TEST(SearchInterval, LimitByH0AndH1NarrowOnTheTailSide) {
  // Bound 2000 lies above hi 1000, so the right tail keeps hi. The left tail sets lo to 2000
  // without regard to hi, giving [2000, 1000], which is compared as exact bounds.
  const Rule byH1 = [](Double& lo, Double& hi) { LimitByH1(lo, hi, 5); };
  const Rule byH0 = [](Double& lo, Double& hi) { LimitByH0(lo, hi, 5); };
  const Rule byFarH1 = [](Double& lo, Double& hi) { LimitByH1(lo, hi, 2000); };
  RunCases({
      {"H0 calculated", 0, {}, byH1, {-1000, 5}, {5, 1000}},
      {"H1 calculated", 0, {}, byH0, {5, 1000}, {-1000, 5}},
      {"H1 outside the interval", 0, {}, byFarH1, Unchanged, {2000, 1000}},
  });
}
