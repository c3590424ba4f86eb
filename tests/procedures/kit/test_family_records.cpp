// The family records as the menu rows and the dispatch see them: which record computes a
// design, which roles it has, and that start-up clears the choices families keep.
#include <gtest/gtest.h>

#include <string>

#include "design/INITSMP.h"
#include "procedures/anova/ANOVA.h"
#include "procedures/bivariate/CORRELATION.h"
#include "procedures/bivariate/REGRESSION.h"
#include "procedures/discrete/BINOMIAL.h"
#include "procedures/discrete/HYPERGEOM.h"
#include "procedures/discrete/SIGNTEST.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyDispatch.h"
#include "procedures/normal/NormalEstimation.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTS2.h"
#include "procedures/normal/TESTSTUD.h"
#include "procedures/proportions/CHISQUARE.h"
#include "procedures/proportions/FISHER.h"
#include "procedures/proportions/MCNEMAR.h"
#include "procedures/rank/RANKSUM.h"
#include "procedures/rank/SIGNEDRANK.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

namespace {

// Each test begins from StartUp, so the selection globals and family choices set by one test do
// not carry into the next.
class FamilyRecords : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  RecordingPlatform platform;
};

struct RouteCase {
  bool test;
  // Written to G.TestIndex when test is true and to G.DistIndex otherwise; SelectDesign zeroes the
  // other one.
  Integer index;  // TestIndex or DistIndex
  Integer procedure;
  // Stored as G.ParListIndex, the entry of the parameter list the design starts from.
  Integer entry;
  const Family* expected;
};

void SelectDesign(const RouteCase& c) {
  G.TestSelected = ToFlag(c.test);
  // The unused index is set to 0 so that a value left by the previous case cannot steer the
  // routing.
  G.TestIndex = c.test ? c.index : Integer(0);
  G.DistIndex = c.test ? Integer(0) : c.index;
  G.Procedure = c.procedure;
  G.ParListIndex = c.entry;
}

}  // namespace

TEST_F(FamilyRecords, TheMenuRowNamesTheFamilyAndRoutesByOptions) {
  // Distribution rows route by procedure and entry: DistNormal procedure 0 gives the z test at
  // entry 0, the t test at 1 and the standard-deviation test at 2 and 3, while procedures 1 and 2
  // give estimation. The finite-population proportion (procedure 1) is computed by the
  // hypergeometric record.
  const RouteCase cases[] = {
      {true, TestUnpairedT, 0, 0, &StudentTFamily},
      {true, TestPairedT, 0, 0, &StudentTFamily},
      {true, TestAnova, 0, 0, &AnovaFamily},
      {true, TestFisher, 0, 0, &FisherFamily},
      {true, TestMcNemar, 0, 0, &McNemarFamily},
      {true, TestChiSquare, 0, 0, &ChiSquareFamily},
      {true, TestRankSum, 0, 0, &RankSumFamily},
      {true, TestSignedRank, 0, 0, &SignedRankFamily},
      {true, TestSign, 0, 0, &SignTestFamily},
      {true, TestCorrelation, 0, 0, &CorrelationTestFamily},
      {true, TestRegression, 0, 0, &RegressionTestFamily},
      {false, DistNormal, 0, 0, &ZTestFamily},
      {false, DistNormal, 0, 1, &StudentTFamily},
      {false, DistNormal, 0, 2, &SdTestFamily},
      {false, DistNormal, 0, 3, &SdTestFamily},
      {false, DistNormal, 1, 0, &NormalEstimationFamily},
      {false, DistNormal, 2, 3, &NormalEstimationFamily},
      {false, DistBinomial, 2, 0, &BinomialFamily},
      {false, DistHypergeometric, 0, 0, &HypergeometricFamily},
      {false, DistFinitePopulation, 1, 1, &HypergeometricFamily},
      {false, DistBivariate, 0, 2, &CorrelationTestFamily},
  };
  for (const RouteCase& c : cases) {
    SCOPED_TRACE(std::string(c.test ? "test " : "distribution ") + std::to_string(c.index) +
                 ", procedure " + std::to_string(c.procedure) + ", entry " +
                 std::to_string(c.entry));
    SelectDesign(c);
    EXPECT_EQ(CurrentFamily(), c.expected);
    // Computations stay open to the design exactly when no family record claims it; every case
    // here names a record, so this is expected false each time.
    EXPECT_EQ(DesignComputationsOpen(), c.expected == nullptr);
  }
}

// Tests simulate with a p-value, confidence intervals with an interval; the
// standard-deviation tests do not simulate.
TEST_F(FamilyRecords, SimulationRolesByFamily) {
  // Test families simulate through set-up, generation and a p-value, never through an interval.
  for (const Family* family :
       {&ZTestFamily, &StudentTFamily, &FisherFamily, &ChiSquareFamily, &McNemarFamily}) {
    EXPECT_NE(family->simSetup, nullptr);
    EXPECT_NE(family->simGenerate, nullptr);
    EXPECT_NE(family->simPValue, nullptr);
    EXPECT_EQ(family->simInterval, nullptr);
  }
  // Estimation is simulated by its interval, so it has no p-value hook.
  EXPECT_NE(NormalEstimationFamily.simInterval, nullptr);
  EXPECT_EQ(NormalEstimationFamily.simPValue, nullptr);
  // A null set-up marks a family that is not simulated at all.
  for (const Family* family : {&SdTestFamily, &AnovaFamily, &RankSumFamily, &SignedRankFamily})
    EXPECT_EQ(family->simSetup, nullptr);
}

// Choices read with one design's list do not leak into the next start.
TEST_F(FamilyRecords, StartUpClearsTheChoicesFamiliesKeep) {
  // Non-zero values are set first so that the clearing by StartUp can be seen.
  EffectChoice = 2;
  SdChoice = 1;
  DfOption = 1;
  GroupsOption = 1;
  // Normal distribution, procedure 2 (estimation): choice 2 in group 30, read by FamilyParameters,
  // becomes the estimation SD choice.
  SelectDesign({false, DistNormal, 2, 0, nullptr});
  G.NoOfSamples = 2;
  G.IntParGroup[0] = 30;
  G.IntParChoice[30] = 2;
  FamilyParameters();
  // Without this check the zero expected after StartUp could hold merely because the choice was
  // never taken.
  ASSERT_EQ(EstimationSdChoice(), 2);

  StartUp();
  EXPECT_EQ(EffectChoice, 0);
  EXPECT_EQ(SdChoice, 0);
  EXPECT_EQ(DfOption, 0);
  EXPECT_EQ(GroupsOption, 0);
  EXPECT_EQ(EstimationSdChoice(), 0);
}
