// The time designs in Monte Carlo sessions with fixed seeds: simulated power and level of the
// log-rank and life-table tests against the formulas within 99.9 % binomial bands, analyses at
// the plan's study times, and the simulated test statistics on small hand-checked data.
#include <cmath>
#include <string>

#include "drivers/MonteCarloFixture.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyDispatch.h"
#include "procedures/survival/SurvivalKit.h"

namespace {

double Band(double p, long n) { return 3.2905 * std::sqrt(p * (1 - p) / n); }

class SurvivalSimulation : public MonteCarloTest {
 protected:
  // The design with hazard 2 and sample size 2 typed as values or ratios as chosen.
  static void Choose(Integer test, int interim,
                     std::initializer_list<std::pair<int, int>> alternatives) {
    mnuTest_Click(test);
    MarkSelected(frmShowSmp.optInterim, interim);
    for (const auto& [frame, option] : alternatives) {
      MarkSelected(frmShowSmp.optIntPar[frame], option);
      optIntPar_Click(frame, option);
    }
    cmdOK_Click();
  }
  // Hazards .3 and .2 recruited over 3 time units, as the first reference cases.
  static void TypeHazards() {
    TypeCommon("H1: Hazard Rate 1", "0.3");
    TypeCommon("H1: Hazard Rate 2", "0.2");
    TypeCommon("Recruiting Time", "3");
    TypeCommon("Sample Size 2 / Sample Size 1", "1");
  }
  // The log-rank design without losses, uniform recruitment, n1 per group.
  static void LogRankWithoutLosses(int interim, const std::string& n1) {
    Choose(TestLogRank, interim, {{0, 0}, {1, 2}, {2, 2}});
    TypeHazards();
    TypeCommon("Loss Rate 1", "0");
    TypeCommon("Loss Rate 2 / Loss Rate 1", "1");
    TypeCommon("Recruiting Rate", "0");
    TypeCommon("Sample Size 1", n1);
  }
};

// The log-rank design solved to n1 = 230.7 for 90 % power (hazards .3 and .2, no losses,
// R 3, T 5): 231 patients per group simulate the target power, and the level under H0.
TEST_F(SurvivalSimulation, LogRankPowerAtTheSolvedSizeAndLevel) {
  constexpr long trials = 10000;
  LogRankWithoutLosses(0, "231");
  TypeAnalysis(0, "5", "", "0.05");
  Run(trials);
  ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
  EXPECT_NEAR(Estimate(Window().lblPowerEstimate[0]), 0.9, Band(0.9, trials));
  EXPECT_NEAR(Estimate(Window().lblSignEstimate[0]), 0.05, Band(0.05, trials));
}

// With losses and a recruitment that is faster at the start, and one-sided: the simulated
// power agrees with the Lachin-Foulkes power of the same values.
TEST_F(SurvivalSimulation, LogRankWithLossesAndRecruitingRate) {
  constexpr long trials = 10000;
  Choose(TestLogRank, 0, {{0, 0}, {1, 2}, {2, 2}});
  MarkSelected(frmShowSmp.optTails, 0);
  TypeHazards();
  TypeCommon("Loss Rate 1", "0.1");
  TypeCommon("Loss Rate 2 / Loss Rate 1", "2");
  TypeCommon("Recruiting Rate", "-1.5");
  TypeCommon("Sample Size 1", "150");
  TypeAnalysis(0, "5", "", "0.025");
  Run(trials);
  ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
  const double power = CalculatedPower();
  EXPECT_NEAR(Estimate(Window().lblPowerEstimate[0]), power, Band(power, trials));
}

// The life-table test itself: hazards .3 and .2, yearly intervals, 180 per group; the
// expected-value method gives 0.8146.
TEST_F(SurvivalSimulation, LifeTablePowerAndLevel) {
  constexpr long trials = 10000;
  Choose(TestLifeTable, 0, {{0, 0}, {1, 2}});
  TypeHazards();
  TypeCommon("Time Interval Length", "1");
  TypeCommon("Sample Size 1", "180");
  TypeAnalysis(0, "5", "", "0.05");
  Run(trials);
  ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
  const double power = CalculatedPower();
  EXPECT_NEAR(power, 0.8146, 0.0002);
  EXPECT_NEAR(Estimate(Window().lblPowerEstimate[0]), power, Band(power, trials));
  EXPECT_NEAR(Estimate(Window().lblSignEstimate[0]), 0.05, Band(0.05, trials));
}

// An interim analysis at study time 3 (end of recruitment, allowed in a Monte Carlo session)
// sees fewer events than the final one at 5: the power by analysis follows the time column,
// and each analysis's power is that of its own study time.
TEST_F(SurvivalSimulation, AnalysesAtThePlansStudyTimes) {
  constexpr long trials = 6000;
  LogRankWithoutLosses(1, "200");
  // Recruiting ends after the interim analysis at time 2.
  TypeAnalysis(0, "2", "", "0.0");
  TypeAnalysis(1, "5", "", "0.05", "");
  Run(trials);
  ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
  const double final = CalculatedPower();
  EXPECT_NEAR(Estimate(Window().lblPowerEstimate[1]), final, Band(final, trials));
  EXPECT_EQ(Estimate(Window().lblPowerEstimate[0]), 0);  // a limit of 0 never rejects

  SetUp();
  LogRankWithoutLosses(1, "200");
  TypeAnalysis(0, "5", "", "0.0");
  TypeAnalysis(1, "3", "", "0.05", "");
  platform.messages.clear();
  Run(100);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text,
            "Time for Interim Analysis 1 is larger than for Interim Analysis 2");
}

