// The simulation roles of Fisher's, the chi-square and McNemar's tests: p-values against R's
// fisher.test, prop.test and mcnemar.test, and simulated rejection rates with fixed seeds
// against the exact power.
#include <cmath>

#include "procedures/TestDesignFixture.h"
#include "procedures/kit/Family.h"
#include "procedures/proportions/CHISQUARE.h"
#include "procedures/proportions/FISHER.h"
#include "procedures/proportions/MCNEMAR.h"
#include "stats/PROBDIST2.h"
#include "stats/RANDDIST.h"
#include "support/SimulatedTrials.h"

namespace {

class ProportionSimulation : public TestDesignTest {
 protected:
  static void Tails(Integer tails, bool left = false) {
    G.NoOfTails = tails;
    G.LeftTail = ToFlag(left);
  }
  static double RejectionRate(const Family& family, Integer n1, Integer n2, Single hypothesis,
                              double alpha, int trials) {
    return TwoLookRejectionRate(family, hypothesis > 0, n1, n2, alpha, trials);
  }
};

}  // namespace

// Fisher's test of 3 of 10 against 9 of 10 by direct sums of hypergeometric probabilities
// (exact binomial coefficients; the p-value is single precision); the z tests by the closed forms
// with an exact Phi.
TEST_F(ProportionSimulation, PValuesAgainstR) {
  Tails(2);
  EXPECT_NEAR(FisherPValue(3, 10, 9, 10), 0.01976661109788045, 1e-7);
  Tails(1);
  EXPECT_NEAR(FisherPValue(3, 10, 9, 10), 0.009883305548940223, 1e-7);
  Tails(1, true);
  EXPECT_NEAR(FisherPValue(3, 10, 9, 10), 0.9996427720885925, 1e-7);
  Tails(2);
  EXPECT_NEAR(ChiSquarePValue(12, 40, 20, 40, false), 0.067889154861829, 2e-4);
  EXPECT_NEAR(ChiSquarePValue(12, 40, 20, 40, true), 0.11014892418594702, 2e-4);
  EXPECT_NEAR(McNemarPValue(5, 15), 0.025347, 2e-4);
  EXPECT_EQ(ChiSquarePValue(0, 40, 0, 40, false), 1);
  EXPECT_EQ(McNemarPValue(0, 0), 1);
  EXPECT_EQ(FisherPValue(0, 0, 3, 10), 1);
}

TEST_F(ProportionSimulation, BinomialCountsHaveTheirMeanAndVariance) {
  SeedRandom(7);
  for (const auto& [n, p] : {std::pair<Long, Double>{20, 0.3}, {50, 0.9}, {20000, 0.4}}) {
    double sum = 0, squares = 0;
    const int draws = 4000;
    for (int i = 0; i < draws; ++i) {
      const double x = BinomialRandom(n, p);
      sum += x;
      squares += x * x;
    }
    const double mean = sum / draws, variance = squares / draws - mean * mean;
    EXPECT_NEAR(mean, n * p, 4 * std::sqrt(n * p * (1 - p) / draws));
    EXPECT_NEAR(variance / (n * p * (1 - p)), 1, 0.1);
  }
}

// Under H0 the tests keep about their level (Fisher's below it); under H1 the rejection rate
// of Fisher's test is its exact power (F2: 0.8290) and the uncorrected chi-square test the
// normal-approximation power.
TEST_F(ProportionSimulation, RejectionRates) {
  ApplyTestDesign({4, 2, 2, false, {0, 2}});
  TypeTestValues({0.05, 0, 0.3, 0.6, 50, 1});
  EXPECT_NEAR(RejectionRate(FisherFamily, 50, 50, 1, 0.05, 4000), 0.8290, 0.02);
  EXPECT_LE(RejectionRate(FisherFamily, 50, 50, 0, 0.05, 4000), 0.05 + 0.01);

  ApplyTestDesign({6, 2, 2, false, {0, 2}});
  TypeTestValues({0.05, 0, 0.3, 0.6, 50, 1});
  EXPECT_NEAR(RejectionRate(ChiSquareFamily, 50, 50, 0, 0.05, 4000), 0.05, 0.012);

  ApplyTestDesign({5, 1, 2, false, {1, 1}});
  TypeTestValues({0.05, 0, 0.3, 0.1, 0.3, 234});
  G.CalcPar = 1;
  const Double power = FamilyResidual() + 0;  // power minus a required power of 0
  EXPECT_NEAR(RejectionRate(McNemarFamily, 234, 0, 1, 0.05, 4000), power, 0.025);
  EXPECT_NEAR(RejectionRate(McNemarFamily, 234, 0, 0, 0.05, 4000), 0.05, 0.012);
}
