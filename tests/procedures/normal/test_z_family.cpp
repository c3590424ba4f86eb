// The z family (means with known standard deviation): power equations, standard errors,
// value checks, search intervals and the simulation routines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MeanDesignFixture.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/normal/ZPOWER.h"
#include "stats/RANDDIST.h"
#include "support/RecordingPlatform.h"

using namespace meanfixture;

namespace {

// Exact normal distribution function and quantile, independent of the program's own.
double Phi(double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); }
// Finds the quantile by bisection on [-10, 10], relying on Phi being increasing. Each of the 200
// halvings keeps the root between lo and hi, and 20 / 2^200 is far below double spacing. For
// example, p = 0.95 settles at about 1.6449. A p outside Phi(-10)..Phi(10) ends at the nearer
// bound.
double PhiInverse(double p) {
  double lo = -10, hi = 10;
  for (int i = 0; i < 200; ++i) {
    // The conditional lvalue below moves lo up when the root lies right of mid, and otherwise
    // moves hi down.
    const double mid = (lo + hi) / 2;
    (Phi(mid) < p ? lo : hi) = mid;
  }
  return (lo + hi) / 2;
}

// Tolerance for comparisons with the exact formulas: the program's normal quantile is an
// approximation with absolute error below 4.5e-4.
constexpr double QuantileSlack = 2e-4;

// Each test starts from the state StartUp leaves. The platform member records the messages the
// program shows, and ValueChecks reads its text, icon, buttons and title.
class ZFamily : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  RecordingPlatform platform;

  // One sample, H0 = 0, sd = 1, n = 100: the effect H1 is d/se / 10.
  void OneSample(Integer tails, bool left, double alpha, double dOverSe) {
    // Parameter order: alpha, an entry left at 0, H0, H1, sd, n. With sd 1 and n 100 the standard
    // error is 0.1, so H1 = dOverSe / 10 gives H1/se = dOverSe. For example, 2.8 becomes H1 =
    // 0.28.
    ApplyMeanDesign({MeanFamily::KnownSigma, 1, tails, left});
    G.ParValues = {alpha, 0, 0, dOverSe / 10, 1, 100};
  }
};

}  // namespace

TEST_F(ZFamily, WorkedPowers) {
  // Two-sided, alpha 0.05, d/se = 2.8.
  OneSample(2, false, 0.05, 2.8);
  // The exact value is Phi(2.8 - 1.96) ≈ 0.7996 plus a negligible lower-tail term. The stored
  // 0.7994 is what the program's approximate quantile gives, within QuantileSlack of exact.
  EXPECT_NEAR(AchievedPower(MeanFamily::KnownSigma), 0.7994, 0.00005);

  // One-sided without effect: the power is alpha, up to the quantile's accuracy.
  OneSample(1, false, 0.05, 0);
  // An exact quantile would give exactly 0.05. The 1e-5 tolerance pins the program's own quantile,
  // so any change to that routine shows up here.
  EXPECT_NEAR(AchievedPower(MeanFamily::KnownSigma), 0.04996, 0.00001);
}

TEST_F(ZFamily, PowerAgainstExactFormulas) {
  struct Case {
    Integer tails;
    bool left;
    double alpha, dOverSe, exact;
  };
  // Quantiles come from the bisection above, not from the program: z95 ≈ 1.645 and z975 ≈ 1.960.
  const double z95 = PhiInverse(0.95), z975 = PhiInverse(0.975);
  // Exact forms: a right tail gives Phi(d - z), a left tail gives 1 - Phi(d + z), and two-sided
  // gives Phi(|d| - z) + 1 - Phi(|d| + z). The two-sided case at -2.8 therefore uses 2.8, by
  // symmetry.
  const std::vector<Case> cases = {
      {1, false, 0.05, 2.5, Phi(2.5 - z95)},
      {1, false, 0.01, -1.0, Phi(-1.0 - PhiInverse(0.99))},
      {1, true, 0.05, -2.5, 1 - Phi(-2.5 + z95)},
      {1, true, 0.05, 1.0, 1 - Phi(1.0 + z95)},  // wrong side: below alpha
      {2, false, 0.05, -2.8, Phi(2.8 - z975) + 1 - Phi(2.8 + z975)},
      {2, false, 0.1, 0.5, Phi(0.5 - PhiInverse(0.95)) + 1 - Phi(0.5 + PhiInverse(0.95))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message()
                 << "tails " << c.tails << (c.left ? " left" : "") << " d/se " << c.dOverSe);
    OneSample(c.tails, c.left, c.alpha, c.dOverSe);
    EXPECT_NEAR(AchievedPower(MeanFamily::KnownSigma), c.exact, QuantileSlack);
  }
}

