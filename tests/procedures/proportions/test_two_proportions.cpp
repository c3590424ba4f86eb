// Fisher's exact test and the chi-square test of two proportions: the reference cases (R and
// the Casagrande-Pike-Smith / Fleiss-Tytun-Ury closed forms), lists, checks, search intervals.
#include "procedures/TestDesignFixture.h"

namespace {

// Design indices passed as the first field of each design.
constexpr Integer Fisher = 4, ChiSquare = 6;

// The corrected flag follows the choices. Only ChiSquare designs set it in this file.
TestDesign Proportions(Integer test, Integer tails, Integer p2Choice, Integer sizeChoice,
                       bool corrected = false, bool left = false) {
  return {test, 2, tails, left, {p2Choice, sizeChoice}, corrected};
}

class TwoProportionsTest : public TestDesignTest {};

}  // namespace

// The listed entries change in the fourth and sixth places as the choices change.
TEST_F(TwoProportionsTest, ParameterLists) {
  ApplyTestDesign(Proportions(Fisher, 2, 1, 2));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 52, 4, 5}));
  ApplyTestDesign(Proportions(ChiSquare, 1, 2, 0, true));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 70, 4, 37}));
  ApplyTestDesign(Proportions(Fisher, 2, 0, 1));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 69, 4, 38}));
}

// Each value vector holds alpha, power, p1, the p2 entry, size 1 and the size 2 entry. Position 4
// is typed as 0 when n1 is solved, as in F1, which gives 102.8.
TEST_F(TwoProportionsTest, FisherReferenceCases) {
  ExpectReferenceCases({
      {"F1 n1", Proportions(Fisher, 2, 1, 2), {0.05, 0.8, 0.5, 0.2, 0, 1}, 4, 102.8, {2}},
      {"F2 power", Proportions(Fisher, 2, 0, 2), {0.05, 0, 0.3, 0.6, 50, 1}, 1, 0.8147},
      {"F3 n1 right", Proportions(Fisher, 1, 2, 2), {0.025, 0.9, 0.2, 2, 0, 2}, 4, 89.24},
      {"F5 p2", Proportions(Fisher, 2, 0, 1), {0.05, 0.8, 0.2, 0, 60, 0}, 3, 0.4540},
      {"F6 p1", Proportions(Fisher, 2, 0, 2), {0.05, 0.8, 0, 0.5, 80, 1}, 2, 0.2735},
  });
}

// C1 and C2 use the same inputs. The continuity correction raises n1 from 57.69 to 65.45. C6
// solves alpha at position 0.
TEST_F(TwoProportionsTest, ChiSquareReferenceCases) {
  ExpectReferenceCases({
      {"C1 n1", Proportions(ChiSquare, 2, 1, 2), {0.05, 0.8, 0.5, 0.25, 0, 1}, 4, 57.69, {2}},
      {"C2 n1 corrected",
       Proportions(ChiSquare, 2, 1, 2, true),
       {0.05, 0.8, 0.5, 0.25, 0, 1},
       4,
       65.45,
       {2}},
      {"C3 power right", Proportions(ChiSquare, 1, 0, 2), {0.05, 0, 0.1, 0.2, 200, 1.5}, 1, 0.9241},
      {"C5 difference",
       Proportions(ChiSquare, 2, 1, 1),
       {0.05, 0.9, 0.3, 0, 100, 0},
       3,
       0.2233,
       {2}},
      {"C6 alpha corrected",
       Proportions(ChiSquare, 2, 0, 0, true),
       {0, 0.8, 0.2, 0.35, 150, 150},
       0,
       0.05119},
  });
}

// The corrected chi-square test is Fisher's design: same numbers.
TEST_F(TwoProportionsTest, CorrectedChiSquareEqualsFisher) {
  // The designs are applied one after the other with identical typed values. EXPECT_DOUBLE_EQ then
  // allows only a few ulps of difference between the two powers.
  const std::vector<Double> values = {0.05, 0, 0.25, 0.45, 70, 1.3};
  ApplyTestDesign(Proportions(Fisher, 2, 0, 2));
  TypeTestValues(values);
  const Double fisher = SolveShown(1);
  ApplyTestDesign(Proportions(ChiSquare, 2, 0, 2, true));
  TypeTestValues(values);
  EXPECT_DOUBLE_EQ(SolveShown(1), fisher);
}

// Left: proportion 2 below proportion 1; the search for it lies below p1, for p1 above p2.
TEST_F(TwoProportionsTest, LeftTailSearchesBelow) {
  // This is a one-tailed left design with p1 = 0.5 and p2 typed as 0 at position 3, so the solver
  // searches for p2.
  ApplyTestDesign(Proportions(Fisher, 1, 0, 2, false, true));
  TypeTestValues({0.05, 0.8, 0.5, 0, 80, 1});
  const Double p2 = SolveShown(3);
  EXPECT_LT(p2, 0.5);
  EXPECT_GT(p2, 0.2);
  // With p2 typed as 0.4 at the same n1, the solved power must stay under the 0.8 target.
  TypeTestValues({0.05, 0.8, 0.5, 0.4, 80, 1});
  EXPECT_EQ(SolveShown(1) < 0.8, true);
}

TEST_F(TwoProportionsTest, CheckMessagesAndEmptyIntervals) {
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Double> values;
    Integer solve;
    std::string message;  // "" when the interval is empty without a message
  };
  // Worked bounds for these cases: with p1 = 0.5, p2 - p1 cannot exceed 1 - 0.5, and the message
  // shows 0.49999. With size 1 = 50, a size difference of -48 gives size 2 = 2, while the bound
  // -47 requires at least 3. In the last case, the difference of 0.2 is positive while the left
  // tail needs p2 below p1.
  const std::vector<Case> cases = {
      {"proportion 2 above 1",
       Proportions(Fisher, 2, 1, 2),
       {0.05, 0, 0.5, 0.6, 50, 1},
       1,
       "H1: Proportion 2 - Proportion 1 has to be less than or equal to 0.49999"},
      {"size 2 below 3",
       Proportions(ChiSquare, 2, 0, 1),
       {0.05, 0, 0.3, 0.5, 50, -48},
       1,
       "Sample Size 2 - Sample Size 1 has to be greater than or equal to -47."},
      {"ratio entry 1 leaves no side",
       Proportions(Fisher, 1, 2, 2),
       {0.05, 0.8, 0, 1, 50, 1},
       2,
       ""},
      {"p1 solved with a difference against the tail",
       Proportions(Fisher, 1, 1, 2, false, true),
       {0.05, 0.8, 0.3, 0.2, 50, 1},
       2,
       ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are cleared before the design is applied, so only this case's messages are
    // counted.
    platform.messages.clear();
    ApplyTestDesign(c.design);
    TypeTestValues(c.values);
    EXPECT_EQ(SolveShown(c.solve), NoValue);
    if (c.message.empty()) {
      EXPECT_TRUE(platform.messages.empty());
    } else {
      // This ASSERT returns from the test on a wrong count, skipping later cases and guarding the
      // read of messages[0].
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, c.message);
    }
  }
}
