#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "graphs/Scale.h"

namespace {

struct ScaleCase {
  Single a, b;
  Integer n;
  Single lo, hi;
};

class ScaleAxisCases : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(ScaleAxisCases, GivesTheBounds) {
  const ScaleCase& c = GetParam();
  Single lo = 0, hi = 0;
  ScaleAxis(c.a, c.b, c.n, lo, hi);
  EXPECT_NEAR(lo, c.lo, 1e-6 * (std::fabs(c.lo) + 1)) << c.a << ".." << c.b << " n=" << c.n;
  EXPECT_NEAR(hi, c.hi, 1e-6 * (std::fabs(c.hi) + 1)) << c.a << ".." << c.b << " n=" << c.n;
}

INSTANTIATE_TEST_SUITE_P(
    TypicalAndDegenerateRanges, ScaleAxisCases,
    ::testing::Values(
        // u = 9.3 picks 10: step 0.1, no centring.
        ScaleCase{0, 0.93f, 10, 0, 1},
        // step 5 covers 0..35 in 7 intervals; 3 spare ones shift the start down by 2.
        ScaleCase{0, 33, 10, -10, 40},
        // u exactly 5 still picks 5; the upper quotient 4 is exact.
        ScaleCase{1, 2, 2, 1, 2},
        // step 10 needs two intervals for one wanted: the loop moves on to 20.
        ScaleCase{5, 15, 1, 0, 20},
        // A range on multiples of the first step, as many steps as wanted: the data ends.
        ScaleCase{0.2f, 0.8f, 6, 0.2f, 0.8f}, ScaleCase{-0.93f, 0, 10, -1, 0},
        // One spare interval shifts nothing (half to even).
        ScaleCase{0, 9, 10, 0, 10}, ScaleCase{0, 1000000, 10, 0, 1000000},
        // Step 2E-05 covers it in 15 intervals; 5 spare ones shift by 2 (half to even).
        ScaleCase{0, 0.0003f, 20, -0.00004f, 0.00036f},
        // The narrowest range the graph accepts.
        ScaleCase{0, 1e-9f, 10, 0, 1e-9f},
        // Values that are not exact in single precision: 0..80 in steps of 10, shifted by 1.
        ScaleCase{0, 80, 10, -10, 90}));

// Quotients within the tolerance of a whole number count as that number: without it the
// lower bound -2.0000002 would start at -3, the upper 8.0000005 end at 9, and each would need
// eleven intervals, forcing a wider step.
TEST(ScaleAxis, QuotientsJustPastAWholeNumberCountAsIt) {
  Single lo = 0, hi = 0;
  ScaleAxis(-2.0000001f, 8, 10, lo, hi);
  EXPECT_NEAR(lo, -2, 1e-6);
  EXPECT_EQ(hi, 8);

  ScaleAxis(-2, 8.0000001f, 10, lo, hi);
  EXPECT_EQ(lo, -2);
  EXPECT_NEAR(hi, 8, 1e-6);
}

// n = 1 away from zero runs out of candidates: the bounds still cover the data.
TEST(ScaleAxis, ARangeNoCandidateFitsIsStillCovered) {
  Single lo = 0, hi = 0;
  ScaleAxis(195, 205, 1, lo, hi);
  EXPECT_LE(lo, 195);
  EXPECT_GE(hi, 205);
  EXPECT_TRUE(std::isfinite(lo) && std::isfinite(hi));
}

// Ranges with no positive finite step (an empty range, no steps, damaged values) come back as
// given instead of converting a NaN or an infinite logarithm to an int.
TEST(ScaleAxis, RangesWithoutAPositiveStepComeBackAsGiven) {
  const Single nan = std::nanf("");
  const Single inf = INFINITY;
  struct Case { Single a, b; Integer n; };
  for (const Case c : {Case{3, 3, 10}, Case{0, 1, 0}, Case{5, 1, 10}, Case{nan, 1, 10},
                       Case{0, nan, 10}, Case{-inf, inf, 10}}) {
    Single lo = 7, hi = 7;
    ScaleAxis(c.a, c.b, c.n, lo, hi);
    EXPECT_TRUE((lo == c.a || (std::isnan(lo) && std::isnan(c.a))) &&
                (hi == c.b || (std::isnan(hi) && std::isnan(c.b))))
        << c.a << " " << c.b << " " << c.n;
  }
}

// Over ranges that contain 0, as the graph's automatic ranges do: the bounds cover the data,
// lie n widths apart, the width is 1, 2 or 5 times a power of ten (10 and 20 are such too), and
// both bounds are whole multiples of it.
TEST(ScaleAxis, RangesThroughZeroGiveWholeMultiplesOfASimpleWidth) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> mantissa(0.0f, 10.0f);
  std::uniform_int_distribution<int> exponent(-6, 6);
  for (int trial = 0; trial < 3000; ++trial) {
    const Integer n = (trial % 3 == 0) ? 20 : (trial % 3 == 1 ? 10 : 2 + trial % 7);
    Single a = -mantissa(random) * static_cast<Single>(std::pow(10.0, exponent(random)));
    Single b = mantissa(random) * static_cast<Single>(std::pow(10.0, exponent(random)));
    if (trial % 4 == 0) a = 0;
    if (trial % 4 == 1) b = 0;
    if (b - a < 1e-10f) continue;
    Single lo = 0, hi = 0;
    ScaleAxis(a, b, n, lo, hi);
    SCOPED_TRACE(::testing::Message()
                 << a << ".." << b << " n=" << n << " -> " << lo << ".." << hi);
    ASSERT_LE(lo, a);
    ASSERT_GE(hi, b);
    const double width = (static_cast<double>(hi) - lo) / n;
    const double power = std::pow(10.0, std::floor(std::log10(width) + 1e-6));
    const double multiplier = width / power;
    const bool simple = std::fabs(multiplier - 1) < 1e-4 || std::fabs(multiplier - 2) < 1e-4 ||
                        std::fabs(multiplier - 5) < 1e-4;
    ASSERT_TRUE(simple) << "width " << width;
    // A clamp to the data end is allowed only where the data end is itself (almost) a multiple.
    ASSERT_NEAR(lo / width, std::round(lo / width), 1e-3);
    ASSERT_NEAR(hi / width, std::round(hi / width), 1e-3);
  }
}

}  // namespace