TEST_F(ZFamily, LeftTailWithPositiveEffectHasPowerBelowAlpha) {
  // The exact power here is 1 - Phi(1.5 + 1.645) ≈ 0.0008, well below alpha.
  OneSample(1, true, 0.05, 1.5);
  EXPECT_LT(AchievedPower(MeanFamily::KnownSigma), 0.05);
}

TEST_F(ZFamily, EquivalencePower) {
  // Limits -0.4 and 0.4, H1 0.1, sd 0.3, n 10.
  ApplyMeanDesign({MeanFamily::KnownSigma, 1, 3});
  G.ParValues = {0.05, 0, -0.4, 0.4, 0.1, 0.3, 10};
  // se = 0.3/sqrt(10) ≈ 0.0949, and H1 = 0.1 lies 0.5 from the left limit and 0.3 from the right.
  // The two one-sided terms give Phi(3.63) + Phi(1.52) - 1 ≈ 0.936.
  const double se = 0.3 / std::sqrt(10.0), z = PhiInverse(0.95);
  const double exact = Phi(0.5 / se - z) + Phi(0.3 / se - z) - 1;
  EXPECT_NEAR(AchievedPower(MeanFamily::KnownSigma), exact, QuantileSlack);
}

TEST_F(ZFamily, TwoSampleEffectsAndStandardError) {
  // Mean 1 = 0.3, Mean 2 given as the ratio 2 (so 0.6), H0 difference 0.1: effect 0.2.
  // sd1 = 0.3, sd2 = sd1 + 0.1, n1 = 20, n2 = 1.5 n1.
  ApplyMeanDesign({MeanFamily::KnownSigma, 2, 1, false, {2, 1, 2}});
  // Resolved values: Mean 2 = 0.3 · 2 = 0.6, sd2 = 0.4 and n2 = 30. So se = sqrt(0.16/30 +
  // 0.09/20) ≈ 0.0992, and 0.2/se ≈ 2.02 gives a power near Phi(0.37) ≈ 0.645.
  G.ParValues = {0.05, 0, 0.1, 0.3, 2, 0.3, 0.1, 20, 1.5};
  const double se = std::sqrt(0.4 * 0.4 / 30 + 0.3 * 0.3 / 20);
  EXPECT_NEAR(AchievedPower(MeanFamily::KnownSigma), Phi(0.2 / se - PhiInverse(0.95)),
              QuantileSlack);

  // ReadMeanValues turns the ratio and difference entries into plain values, and these checks
  // confirm each conversion.
  const MeanValues v = ReadMeanValues();
  EXPECT_FLOAT_EQ(v.h1 - v.h0, 0.2f);
  EXPECT_FLOAT_EQ(v.sd2, 0.4f);
  EXPECT_FLOAT_EQ(v.n2, 30.0f);
}