// Hand-worked data: sample 1 events at 1 and 3, sample 2 an event at 2 and a censoring at 4.
TEST(SurvivalStatistics, LogRankAndLifeTableOnSmallData) {
  G.NoOfTails = 2;
  G.LeftTail = FalseFlag;
  FollowUp f;
  f.time = {1, 3, 2, 4};
  f.event = {1, 1, 1, 0};
  f.secondSample = {0, 0, 1, 1};
  // Times 1, 2, 3 with (r1, r2) = (2, 2), (1, 2), (1, 1): O2 - E2 = -1/2 + 1/3 - 1/2 = -2/3,
  // V = 1/4 + 2/9 + 1/4 = 13/18.
  const double z = (-2.0 / 3) / std::sqrt(13.0 / 18);
  EXPECT_NEAR(LogRankPValue(f), 2 * (1 - 0.5 * std::erfc(-std::fabs(z) / std::sqrt(2.0))), 1e-5);
  // Intervals of 2 up to 4: [0, 2) events 1 in sample 1; [2, 4) events at 2 (sample 2) and 3
  // (sample 1), the censoring at 4 falls into the last interval as a withdrawal.
  // Interval 1: m = (2, 2), d = (1, 0): -1/2, V = 1*2*2*3/(16*3) = 1/4.
  // Interval 2: m = (1, 2 - 1/2), d = (1, 1): 1 - 2*1.5/2.5 = -0.2, V = 2*1*1.5*0.5/(6.25*1.5) =
  // 0.16.
  const double zt = (-0.5 - 0.2) / std::sqrt(0.25 + 0.16);
  EXPECT_NEAR(LifeTablePValue(f, 2, 4), 2 * (1 - 0.5 * std::erfc(-std::fabs(zt) / std::sqrt(2.0))),
              1e-5);
  // Nobody at risk with an event: p = 1.
  f.event = {0, 0, 0, 0};
  EXPECT_EQ(LogRankPValue(f), 1);
  EXPECT_EQ(LifeTablePValue(f, 2, 4), 1);
}

// Patients enter after the analysis time are not in it; follow-up ends at the earliest of
// event, loss and analysis.
TEST(SurvivalStatistics, FollowUpAtAnAnalysisTime) {
  SimWork work;
  work.entry = {0.5, 2.5, 1.0, 4.0};
  work.event = {1.0, 0.2, 5.0, 0.1};
  work.loss = {0.7, 9.0, 9.0, 9.0};
  FollowUp f;
  FollowUpAt(work, 2, 3, f);
  EXPECT_EQ(f.time, (std::vector<Double>{0.7, 0.2, 2.0}));
  EXPECT_EQ(f.event, (std::vector<char>{0, 1, 0}));
  EXPECT_EQ(f.secondSample, (std::vector<char>{0, 0, 1}));
}

// Entry times by inversion of the truncated exponential: in [0, R], and their mean is the
// distribution's for recruiting rates of either sign and at the extremes.
TEST(SurvivalStatistics, EntryTimesFollowTheRecruitment) {
  for (Double gamma : {-99.0, -2.0, 0.0, 1e-12, 2.0, 99.0}) {
    const Double R = 3;
    Double mean = 0;
    constexpr int steps = 100000;
    for (int k = 0; k < steps; ++k) {
      const Double u = EntryTime(R, gamma, (k + 0.5) / steps);
      ASSERT_TRUE(u >= 0 && u <= R) << gamma;
      mean += u / steps;
    }
    // Mean of the density gamma exp(-gamma z) / (1 - exp(-gamma R)) on [0, R].
    const Double expected = std::fabs(gamma) < 1e-8 ? R / 2 : 1 / gamma - R / std::expm1(gamma * R);
    EXPECT_NEAR(mean, expected, 1e-4) << gamma;
  }
  EXPECT_TRUE(std::isfinite(EntryTime(99999, 99, 0.999999)));
  EXPECT_TRUE(std::isfinite(EntryTime(99999, -99, 1e-7)));
}

}  // namespace
