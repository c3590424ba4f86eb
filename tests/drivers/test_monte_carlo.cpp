// The Monte Carlo engine with fixed seeds: simulated levels, power and coverage against their
// known values within 99.9 % binomial bands; the plan's checks; Exit; designs it cannot run.
#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "MonteCarloFixture.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/Sessions.h"

namespace {

// Half-width of the 99.9 % band of a proportion p estimated from n trials.
double Band(double p, long n) { return 3.2905 * std::sqrt(p * (1 - p) / n); }

constexpr long Simulations = 40000;

class Simulation : public MonteCarloTest {
 protected:
  // The unpaired t-test, two-sided, difference 0.5 with standard deviation 1.
  static void UnpairedT(int interim) {
    ChooseTest(TestUnpairedT, interim);
    TypeCommon("H1: Mean 2 - Mean 1", "0.5");
    TypeCommon("Standard Deviation", "1");
  }
  static std::vector<std::string> Captions() {
    std::vector<std::string> all{Window().lblSimValue.Caption};
    for (int r = 0; r < MonteResultRows; ++r)
      for (const Label* l : {&Window().lblSignEstimate[r], &Window().lblPowerEstimate[r],
                             &Window().lblPrAcceptEstimate[r]})
        all.push_back(l->Caption);
    return all;
  }
};

TEST_F(Simulation, UnpairedTLevelAndPowerWithoutInterimAnalysis) {
  UnpairedT(0);
  TypeAnalysis(0, "40", "1", "0.05");
  Run(Simulations);
  ASSERT_TRUE(platform.messages.empty());
  EXPECT_EQ(Window().lblSimValue.Caption, Str(Long(Simulations)));
  EXPECT_NEAR(Estimate(Window().lblSignEstimate[0]), 0.05, Band(0.05, Simulations));
  // The power the Calculation reports for the final analysis's values.
  G.ParValues[1] = 0;
  const double power = FamilyResidual();
  EXPECT_NEAR(power, 0.5981, 0.002);
  EXPECT_NEAR(Estimate(Window().lblPowerEstimate[0]), power, Band(power, Simulations));
  // Limits: 1.96 binomial standard errors either side.
  const auto n = Numbers(Window().lblPowerEstimate[0]);
  EXPECT_NEAR(n[2] - n[1], 1.96 * std::sqrt(n[1] * (1 - n[1]) / Simulations), 0.00015);
  EXPECT_FALSE(Window().lblSignEstimate[1].Visible);
}

// Two analyses at half and full size with the same nominal level: Pocock's 0.0294 keeps the
// over-all level at 0.05; 0.05 at both looks gives 0.083 (Armitage, McPherson and Rowe 1969).
TEST_F(Simulation, TwoAnalysesGiveTheKnownOverAllLevel) {
  struct Case {
    const char* nominal;
    double overAll;
  };
  for (const Case c : {Case{"0.0294", 0.05}, Case{"0.05", 0.0831}}) {
    SetUp();  // each case in a session of its own
    UnpairedT(1);
    TypeAnalysis(0, "50", "1", c.nominal);
    TypeAnalysis(1, "100", "1", c.nominal);
    Run(Simulations);
    ASSERT_TRUE(platform.messages.empty());
    EXPECT_EQ(Window().lblInterimAnalysis[2].Caption, "Over-All");
    EXPECT_NEAR(Estimate(Window().lblSignEstimate[2]), c.overAll, Band(c.overAll, Simulations))
        << c.nominal;
    // The over-all row is the sum of the analyses' rows.
    EXPECT_NEAR(Estimate(Window().lblSignEstimate[0]) + Estimate(Window().lblSignEstimate[1]),
                Estimate(Window().lblSignEstimate[2]), 0.00011);
    cmdExit_Click();
  }
}

TEST_F(Simulation, ConfidenceIntervalsCoverAtTheirLevel) {
  for (int entry : {0, 1}) {
    SetUp();
    ChooseNormal(entry, 2, 1, 0);
    ASSERT_TRUE(IsTrue(G.SimConfInterval));
    EXPECT_EQ(Form().lblRejectH0.Caption, "Confidence &Level");
    Type(Form().txtRejectH0[0], "0.9");
    Run(Simulations);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    EXPECT_EQ(Window().lblSignLevel.Caption, "Coverage Probability");
    EXPECT_NEAR(Estimate(Window().lblSignEstimate[0]), 0.9, Band(0.9, Simulations)) << entry;
    cmdExit_Click();
  }
}

// Exponential intervals cover at the plan's level, and the share narrower than w is the
// calculated probability. The location interval has the fixed width ln(20)/n: below 0.1 from
// n = 30 on. The scale interval at n = 84 is the solved size of 90 % (level 0.95, relative width
// 0.5).
TEST_F(Simulation, ExponentialIntervalsCoverAtTheirLevel) {
  struct Case {
    int entry, samples;
    std::string size, level, widthLabel, width;
    double narrower;  // below 0: the calculated probability
  };
  const Case cases[] = {
      {0, 1, "30", "0.95", "Width Of Interval (w)", "0.1", 1},
      {0, 1, "29", "0.95", "Width Of Interval (w)", "0.1", 0},
      {1, 1, "84", "0.95", "Relative Width Of Interval (w)", "0.5", -1},
      {2, 2, "40", "0.9", "Relative Width Of Interval (w)", "1", -1},
  };
  constexpr long Trials = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.entry * 100 + std::stoi(c.size));
    SetUp();
    ChooseDistribution(DistExponential, c.entry, 2, c.samples, 0);
    ASSERT_TRUE(IsTrue(G.SimConfInterval));
    ASSERT_TRUE(c.samples == 1 || G.EffectForm == 2);  // sample size 2 as a ratio
    TypeAnalysis(0, c.size, "1", c.level);
    TypeCommon(c.widthLabel, c.width);
    if (c.entry == 0) TypeCommon("Scale", "1");
    Run(Trials);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    const double level = std::stod(c.level);
    EXPECT_NEAR(Estimate(Window().lblSignEstimate[0]), level, Band(level, Trials));
    double narrower = c.narrower;
    if (narrower < 0) {
      G.ParValues[1] = 0;
      narrower = FamilyResidual();
    }
    EXPECT_NEAR(Estimate(Window().lblPowerEstimate[0]), narrower,
                std::max(Band(narrower, Trials), 1e-4));
    cmdExit_Click();
  }
}