TEST_F(ZFamily, NonParametricStandardErrors) {
  struct Case {
    std::string name;
    MeanDesign design;
    std::vector<Double> values;
    double parametric, ranks;
  };
  // Pi is written to ten digits. That suffices for the 5e-6 tolerance used below.
  const double pi = 3.141592654;
  // Two-sample expectations: the parametric error is sqrt(sd2²/n2 + sd1²/n1) ≈ 0.1602. The rank
  // error is sqrt((sd1² + sd2²) · pi · (n1 + n2 + 1) / 6 / (n1 n2)) ≈ 0.1757, where 26 = 10 + 15 +
  // 1.
  const std::vector<Case> cases = {
      {"one sample of 20, sd 1",
       {MeanFamily::KnownSigma, 1, 2},
       {0.05, 0, 0, 0.3, 1, 20},
       0.22361,
       0.23257},
      {"two samples 10 and 15, sd 0.3 and 0.5",
       {MeanFamily::KnownSigma, 2, 2, false, {1, 0, 0}},
       {0.05, 0, 0, 0.3, 0.3, 0.5, 10, 15},
       std::sqrt(0.25 / 15 + 0.09 / 10),
       std::sqrt((0.09 + 0.25) * pi * 26 / 6 / 10 / 15)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyMeanDesign(c.design);
    // std::copy overwrites only the leading values.size() entries. Later positions keep what
    // ApplyMeanDesign set.
    std::copy(c.values.begin(), c.values.end(), G.ParValues.begin());
    const MeanValues v = ReadMeanValues();
    EXPECT_NEAR(MeanStandardError(v), c.parametric, 0.000005);
    EXPECT_NEAR(RankStandardError(v), c.ranks, 0.000005);
  }
}

TEST_F(ZFamily, NonParametricOptionLowersThePower) {
  OneSample(2, false, 0.05, 2.8);
  const Double parametric = AchievedPower(MeanFamily::KnownSigma);
  // Option index 6 is set and NormalParameters rerun before the second power is taken. Both powers
  // come from the same one-sample design with d/se = 2.8.
  G.OptionValue[6] = 1;
  NormalParameters();
  const Double ranks = AchievedPower(MeanFamily::KnownSigma);
  // The rank standard error relative to sd/sqrt(n).
  const double se = std::sqrt(100 * 101 * 201 * 3.141592654 / 24) /
                    (100 * 99 / 2.0 + 100 / std::sqrt(2.0)) * std::sqrt(100.0);
  // For n = 100 the ratio se works out to about 1.027. The effective d/se drops to about 2.73, and
  // the power from about 0.80 to about 0.78.
  EXPECT_LT(ranks, parametric);
  EXPECT_NEAR(ranks, Phi(2.8 / se - PhiInverse(0.975)) + 1 - Phi(2.8 / se + PhiInverse(0.975)),
              QuantileSlack);
}

// A term whose H1 standard error is not positive is its limit: 1 when its numerator is
// positive, else 0 (so a two-sided power never exceeds 1).
TEST_F(ZFamily, NonPositiveStandardErrorTakesEachTermsLimit) {
  struct Case {
    Integer tails;
    bool left;
    double d, expected;
  };
  const std::vector<Case> cases = {
      {1, false, 1, 1}, {1, false, -1, 0}, {1, true, -1, 1}, {1, true, 1, 0},
      {2, false, 1, 1}, {2, false, -1, 1}, {2, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "tails " << c.tails << " left " << c.left << " d " << c.d);
    const TestSettings s{0.05, 0.8, c.tails, c.left};
    // Arguments are d, correction, s0 and s1, with s1 = 0 and s0 = 0.5. For a right tail, d = 1
    // gives a numerator 1 - 1.645·0.5 > 0, hence 1. Two-sided with d = 1 sums 1 and 0, while d = 0
    // makes both numerators -0.98, hence 0.
    EXPECT_DOUBLE_EQ(ZPowerSE(s, c.d, 0, 0.5, 0), c.expected);
  }
  const TestSettings s{0.05, 0.8, 3, false};
  // With the final standard error 0, the equivalence power also collapses to a limit. Flipping the
  // sign of the second argument moves it from 1 to 0.
  EXPECT_DOUBLE_EQ(ZPowerEquiv(s, 1, 1, 0, 0.1, 0.1, 0), 1);
  EXPECT_DOUBLE_EQ(ZPowerEquiv(s, 1, -1, 0, 0.1, 0.1, 0), 0);
}

// The continuity correction moves both tails away from H0; s0 sets the critical value, s1 the
// spread under H1.
TEST_F(ZFamily, KernelWithSeparateStandardErrorsAndCorrection) {
  const TestSettings one{0.05, 0.8, 1, false}, left{0.05, 0.8, 1, true}, two{0.05, 0.8, 2, false};
  const double z1 = PhiInverse(0.95), z2 = PhiInverse(0.975);
  // Worked: (0.3 - 0.05 - 1.645·0.1)/0.12 ≈ 0.71, giving about 0.76. The left tail with d = -0.3
  // mirrors this exactly.
  EXPECT_NEAR(ZPowerSE(one, 0.3, 0.05, 0.1, 0.12), Phi((0.3 - 0.05 - z1 * 0.1) / 0.12),
              QuantileSlack);
  EXPECT_NEAR(ZPowerSE(left, -0.3, 0.05, 0.1, 0.12), Phi((0.3 - 0.05 - z1 * 0.1) / 0.12),
              QuantileSlack);
  // The near term is (0.3 - 0.05 - 0.196)/0.12 = 0.45, about 0.674. The far term is (-0.546)/0.12
  // ≈ -4.55, a few millionths, which shows the correction is subtracted in both tails.
  EXPECT_NEAR(ZPowerSE(two, -0.3, 0.05, 0.1, 0.12),
              Phi((0.3 - 0.05 - z2 * 0.1) / 0.12) + Phi((-0.3 - 0.05 - z2 * 0.1) / 0.12),
              QuantileSlack);
  // For three tails the residual is 0.
  EXPECT_EQ(ZPowerResidual({0.05, 0.8, 3, false}, 0.3, 0, 0.1, 0.1), 0);
}

TEST_F(ZFamily, OtherTailsHaveResidualZero) {
  OneSample(0, false, 0.05, 2.8);
  // NoOfTails 0 matches no handled case, so the residual is 0 even with position 1 set.
  G.ParValues[1] = 0.8;
  EXPECT_EQ(NormalResidual(), 0);
}

// ---- Value checks

namespace {

// Each value pair overwrites one ParValues position after ApplyMeanDesign. An empty message means
// Check must return true and show nothing.
struct CheckCase {
  std::string name;
  MeanDesign design;
  std::vector<std::pair<Integer, Double>> values;  // changed positions
  Integer calcPar;
  std::string message;  // empty: the check passes
};

}  // namespace

TEST_F(ZFamily, ValueChecks) {
  using F = MeanFamily;
  const MeanDesign sizeRatio{F::KnownSigma, 2, 2, false, {1, 0, 2}};
  const MeanDesign sizeDifference{F::KnownSigma, 2, 2, false, {1, 0, 1}};
  const MeanDesign sdDifference{F::KnownSigma, 2, 2, false, {1, 1, 0}};
  const MeanDesign sdRatio{F::KnownSigma, 2, 2, false, {1, 2, 0}};
  // Ordering rules the cases pin: with both a standard deviation pair and the sizes out of range,
  // only the standard deviation message appears. A parameter named by CalcPar is not checked, so
  // the same values pass when 7 or 3 is being calculated.
  const std::vector<CheckCase> cases = {
      {"size 2 ratio below the range",
       sizeRatio,
       {{6, 30}, {7, 0.05}},
       1,
       "Sample Size 2 / Sample Size 1 has to be greater than or equal to 0.1"},
      {"size 2 difference below the range",
       sizeDifference,
       {{6, 30}, {7, -40}},
       1,
       "Sample Size 2 - Sample Size 1 has to be greater than or equal to -27."},
      {"size 2 difference within the range", sizeDifference, {{6, 30}, {7, -27}}, 1, ""},
      {"size 2 entry being calculated", sizeRatio, {{6, 30}, {7, 0.05}}, 7, ""},
      {"sd 2 difference below the range",
       sdDifference,
       {{4, 0.3}, {5, -0.5}},
       1,
       "Std.Dev. 2 - Std.Dev. 1 has to be greater than or equal to -0.29999"},
      {"sd 2 ratio below the range",
       sdRatio,
       {{4, 2}, {5, 0.000001}},
       1,
       "Std.Dev. 2 / Std.Dev. 1 has to be greater than or equal to 0.000005"},
      {"sd pair tested before the sizes",
       sdDifference,
       {{5, -0.5}, {7, -40}},
       1,
       "Std.Dev. 2 - Std.Dev. 1 has to be greater than or equal to -0.29999"},
      {"equivalence limits out of order",
       {F::KnownSigma, 1, 3},
       {{2, 0.5}, {3, 0.4}},
       1,
       "H0: Left Equivalence Limit has to be less than or equal to 0.4"},
      {"equivalence: right limit being calculated",
       {F::KnownSigma, 1, 3},
       {{2, 0.5}, {3, 0.4}},
       3,
       ""},
      {"equivalence, two samples: sizes first",
       {F::Unpaired, 2, 3, false, {1, 2}},
       {{2, 0.5}, {3, 0.4}, {6, 30}, {7, 0.05}},
       1,
       "Sample Size 2 / Sample Size 1 has to be greater than or equal to 0.1"},
      {"one sample: no further test", {F::KnownSigma, 1, 2}, {{2, 5}, {3, -5}}, 1, ""},
      {"H1 means are not tested against each other",
       {F::KnownSigma, 2, 1, false, {0}},
       {{3, 1}, {4, -1}},
       1,
       ""},
  };
  for (const CheckCase& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyMeanDesign(c.design);
    for (const auto& [pos, value] : c.values) G.ParValues[pos] = value;
    G.CalcPar = c.calcPar;
    // Cleared per case, so the count below reflects only this Check call.
    platform.messages.clear();
    EXPECT_EQ(Check(c.design.family), c.message.empty());
    if (c.message.empty()) {
      EXPECT_TRUE(platform.messages.empty());
    } else {
      // A failing check shows exactly one message: exclamation icon, OK button only, empty title.
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, c.message);
      EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
      EXPECT_EQ(platform.messages[0].buttons, MsgButtons::OK);
      EXPECT_EQ(platform.messages[0].title, "");
    }
  }
}

