// The exact-calculation search: first crossing of a saw-tooth power, the direct answer the root
// finder lands on, and which box is in force.
#include <gtest/gtest.h>

#include <cmath>

#include "drivers/DIMCALC.h"
#include "procedures/kit/ExactMode.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

class ExactModeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    G.CalcPar = 4;
  }
  RecordingPlatform platform;
};

// Rises overall but drops after every fifth size, as exact power does.
Double SawTooth(int m) { return 0.01 * m - (m % 5 == 0 ? 0.03 : 0); }

}  // namespace

TEST_F(ExactModeTest, FirstCrossingOfASawTooth) {
  // 0.5 is first reached at 51: 49 gives 0.49, 50 (a tooth) 0.47.
  Double lo = 3, hi = 99999;
  LimitExactSize(4, 0.5, lo, hi, SawTooth);
  EXPECT_LT(lo, 51);
  EXPECT_GT(hi, 51);
  EXPECT_NEAR((lo + hi) / 2, 51, 1e-12);
}

TEST_F(ExactModeTest, NoCrossingWithinTheIntervalLeavesItEmpty) {
  Double lo = 3, hi = 40;
  LimitExactSize(4, 0.5, lo, hi, SawTooth);
  EXPECT_FALSE(lo < hi);
  lo = 3, hi = 1e9;  // the stepping ends at 100000 whatever the interval: 1001 needs 100100
  LimitExactSize(4, 1001, lo, hi, SawTooth);
  EXPECT_FALSE(lo < hi);
}

TEST_F(ExactModeTest, AnotherPositionIsLeftAlone) {
  Double lo = 3, hi = 99999;
  LimitExactSize(2, 0.5, lo, hi, SawTooth);
  EXPECT_EQ(lo, 3);
  EXPECT_EQ(hi, 99999);
}

// The residual is the linear one only for the position calculated when the answer was set, and
// only until the next search interval.
TEST_F(ExactModeTest, DirectAnswerResidual) {
  Double lo = 0, hi = 0, r = 0;
  SetDirectAnswer(56, lo, hi);
  G.ParValues[4] = 57;
  ASSERT_TRUE(DirectAnswerResidual(r));
  EXPECT_NEAR(r, 1.0 / 56, 1e-15);
  G.CalcPar = 1;
  EXPECT_FALSE(DirectAnswerResidual(r));
  G.CalcPar = 4;
  ClearDirectAnswer();
  EXPECT_FALSE(DirectAnswerResidual(r));
}

TEST_F(ExactModeTest, BoxInForce) {
  struct Case {
    std::vector<Integer> offered, ticked;
    CountMethod expected;
  };
  const std::vector<Case> cases = {
      {{1, 2, 7}, {}, CountMethod::Plain},       {{1, 2, 7}, {1}, CountMethod::Continuity},
      {{1, 2, 7}, {1, 2}, CountMethod::ArcSine}, {{1, 2, 7}, {1, 2, 7}, CountMethod::Exact},
      {{1, 2}, {1, 7}, CountMethod::Continuity},  // a box not offered counts as not ticked
      {{1, 7}, {2}, CountMethod::Plain},
  };
  for (const Case& c : cases) {
    G.OptionValue.fill(0);
    G.NoOfChecks = Integer(c.offered.size());
    for (std::size_t i = 0; i < c.offered.size(); ++i) G.CheckOption[i] = c.offered[i];
    for (Integer option : c.ticked) G.OptionValue[option] = 1;
    EXPECT_EQ(MethodInForce(), c.expected);
  }
}

TEST(ExactCount, RoundsHalfUpAndStaysInRange) {
  EXPECT_EQ(ExactCount(55.5), 56);
  EXPECT_EQ(ExactCount(55.49), 55);
  EXPECT_EQ(ExactCount(-3), 0);
  EXPECT_EQ(ExactCount(std::nan("")), 0);
  EXPECT_EQ(ExactCount(1e300), 1 << 30);
}