TEST_F(Simulation, TheSameSeedGivesTheSameOutput) {
  UnpairedT(2);
  Run(3000);
  const auto first = Captions();
  cmdExit_Click();
  Run(3000);
  EXPECT_EQ(Captions(), first);
  SimulationSeed = 1;
  cmdExit_Click();
  Run(3000);
  EXPECT_NE(Captions(), first);
}

TEST_F(Simulation, AnAcceptLimitOfZeroNeverStopsEarly) {
  for (const char* accept : {"0", "", "0.5"}) {
    UnpairedT(1);
    TypeAnalysis(0, "20", "1", "0.01", accept);
    Run(2000);
    const bool stopsEarly = std::string(accept) == "0.5";
    EXPECT_EQ(G.SimCountD[1] > 0, stopsEarly) << accept;
    cmdExit_Click();
  }
}

TEST_F(Simulation, ExitStopsTheRunAndKeepsItsLastDisplay) {
  UnpairedT(1);
  Type(Form().txtMaxNoOfSim, "");
  std::vector<std::string> shown;
  platform.onEvents = [&](int loops) {
    // The estimates are greyed while the run goes on.
    EXPECT_FALSE(Window().lblSignEstimate[0].Enabled);
    EXPECT_FALSE(frmShowIntPar.Enabled);
    if (loops < 1234) return;
    shown = Captions();
    cmdExit_Click();
  };
  IntParOK_Click();
  EXPECT_EQ(platform.eventLoops, 1234);
  EXPECT_LT(SimNo, 99999999);
  EXPECT_EQ(Captions(), shown);
  EXPECT_NE(Window().lblSimValue.Caption, "");
  EXPECT_TRUE(Window().lblSignEstimate[0].Enabled);
  EXPECT_TRUE(frmShowIntPar.Enabled);
  EXPECT_FALSE(IsTrue(G.Busy));
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  EXPECT_TRUE(IsTrue(G.ResultValid));
}

// Exit and a command in the same turn of the event loop: the run is still on the stack and
// its deviates fill XValues, so the menus must keep ignoring commands until it has stopped
// (a copy of a table session there read the table's values out of XValues and crashed).
TEST_F(Simulation, ExitDuringARunKeepsTheMenusIdleUntilTheRunHasStopped) {
  UnpairedT(1);
  Type(Form().txtMaxNoOfSim, "");
  bool busyAfterExit = false;
  platform.onEvents = [&](int loops) {
    if (loops != 50) return;
    cmdExit_Click();
    busyAfterExit = IsTrue(G.Busy);
  };
  IntParOK_Click();
  EXPECT_TRUE(busyAfterExit);
  EXPECT_EQ(platform.eventLoops, 50);
  EXPECT_FALSE(IsTrue(G.Busy));
  EXPECT_FALSE(IsTrue(G.AbortFlag));
}

TEST_F(Simulation, ARunToItsMaximumStaysBusyUntilExit) {
  UnpairedT(0);
  Run(500);
  EXPECT_EQ(SimNo, 500);
  EXPECT_TRUE(IsTrue(G.Busy));
  EXPECT_TRUE(Window().Enabled);
  cmdExit_Click();
  EXPECT_FALSE(IsTrue(G.Busy));
  // The next OK clears the Exit's request first.
  Run(200);
  EXPECT_EQ(SimNo, 200);
}