// ---- Search intervals (from the catalogue limits of the parameter to calculate)

namespace {

// empty marks an interval that must collapse, with lo at or above hi; lo and hi are then ignored.
struct IntervalCase {
  std::string name;
  MeanDesign design;
  Integer calcPar;
  bool empty;
  Double lo, hi;
  std::vector<std::pair<Integer, Double>> values = {};
};

}  // namespace

TEST_F(ZFamily, SearchIntervals) {
  using F = MeanFamily;
  // U is the catalogue upper bound, which reappears unchanged wherever a side is not narrowed.
  // Limits such as 2.0000100135803223 and 9.99999974737875E-06 are single-precision 2.00001 and
  // 1e-5 widened to double, needed because the tolerance is 1e-9.
  const Double U = 99999;
  const std::vector<IntervalCase> cases = {
      {"H1 value, right tail: above H0", {F::KnownSigma, 1, 1}, 3, false, 0, U},
      {"H1 value, left tail: below H0", {F::KnownSigma, 1, 1, true}, 3, false, -U, 0},
      {"H0 while H1 is a difference: no value", {F::KnownSigma, 1, 2, false, {1}}, 2, true, 0, 0},
      {"H1 difference, two-sided: positive", {F::KnownSigma, 1, 2, false, {1}}, 3, false, 0, U},
      {"two samples: H0 difference below the H1 difference",
       {F::Unpaired, 2, 1, false, {1, 0}},
       2,
       false,
       -U,
       0.3},
      {"two samples, left: H0 difference above",
       {F::Unpaired, 2, 1, true, {1, 0}},
       2,
       false,
       0.3,
       U},
      {"two samples: H1 difference above H0", {F::Unpaired, 2, 2, false, {1, 0}}, 3, false, 0, U},
      {"two samples: Mean 1 below Mean 2 - H0",
       {F::KnownSigma, 2, 1, false, {0, 0, 0}},
       3,
       false,
       -U,
       0.3},
      {"sd 2 difference keeps sd 2 positive",
       {F::KnownSigma, 2, 2, false, {1, 1, 0}},
       5,
       false,
       0.00001 - 0.3,
       U - 0.3},
      {"sample size 1 with a size difference of 10",
       {F::KnownSigma, 2, 2, false, {1, 0, 1}},
       6,
       false,
       2.0000100135803223,
       U,
       {{7, 10}}},
      {"size 2 difference above 2 - n1",
       {F::Unpaired, 2, 2, false, {1, 1}},
       6,
       false,
       2.0000100135803223 - 30,
       U},
      {"equivalence: H1 above the midpoint",
       {F::KnownSigma, 1, 3},
       4,
       false,
       0.05,
       U,
       {{2, -0.3}, {3, 0.4}}},
      {"equivalence, left: H1 below the midpoint",
       {F::Paired, 1, 3, true},
       4,
       false,
       -U,
       0.05,
       {{2, -0.3}, {3, 0.4}}},
      {"equivalence: left limit below the right", {F::KnownSigma, 1, 3}, 2, false, -U, 0.4},
      {"equivalence: right limit above the left", {F::KnownSigma, 1, 3}, 3, false, -0.4, U},
      {"equivalence, Mean 1: Mean 2 - midpoint",
       {F::KnownSigma, 2, 3, false, {0, 0, 0}},
       4,
       false,
       -U,
       0.3},
      {"equivalence, mean pair: the right limit is only ordered",
       {F::KnownSigma, 2, 3, false, {0, 0, 0}},
       3,
       false,
       -0.4,
       U},
      {"significance level unchanged",
       {F::KnownSigma, 1, 2},
       0,
       false,
       9.99999974737875E-06,
       0.999989986419678},
      {"standard deviation unchanged",
       {F::Unpaired, 2, 2, false, {1, 0}},
       4,
       false,
       9.99999974737875E-06,
       U},
  };
  for (const IntervalCase& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyMeanDesign(c.design);
    for (const auto& [pos, value] : c.values) G.ParValues[pos] = value;
    G.CalcPar = c.calcPar;
    // The interval starts from the catalogue limits of the calculated parameter, reached through
    // ParIndex. SearchInterval narrows both ends in place.
    Double lo = G.ParLowLimit[G.ParIndex[c.calcPar]], hi = G.ParHighLimit[G.ParIndex[c.calcPar]];
    SearchInterval(c.design.family, lo, hi);
    if (c.empty) {
      EXPECT_GE(lo, hi);
    } else {
      EXPECT_NEAR(lo, c.lo, 1e-9);
      EXPECT_NEAR(hi, c.hi, 1e-9);
    }
  }
}

