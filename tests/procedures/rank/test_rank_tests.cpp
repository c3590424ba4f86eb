// The Wilcoxon rank-sum test (Noether 1987; ordered categories, Whitehead 1993) and the
// signed-rank test (Noether 1987): reference cases, lists, checks and search intervals.
#include <cmath>

#include "procedures/TestDesignFixture.h"

namespace {

constexpr Integer RankSum = 12, SignedRank = 13;

TestDesign TwoSamples(Integer tails, Integer sizeChoice, bool ordered = false,
                      Integer categoryChoice = 1, bool left = false) {
  return {RankSum, 2, tails, left, {sizeChoice, categoryChoice}, ordered};
}
TestDesign OneSample(Integer tails, bool corrected = false, bool left = false) {
  return {SignedRank, 1, tails, left, {}, corrected};
}

class RankTests : public TestDesignTest {
 protected:
  // P(Y > X) for the right tail of the same one-sided design.
  static Double SolveShownRight() {
    G.LeftTail = FalseFlag;
    const Double p = SolveShown(2);
    G.LeftTail = TrueFlag;
    return p;
  }
};

}  // namespace

TEST_F(RankTests, ParameterLists) {
  ApplyTestDesign(TwoSamples(2, 2));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 152, 4, 5}));
  ApplyTestDesign(TwoSamples(2, 0, true, 0));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 200, 202, 4, 37}));
  ApplyTestDesign(TwoSamples(2, 1, true, 1));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 200, 201, 4, 38}));
  ApplyTestDesign(OneSample(2));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 154, 85}));
}

TEST_F(RankTests, RankSumReferenceCases) {
  ExpectReferenceCases({
      {"W1 n1", TwoSamples(2, 2), {0.05, 0.8, 0.65, 0, 1}, 3, 58.65},
      {"W2 power right", TwoSamples(1, 0), {0.05, 0, 0.7, 30, 45}, 1, 0.8988},
      {"W3 P(Y > X)", TwoSamples(2, 2), {0.05, 0.8, 0, 50, 1}, 2, 0.6626},
      {"W4 ordered n1", TwoSamples(2, 2, true, 1), {0.05, 0.8, 2, 4, 0, 1}, 4, 104.6},
      {"W6 ordered odds ratio", TwoSamples(2, 2, true, 1), {0.05, 0.9, 0, 3, 80, 1}, 2, 2.564},
  });
}

TEST_F(RankTests, SignedRankReferenceCases) {
  ExpectReferenceCases({
      {"SR1 n", OneSample(2), {0.05, 0.8, 0.75, 0}, 3, 41.38},
      {"SR2 n corrected", OneSample(2, true), {0.05, 0.8, 0.75, 0}, 3, 41.57},
      {"SR3 power right", OneSample(1), {0.05, 0, 0.7, 30}, 1, 0.6055},
      {"SR4 P'", OneSample(2), {0.05, 0.8, 0, 25}, 2, 0.8204},
  });
}

// Whitehead's formula: with the sum of cubes given directly it equals the equal-proportion
// entry of the same sum.
TEST_F(RankTests, SumOfCubesMatchesEqualCategories) {
  ApplyTestDesign(TwoSamples(2, 2, true, 0));
  TypeTestValues({0.05, 0.8, 2, 1.0 / 16, 0, 1});
  EXPECT_NEAR(SolveShown(4), 104.6, 0.1);
}

// Left tails look below the null value; effects on the wrong side give "-".
TEST_F(RankTests, TailsAndEmptyIntervals) {
  ApplyTestDesign(TwoSamples(1, 2, false, 1, true));
  TypeTestValues({0.05, 0.8, 0, 50, 1});
  const Double left = SolveShown(2);
  EXPECT_NEAR(left, 1 - SolveShownRight(), 1e-4);
  ApplyTestDesign(OneSample(1, false, true));
  TypeTestValues({0.05, 0.8, 0, 25});
  EXPECT_LT(SolveShown(2), 0.5);
  ApplyTestDesign(TwoSamples(1, 2, true, 1, true));
  TypeTestValues({0.05, 0.8, 2, 4, 0, 1});
  EXPECT_EQ(SolveShown(4), NoValue);  // odds ratio 2 on the wrong side of 1
  EXPECT_TRUE(platform.messages.empty());
}

TEST_F(RankTests, SizeCheckMessages) {
  ApplyTestDesign(TwoSamples(2, 1));
  TypeTestValues({0.05, 0, 0.7, 30, -28});
  EXPECT_EQ(SolveShown(1), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Sample Size 2 - Sample Size 1 has to be greater than or equal to -27.");
}