struct PlanCase {
  std::vector<std::vector<std::string>> rows;  // size 1, ratio, reject, accept
  std::string message;                         // "" when the plan is accepted
};

class PlanChecks : public Simulation, public ::testing::WithParamInterface<PlanCase> {};

TEST_P(PlanChecks, RefuseWithTheirMessageAndChangeNothing) {
  const PlanCase& c = GetParam();
  UnpairedT(Integer(c.rows.size() - 1));
  for (std::size_t a = 0; a < c.rows.size(); ++a)
    TypeAnalysis(int(a), c.rows[a][0], c.rows[a][1], c.rows[a][2], c.rows[a][3]);
  const auto defaults = G.ParDefault;
  const auto form = Form().txtSize1;
  Run(100);
  if (c.message.empty()) {
    EXPECT_TRUE(platform.messages.empty());
    EXPECT_EQ(SimNo, 100);
    return;
  }
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, c.message);
  EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
  EXPECT_EQ(platform.messages[0].title, "");
  EXPECT_FALSE(IsTrue(G.Busy));
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  EXPECT_EQ(Window().lblSimValue.Caption, "");
  for (std::size_t a = 0; a < c.rows.size(); ++a) EXPECT_EQ(Form().txtSize1[a].Text, form[a].Text);
  EXPECT_TRUE(Form().Enabled);
  if (c.message.find("outside") == std::string::npos) {
    EXPECT_EQ(G.ParDefault, defaults);
    EXPECT_TRUE(Window().txtHide.Visible);  // not laid out
  }
}

INSTANTIATE_TEST_SUITE_P(
    Plans, PlanChecks,
    ::testing::Values(
        PlanCase{{{"20", "1", "0.03", "1.0"}, {"20", "1", "0.03", ""}}, ""},
        PlanCase{{{"20", "1", "0.03", "1.0"}, {"19", "1", "0.03", ""}},
                 "Sample Size 1 at Interim Analysis 1 is larger than at Interim Analysis 2"},
        PlanCase{{{"20", "1", "0.03", "1.0"}, {"40", "1", "0.03", ""}, {"30", "1", "0.03", ""}},
                 "Sample Size 1 at Interim Analysis 2 is larger than at Interim Analysis 3"},
        PlanCase{{{"20", "1.5", "0.03", "1.0"}, {"20", "1", "0.03", ""}},
                 "Sample Size 2 at Interim Analysis 1 is larger than at Interim Analysis 2"},
        PlanCase{{{"2", "1", "0.03", "1.0"}, {"20", "1", "0.03", ""}},
                 "Sample Size 1 has to be greater than or equal to 3."},
        PlanCase{{{"20", "1", "1.5", "1.0"}, {"40", "1", "0.03", ""}},
                 "Probability to reject H0 is outside (0, 1)"},
        PlanCase{{{"20", "1", "0.03", "-0.5"}, {"40", "1", "0.03", ""}},
                 "Probability to accept H0 is outside (0, 1)"},
        // The range check takes 0 and 1 (never and always).
        PlanCase{{{"20", "1", "0", "1"}, {"40", "1", "1", ""}}, ""}));

TEST_F(Simulation, DesignsWithoutSimulationSayItAtOk) {
  struct Case {
    int entry;
    bool rank;
  };
  for (const Case c : {Case{2, false}, Case{0, true}}) {
    mnuPar_Click(DistNormal);
    SetListIndexAndClick(c.entry);
    SelectProcedure(0);
    if (c.rank) SetCheckAndClick(0, 1);
    MarkSelected(frmShowSmp.optInterim, 0);
    cmdOK_Click();
    ASSERT_TRUE(Form().Loaded);
    platform.messages.clear();
    const Long before = SimNo;
    Run(100);
    ASSERT_EQ(platform.messages.size(), 1u) << c.entry;
    EXPECT_EQ(platform.messages[0].text, "Simulation is not available for this design.");
    EXPECT_EQ(SimNo, before);
    EXPECT_FALSE(IsTrue(G.Busy));
    EXPECT_TRUE(Window().txtHide.Visible);
    if (c.rank) SetCheckAndClick(0, 0);
  }
}

TEST(SimulationHelpers, DisplayIntervalAndBinomialSE) {
  const std::pair<Long, Long> table[] = {{-3, 2000}, {0, 1000}, {1, 500}, {2, 200},
                                         {3, 100},   {5, 100},  {6, 10},  {10, 10},
                                         {11, 5},    {25, 5},   {26, 1}};
  for (const auto& [seconds, every] : table) EXPECT_EQ(DisplayInterval(seconds), every) << seconds;
  EXPECT_FLOAT_EQ(BinomialSE(0.5f, 100), 0.05f);
  EXPECT_FLOAT_EQ(BinomialSE(0, 100), 0);
}

}  // namespace
