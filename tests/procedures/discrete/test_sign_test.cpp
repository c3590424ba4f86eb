// Sign test: reference cases, the exact test's first crossing and its powers.
#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"

namespace {

constexpr Integer SignTestIndex = 14;

DiscreteDesign Sign(Integer tails, std::vector<Integer> ticked = {}) {
  return {true, SignTestIndex, 0, 0, 1, tails, false, {}, ticked};
}

class SignTest : public DiscreteDesignTest {};

}  // namespace

TEST_F(SignTest, ReferenceCases) {
  ApplyDiscreteDesign(Sign(2));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 153, 85}));
  ExpectCases({
      {"S1 n", Sign(2), {0.05, 0.8, 0.7, 0}, 3, 46.64},
      {"S2 n, cc", Sign(2, {1}), {0.05, 0.8, 0.7, 0}, 3, 51.52},
      {"S3 n, exact", Sign(2, {7}), {0.05, 0.8, 0.7, 0}, 3, 49, {0}, {3}},
      {"S5 P(X>0)", Sign(1), {0.05, 0.9, 0, 30}, 2, 0.7513},
      {"S6 P(X>0), exact", Sign(2, {7}), {0.05, 0.8, 0, 40}, 2, 0.7216, {0}, {3}},
  });
}

// S3: the powers at 48 and 49 straddle the target (pbinom: 0.749466 and 0.810002).
TEST_F(SignTest, ExactPowersAroundTheCrossing) {
  ApplyDiscreteDesign(Sign(2, {7}));
  for (const auto& [n, power] : {std::pair{48.0, 0.749465705120742}, {49.0, 0.810002361162685}}) {
    TypeTestValues({0.05, 0.8, 0.7, n});
    G.CalcPar = 1;
    EXPECT_NEAR(FamilyResidual() + 0.8, power, 1e-9);
  }
}

// With both boxes ticked (each in a set-up that offered one) the exact test applies.
TEST_F(SignTest, ExactWinsOverContinuity) {
  ApplyDiscreteDesign(Sign(2, {1, 7}));
  TypeTestValues({0.05, 0.8, 0.7, 0});
  EXPECT_EQ(SolveShown(3), 49);
}

// The H1 probability is searched on the tail's side of 1/2 only.
TEST_F(SignTest, EffectOnTheTailsSide) {
  ApplyDiscreteDesign({true, SignTestIndex, 0, 0, 1, 1, true, {}, {}});
  TypeTestValues({0.05, 0.9, 0, 30});
  const Double p = SolveShown(2);
  ASSERT_NE(p, NoValue);
  EXPECT_NEAR(p, 1 - 0.7513, 2e-4);
}
