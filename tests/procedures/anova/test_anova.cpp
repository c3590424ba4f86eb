// One-way ANOVA: exact non-central F power against R's power.anova.test, the parameter list,
// the sample-size check and the search over the number of groups.
#include "procedures/TestDesignFixture.h"
#include "procedures/anova/ANOVA.h"

namespace {

constexpr Integer Anova = 2;
TestDesign Design(Integer effect, Integer sizeK) { return {Anova, 1, 2, false, {effect, sizeK}}; }

class AnovaFamilyTest : public TestDesignTest {};

}  // namespace

TEST_F(AnovaFamilyTest, ParameterLists) {
  ApplyTestDesign(Design(0, 2));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 34, 2, 17, 4, 151}));
  ApplyTestDesign(Design(1, 0));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 147, 2, 17, 4, 149}));
  ApplyTestDesign(Design(2, 1));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 148, 2, 17, 4, 150}));
}

TEST_F(AnovaFamilyTest, ReferenceCases) {
  ExpectReferenceCases({
      {"A1 n1", Design(0, 2), {0.05, 0.8, 0.25, 1, 4, 0, 1}, 5, 44.60},
      {"A2 power", Design(0, 2), {0.05, 0, 0.3, 1, 3, 20, 1}, 1, 0.5140},
      {"A3 power, largest difference", Design(1, 2), {0.05, 0, 0.8, 1, 5, 30, 1}, 1, 0.6795},
      {"A5 groups, largest difference", Design(1, 1), {0.05, 0.8, 1, 1, 0, 30, 0}, 4, 8.301},
      {"A6 sd of means", Design(0, 0), {0.05, 0.9, 0, 1, 3, 15, 15}, 2, 0.5499},
  });
}

// The power of the standard deviation of the means dips before it rises when the other groups
// are small against group 1; the search for k starts beyond the dip.
TEST_F(AnovaFamilyTest, PowerDipsWithSmallOtherGroups) {
  struct Case {
    Double k, power;
  };
  for (const Case& c : {Case{2, 0.1012}, Case{6, 0.0863}, Case{22, 0.1008}}) {
    SCOPED_TRACE(c.k);
    EXPECT_NEAR(AnovaPower(0.05, AnovaDesign{AnovaEffect::SdOfMeans, 0.2, 1, c.k, 10, 3}), c.power,
                1e-4);
  }
  ApplyTestDesign(Design(0, 0));
  TypeTestValues({0.05, 0.1008, 0.2, 1, 0, 10, 3});
  EXPECT_NEAR(SolveShown(4), 22, 0.1);
}

// The smallest difference: the power rises to a peak and falls; a power above the peak has no
// number of groups, and below it the answer is the largest k that reaches it.
TEST_F(AnovaFamilyTest, SmallestDifferenceSolvesBeyondThePeak) {
  const auto power = [](Double k) {
    return AnovaPower(0.05, AnovaDesign{AnovaEffect::MinDifference, 0.8, 1, k, 20, 20});
  };
  Double peak = 0;
  for (Double k = 2; k < 60; ++k) peak = std::fmax(peak, power(k));
  ASSERT_GT(power(3), power(2));
  ApplyTestDesign(Design(2, 0));
  TypeTestValues({0.05, peak + 0.01, 0.8, 1, 0, 20, 20});
  EXPECT_EQ(SolveShown(4), NoValue);
  TypeTestValues({0.05, power(12), 0.8, 1, 0, 20, 20});
  EXPECT_NEAR(SolveShown(4), 12, 0.01);
}

TEST_F(AnovaFamilyTest, SizeCheckMessage) {
  ApplyTestDesign(Design(0, 1));
  TypeTestValues({0.05, 0.8, 0.25, 1, 4, 20, -18});
  EXPECT_EQ(SolveShown(1), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Sample Size k - Sample Size 1 has to be greater than or equal to -17.");
}
