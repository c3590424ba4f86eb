// The t family: power equations with the non-central t, degrees of freedom of the options,
// and the simulation routines.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "MeanDesignFixture.h"
#include "stats/RANDDIST.h"

using namespace meanfixture;

namespace {

class TFamily : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
};

}  // namespace

TEST_F(TFamily, WorkedPowers) {
  // One-sided right tail, one sample of 10, d/sd = 1: df 9, delta sqrt(10).
  ApplyMeanDesign({MeanFamily::Paired, 1, 1});
  G.ParValues = {0.05, 0, 0, 1, 1, 10};
  EXPECT_NEAR(AchievedPower(MeanFamily::Paired), 0.8973, 0.00005);

  // Two-sided, two samples of 20, sd 1, difference 1: df 38, delta sqrt(10).
  ApplyMeanDesign({MeanFamily::Unpaired, 2, 2, false, {1, 0}});
  G.ParValues = {0.05, 0, 0, 1, 1, 20, 20};
  EXPECT_NEAR(AchievedPower(MeanFamily::Unpaired), 0.8688, 0.00005);

  // The Normal distribution's "mean (std.dev. unknown)" test is the same design.
  ApplyMeanDesign({MeanFamily::UnknownSigma, 2, 2, false, {1, 0}});
  G.ParValues = {0.05, 0, 0, 1, 1, 20, 20};
  EXPECT_NEAR(AchievedPower(MeanFamily::UnknownSigma), 0.8688, 0.00005);
}

TEST_F(TFamily, TailsAndEffectSigns) {
  // The t power lies below the z power for the same effect and approaches it with many df.
  struct Case {
    Integer tails;
    bool left;
    Double effect;
  };
  for (const Case& c :
       std::vector<Case>{{1, false, 0.3}, {1, true, -0.3}, {2, false, -0.3}, {2, false, 0.3}}) {
    SCOPED_TRACE(::testing::Message() << "tails " << c.tails << " effect " << c.effect);
    ApplyMeanDesign({MeanFamily::UnknownSigma, 1, c.tails, c.left});
    G.ParValues = {0.05, 0, 0, c.effect, 1, 60};
    const Double t = AchievedPower(MeanFamily::UnknownSigma);
    ApplyMeanDesign({MeanFamily::KnownSigma, 1, c.tails, c.left});
    G.ParValues = {0.05, 0, 0, c.effect, 1, 60};
    const Double z = AchievedPower(MeanFamily::KnownSigma);
    EXPECT_LT(t, z);
    EXPECT_NEAR(t, z, 0.02);
  }
  // On the wrong side of H0 a one-sided test has power below alpha.
  ApplyMeanDesign({MeanFamily::UnknownSigma, 1, 1, true});
  G.ParValues = {0.05, 0, 0, 0.3, 1, 60};
  EXPECT_LT(AchievedPower(MeanFamily::UnknownSigma), 0.05);
}

TEST_F(TFamily, EquivalencePowerIsSymmetricAndBounded) {
  ApplyMeanDesign({MeanFamily::Unpaired, 2, 3, false, {1, 0}});
  G.ParValues = {0.05, 0, -0.5, 0.5, 0.1, 0.4, 30, 30};
  const Double above = AchievedPower(MeanFamily::Unpaired);
  G.ParValues[4] = -0.1;
  EXPECT_NEAR(AchievedPower(MeanFamily::Unpaired), above, 1e-6);
  EXPECT_GT(above, 0.5);
  G.ParValues[4] = 0.45;  // close to a limit: at most about half the trials reject
  EXPECT_LT(AchievedPower(MeanFamily::Unpaired), 0.45);
}

TEST_F(TFamily, DegreesOfFreedomOfTheOptions) {
  // Each design's power equals that of the same design with the degrees of freedom given.
  struct Case {
    std::string name;
    Integer samples;
    std::array<bool, 2> boxes;
    Double optionValue;
    Double df;
  };
  const std::vector<Case> cases = {
      {"4 ANOVA groups, two samples of 10 and 12", 2, {false, true}, 4, 42},
      {"4 ANOVA groups, one sample of 10", 1, {false, true}, 4, 36},
      {"both options: the groups rule", 2, {true, true}, 4, 42},
      {"no option: n1 + n2 - 2", 2, {false, false}, 0, 20},
      {"no option: n - 1", 1, {false, false}, 0, 9},
  };
  const auto power = [](Integer samples, std::array<bool, 2> boxes, Double value) {
    ApplyMeanDesign({MeanFamily::UnknownSigma, samples, 2, false, {1, 0}, boxes});
    if (samples == 2)
      G.ParValues = {0.05, 0, 0, 0.5, 1, 10, 12, value};
    else
      G.ParValues = {0.05, 0, 0, 0.5, 1, 10, value};
    return AchievedPower(MeanFamily::UnknownSigma);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_DOUBLE_EQ(power(c.samples, c.boxes, c.optionValue),
                     power(c.samples, {true, false}, c.df));
  }
  // More degrees of freedom, more power.
  EXPECT_LT(power(1, {true, false}, 3), power(1, {true, false}, 30));
}

