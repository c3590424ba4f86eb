// McNemar's test (Connor 1987): reference cases, the cell-probability checks and the search
// intervals they narrow.
#include "procedures/TestDesignFixture.h"

namespace {

// Design index passed as the first field of every McNemar design built below.
constexpr Integer McNemar = 5;

// Every design here has the left flag false, so it is two-sided or right-sided. p2Choice sets how
// proportion 2 is given, and diagonalChoice sets whether position 4 holds the discordant sum (1)
// or proportion 11 (0), as the check messages below show.
TestDesign Pairs(Integer tails, Integer p2Choice, Integer diagonalChoice) {
  return {McNemar, 1, tails, false, {p2Choice, diagonalChoice}};
}

class McNemarTest : public TestDesignTest {};

}  // namespace

// Moving from choices (1, 1) to (2, 0) changes only the fourth and fifth listed entries.
TEST_F(McNemarTest, ParameterLists) {
  ApplyTestDesign(Pairs(2, 1, 1));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 52, 15, 14}));
  ApplyTestDesign(Pairs(2, 2, 0));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 70, 123, 14}));
}

// In each case, the typed value at the position being solved is 0. For example, M1 types 0 at
// position 5 and gets the sample size 233.2, and M5 types 0 at position 3 and gets p2 = 0.3517.
TEST_F(McNemarTest, ReferenceCases) {
  ExpectReferenceCases({
      {"M1 n", Pairs(2, 1, 1), {0.05, 0.8, 0.3, 0.1, 0.3, 0}, 5, 233.2, {}, {2}},
      {"M2 n", Pairs(2, 0, 0), {0.05, 0.8, 0.3, 0.4, 0.2, 0}, 5, 233.2},
      {"M3 power right", Pairs(1, 2, 1), {0.025, 0, 0.5, 1.2, 0.25, 150}, 1, 0.6912},
      {"M5 p2", Pairs(2, 0, 1), {0.05, 0.8, 0.2, 0, 0.3, 100}, 3, 0.3517},
  });
}

// The discordant probability solved stays where every cell is non-negative; p2 solved stays
// at most p1 + psi (p10 >= 0).
TEST_F(McNemarTest, CellsBoundTheSearch) {
  // This is M5's design. There, power 0.8 gives p2 = 0.3517; power 0.99999 would push p2 past its
  // bound.
  ApplyTestDesign(Pairs(2, 0, 1));
  TypeTestValues({0.05, 0.99999, 0.2, 0, 0.3, 100});
  EXPECT_EQ(SolveShown(3), NoValue);  // would need p2 above p1 + psi = 0.5
  // Here p1 is 0.3 and p2 is 0.4. The discordant sum must cover |p2 - p1| = 0.1, and it can reach
  // at most p1 + p2 = 0.7, when proportion 11 is 0. These are the bounds checked below.
  TypeTestValues({0.05, 0.8, 0.3, 0.4, 0, 200});
  const Double psi = SolveShown(4);
  EXPECT_GE(psi, 0.1);
  EXPECT_LE(psi, 0.7);
}

TEST_F(McNemarTest, CheckMessagesAndEmptyIntervals) {
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Double> values;
    Integer solve;
    std::string message;
  };
  // Worked bounds for these cases: min(0.3, 0.4) = 0.3 for p11 above, and 0.7 + 0.8 - 1 = 0.5 for
  // p11 below. The last case has an empty search interval that is shown as "-" without any
  // message.
  const std::vector<Case> cases = {
      {"psi below the difference",
       Pairs(2, 1, 1),
       {0.05, 0, 0.3, 0.1, 0.05, 100},
       1,
       "H1: Proportion 10 + Proportion 01 has to be greater than or equal to 0.1"},
      {"p11 above min(p1, p2)",
       Pairs(2, 0, 0),
       {0.05, 0, 0.3, 0.4, 0.35, 100},
       1,
       "H1: Proportion 11 has to be less than or equal to 0.3"},
      {"p11 below p1 + p2 - 1",
       Pairs(2, 0, 0),
       {0.05, 0, 0.7, 0.8, 0.4, 100},
       1,
       "H1: Proportion 11 has to be greater than or equal to 0.5"},
      {"p2 ratio out of range",
       Pairs(2, 2, 1),
       {0.05, 0, 0.6, 2, 0.3, 100},
       1,
       "H1: Proportion 2 / Proportion 1 has to be less than or equal to 1.66665"},
      {"p1 without influence", Pairs(2, 1, 1), {0.05, 0.8, 0, 0.1, 0.3, 200}, 2, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are cleared before each case, so the count checks only this case's output.
    platform.messages.clear();
    ApplyTestDesign(c.design);
    TypeTestValues(c.values);
    EXPECT_EQ(SolveShown(c.solve), NoValue);
    if (c.message.empty()) {
      EXPECT_TRUE(platform.messages.empty());
    } else {
      // If this ASSERT fails, it returns from the whole test body, which skips the remaining cases
      // and keeps messages[0] from being read out of range.
      ASSERT_EQ(platform.messages.size(), 1u);
      EXPECT_EQ(platform.messages[0].text, c.message);
    }
  }
}