// ---- Simulation

TEST_F(ZFamily, SimulationSetup) {
  struct Case {
    std::string name;
    MeanDesign design;
    std::vector<Double> values;
    Single h0, h1, lower, upper, sd1, sd2;
  };
  // Worked cases: H0 0.1 and H1 0.4 shift to 0 and 0.3. A Mean 2 ratio of 1.3 on 0.3 gives a
  // difference of 0.09, and sd2 = 0.3·1.2 = 0.36. H1 = 50 with sd 2 is cut to 10·2 = 20.
  // Equivalence limits -0.2 and 0.4 recentre on midpoint 0.1 to ±0.3, and H1 becomes 0.2.
  const std::vector<Case> cases = {
      {"one sample: effect moved to a zero H0",
       {MeanFamily::KnownSigma, 1, 2},
       {0.05, 0.8, 0.1, 0.4, 0.3, 30},
       0,
       0.3f,
       0,
       0,
       0.3f,
       0.3f},
      {"two samples, Mean 2 ratio: H1 difference m2 - m1",
       {MeanFamily::KnownSigma, 2, 1, false, {2, 2, 0}},
       {0.05, 0.8, 0, 0.3, 1.3, 0.3, 1.2, 30, 30},
       0,
       0.09f,
       0,
       0,
       0.3f,
       0.36f},
      {"effect capped at ten standard deviations",
       {MeanFamily::KnownSigma, 1, 1},
       {0.05, 0.8, 0, 50, 2, 30},
       0,
       20,
       0,
       0,
       2,
       2},
      {"equivalence: limits around the midpoint",
       {MeanFamily::KnownSigma, 1, 3},
       {0.05, 0.8, -0.2, 0.4, 0.3, 0.3, 30},
       -0.3f,
       0.2f,
       -0.3f,
       0.3f,
       0.3f,
       0.3f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyMeanDesign(c.design);
    std::copy(c.values.begin(), c.values.end(), G.ParValues.begin());
    // A -1 sentinel makes any output NormalSimSetup leaves unset fail its check.
    Single h0 = -1, h1 = -1, lower = -1, upper = -1, sd1 = -1, sd2 = -1;
    NormalSimSetup(h0, h1, lower, upper, sd1, sd2);
    EXPECT_FLOAT_EQ(h0, c.h0);
    EXPECT_FLOAT_EQ(h1, c.h1);
    EXPECT_FLOAT_EQ(lower, c.lower);
    EXPECT_FLOAT_EQ(upper, c.upper);
    EXPECT_FLOAT_EQ(sd1, c.sd1);
    EXPECT_FLOAT_EQ(sd2, c.sd2);
  }
}

TEST_F(ZFamily, SimulatedPValues) {
  struct Case {
    std::string name;
    Integer samples, tails;
    bool left;
    Integer n1, n2;
    Single sum1, sum2;
    double p;
  };
  // One sample: 10 observations with mean 0.5 and sd 1 (z = 1.5811). Two samples: means 0.2
  // and 0.7, sd 1 and 2, n 10 and 20 (se = sqrt(0.3), z = 0.9129).
  const double z1 = 0.5 / std::sqrt(0.1), z2 = 0.5 / std::sqrt(0.3);
  // The call passes h0 0, limits ±0.4 and standard deviations 1 and 2. An empty sample gives p =
  // 1. Equivalence takes the larger of the p-values against -0.4 and 0.4 for mean 0.2.
  const std::vector<Case> cases = {
      {"no observations yet", 1, 2, false, 0, 0, 0, 0, 1},
      {"empty second sample", 2, 2, false, 10, 0, 2, 0, 1},
      {"right tail", 1, 1, false, 10, 0, 5, 0, 1 - Phi(z1)},
      {"left tail", 1, 1, true, 10, 0, 5, 0, Phi(z1)},
      {"two-sided", 1, 2, false, 10, 0, 5, 0, 2 * (1 - Phi(z1))},
      {"two samples, two-sided", 2, 2, false, 10, 20, 2, 14, 2 * (1 - Phi(z2))},
      {"equivalence: the larger of the two p-values", 1, 3, false, 10, 0, 2, 0,
       std::max(1 - Phi((0.2 + 0.4) / std::sqrt(0.1)), Phi((0.2 - 0.4) / std::sqrt(0.1)))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.NoOfSamples = c.samples;
    G.NoOfTails = c.tails;
    G.LeftTail = ToFlag(c.left);
    Single p = -1;
    NormalSimPValue(c.n1, c.n2, c.sum1, c.sum2, 0, -0.4f, 0.4f, 1, 2, p);
    EXPECT_NEAR(p, c.p, 1e-5);
  }
  // This runs with the tails, sample count and left-tail flag the last case left.
  EXPECT_EQ(NormalTestPValue(1, 0, 0, -1, 1), 0);
}

TEST_F(ZFamily, GeneratedSumsHaveTheirDistribution) {
  // A fixed seed makes the statistical checks repeatable.
  SeedRandom(20240501);
  // One sample: sums of 4 observations, sd 2, effect 0.5: mean 2, variance 16.
  G.NoOfSamples = 1;
  const int trials = 20000;
  double mean = 0, square = 0;
  for (int i = 0; i < trials; ++i) {
    Single sum1 = 0, sum2 = 7;
    // With one sample, sum2 is reset to 0 from 7. Sums of 4 draws with effect 0.5 and sd 2 have
    // mean 4·0.5 = 2 and variance 4·4 = 16.
    NormalSimGenerate(4, 3, 0.5f, 2, 9, sum1, sum2);
    EXPECT_EQ(sum2, 0);
    mean += sum1 / trials;
    // The square is formed in double, so float rounding does not distort the variance estimate.
    square += double(sum1) * sum1 / trials;
  }
  // Over 20000 trials the mean's standard error is 4/141 ≈ 0.028, so 0.1 is about 3.5 of them. For
  // the variance, 0.8 is about 5 standard errors of roughly 0.16.
  EXPECT_NEAR(mean, 2, 0.1);
  EXPECT_NEAR(square - mean * mean, 16, 0.8);

  // Two samples: the effect is carried by sample 2; no new observations add nothing.
  G.NoOfSamples = 2;
  double mean1 = 0, mean2 = 0;
  for (int i = 0; i < trials; ++i) {
    Single sum1 = 1, sum2 = 1;
    // Sums start at 1 and the loop subtracts 1, which shows that generation adds to the sums.
    // Sample 2 gets 5 draws with effect 0.4, expecting 2, while sample 1 expects 0.
    NormalSimGenerate(2, 5, 0.4f, 1, 1, sum1, sum2);
    mean1 += (sum1 - 1) / trials;
    mean2 += (sum2 - 1) / trials;
  }
  EXPECT_NEAR(mean1, 0, 0.05);
  EXPECT_NEAR(mean2, 2, 0.05);
  Single sum1 = 1.5f, sum2 = 2.5f;
  // With zero observations both sums keep their earlier values.
  NormalSimGenerate(0, 0, 0.4f, 1, 1, sum1, sum2);
  EXPECT_EQ(sum1, 1.5f);
  EXPECT_EQ(sum2, 2.5f);
}