TEST_F(TFamily, OtherTailsHaveResidualZero) {
  ApplyMeanDesign({MeanFamily::Paired, 1, 2});
  G.NoOfTails = 0;
  EXPECT_EQ(TResidual(), 0);
}

TEST_F(TFamily, TestPValues) {
  struct Case {
    std::string name;
    Integer tails;
    bool left;
    Single x;
    double p;
  };
  // se 0.25, df 9, h0 0, equivalence limits -1 and 1.
  const std::vector<Case> cases = {
      {"two-sided, t = 2", 2, false, 0.5f, 0.0766},
      {"right tail, t = 2", 1, false, 0.5f, 0.0383},
      {"left tail, t = 2", 1, true, 0.5f, 0.9617},
      {"equivalence, t = 2 from the right limit", 3, false, 0.5f, 0.0383},
      {"no test for other tails", 0, false, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    G.NoOfTails = c.tails;
    G.LeftTail = ToFlag(c.left);
    EXPECT_NEAR(TTestPValue(c.x, 0, 0.25f, -1, 1, 9), c.p, 0.0001);
  }
}

TEST_F(TFamily, SimulatedPValues) {
  G.NoOfTails = 2;
  G.NoOfSamples = 1;
  Single p = -1;
  TSimPValue(0, 0, 0, 0, 0, 0, 0, 0, 0, p);
  EXPECT_EQ(p, 1);

  // Observations 1..5 against h0 = 2: mean 3, s = 1.5811, t = 1.4142 on 4 df.
  TSimPValue(5, 0, 15, 0, 55, 0, 2, 0, 0, p);
  EXPECT_NEAR(p, 0.2302, 0.0005);

  // Two samples {1, 2, 3} and {4, 5, 6}: difference 3, pooled s 1, se 0.8165, t 3.674 on 4 df.
  G.NoOfSamples = 2;
  TSimPValue(3, 0, 6, 15, 14, 77, 0, 0, 0, p);
  EXPECT_EQ(p, 1);
  TSimPValue(3, 3, 6, 15, 14, 77, 0, 0, 0, p);
  EXPECT_NEAR(p, 0.0213, 0.0005);
}

TEST_F(TFamily, SimulationSetupUsesTheCommonStandardDeviation) {
  ApplyMeanDesign({MeanFamily::Unpaired, 2, 1, false, {0, 0}});
  G.ParValues = {0.05, 0.8, 0.1, 0.2, 0.7, 0.4, 20, 20};
  Single h0 = -1, h1 = -1, lower = -1, upper = -1, sd = -1;
  TSimSetup(h0, h1, lower, upper, sd);
  EXPECT_FLOAT_EQ(h0, 0);
  EXPECT_FLOAT_EQ(h1, 0.4f);  // (0.7 - 0.2) - 0.1
  EXPECT_FLOAT_EQ(sd, 0.4f);
}

TEST_F(TFamily, GeneratedObservations) {
  SeedRandom(7);
  G.NoOfSamples = 1;
  // Sums and sums of squares of 25 observations with mean 1 and sd 2, over many trials.
  const int trials = 4000;
  double meanSum = 0, meanSumsq = 0;
  for (int i = 0; i < trials; ++i) {
    Single sum1 = 0, sum2 = 3, sumsq1 = 0, sumsq2 = 3;
    TSimGenerate(25, 25, 1, 2, 5, sum1, sum2, sumsq1, sumsq2);
    EXPECT_EQ(sum2, 0);
    EXPECT_EQ(sumsq2, 0);
    meanSum += sum1 / trials;
    meanSumsq += sumsq1 / trials;
  }
  EXPECT_NEAR(meanSum, 25, 0.5);     // 25 * 1
  EXPECT_NEAR(meanSumsq, 125, 2.5);  // 25 * (4 + 1)

  // Two samples: the effect goes to sample 2; an analysis without new observations adds none.
  G.NoOfSamples = 2;
  Single sum1 = 0, sum2 = 0, sumsq1 = 0, sumsq2 = 0;
  double mean1 = 0, mean2 = 0;
  for (int i = 0; i < trials; ++i) {
    sum1 = sum2 = sumsq1 = sumsq2 = 0;
    TSimGenerate(10, 10, 0.5f, 1, 1, sum1, sum2, sumsq1, sumsq2);
    mean1 += sum1 / 10 / trials;
    mean2 += sum2 / 10 / trials;
  }
  EXPECT_NEAR(mean1, 0, 0.02);
  EXPECT_NEAR(mean2, 0.5, 0.02);
  const Single kept[4] = {sum1, sum2, sumsq1, sumsq2};
  TSimGenerate(0, 0, 0.5f, 1, 1, sum1, sum2, sumsq1, sumsq2);
  EXPECT_EQ(sum1, kept[0]);
  EXPECT_EQ(sum2, kept[1]);
  EXPECT_EQ(sumsq1, kept[2]);
  EXPECT_EQ(sumsq2, kept[3]);
}
