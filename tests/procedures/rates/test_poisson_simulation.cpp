// Poisson tests in Monte Carlo sessions with fixed seeds: simulated level and power against the
// calculation within 99.9 % binomial bands, counts added per analysis (units, or events between
// study times), the second study time of two hazard rates, and its checks.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "drivers/MonteCarloFixture.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyDispatch.h"

namespace {

double Band(double p, long n) { return 3.2905 * std::sqrt(p * (1 - p) / n); }

constexpr int Mean = 0, Hazard = 1;
constexpr int ContinuityBox = 0, ExactBox = 1;

struct PoissonDesign {
  int entry = Mean;
  int samples = 1;
  int tails = 2;
  std::vector<std::pair<int, int>> alternatives;  // frame, option
  std::vector<int> boxes;                         // ticked by box number
};

class PoissonSimulation : public MonteCarloTest {
 protected:
  static void Choose(const PoissonDesign& d, int interim) {
    mnuPar_Click(DistPoisson);
    SetListIndexAndClick(d.entry);
    SelectProcedure(0);
    SelectSamples(d.samples - 1);
    SelectTails(d.tails - 1);
    for (const auto& [frame, option] : d.alternatives) {
      MarkSelected(frmShowSmp.optIntPar[frame], option);
      optIntPar_Click(frame, option);
    }
    for (int box : d.boxes) SetCheckAndClick(box, 1);
    MarkSelected(frmShowSmp.optInterim, interim);
    cmdOK_Click();
  }
};

// Each design with an interim analysis at half the exposure that never decides (reject below
// 0, accept never): the final analysis sees the counts of both stages, so its rates are those of
// one analysis at the full exposure.
TEST_F(PoissonSimulation, LevelAndPowerAgreeWithTheCalculation) {
  struct Case {
    std::string name;
    PoissonDesign design;
    std::vector<std::pair<std::string, std::string>> common;
    std::pair<std::string, std::string> half, full;  // exposure 1, exposure 2 entry
    bool keepsLevel;  // a test that holds the level at most (exact, corrected)
  };
  const std::vector<Case> cases = {
      {"means, one sample, two-sided",
       {Mean, 1, 2, {{0, 0}}, {}},
       {{"H0: Mean", "1"}, {"H1: Mean", "1.1"}},
       {"400", ""},
       {"800", ""},
       false},
      {"means, two samples, ratio of means and sizes",
       {Mean, 2, 2, {{0, 2}, {1, 2}}, {}},
       {{"H0: Mean 2 - Mean 1", "0"}, {"H1: Mean 1", "2"}, {"H1: Mean 2 / Mean 1", "1.25"}},
       {"71", "1"},
       {"142", "1"},
       false},
      {"hazard rate, one sample, two-sided",
       {Hazard, 1, 2, {{0, 0}}, {}},
       {{"H0: Hazard Rate", "0.5"}, {"H1: Hazard Rate", "0.55"}},
       {"800", ""},
       {"1600", ""},
       false},
      {"hazard rates, second study time as a ratio",
       {Hazard, 2, 2, {{0, 0}, {1, 2}}, {}},
       {{"H0:Hazard Rate 2 - Hazard Rate 1", "0"},
        {"H1: Hazard Rate 1", "0.5"},
        {"H1: Hazard Rate 2", "0.7"}},
       {"50", "1.5"},
       {"100", "1.5"},
       false},
      {"hazard rates, second study time as a value",
       {Hazard, 2, 1, {{0, 0}, {1, 0}}, {}},
       {{"H0:Hazard Rate 2 - Hazard Rate 1", "0"},
        {"H1: Hazard Rate 1", "0.5"},
        {"H1: Hazard Rate 2", "0.56"}},
       {"500", "700"},
       {"1000", "1500"},
       false},
      {"means, two one-sided tests",
       {Mean, 1, 3, {}, {}},
       {{"H0: Left Equivalence Limit", "0.45"},
        {"H0: Right Equivalence Limit", "0.55"},
        {"H1: Mean", "0.5"}},
       {"860", ""},
       {"1720", ""},
       false},
      {"hazard rate, exact, one-sided",
       {Hazard, 1, 1, {{0, 2}}, {ExactBox}},
       {{"H0: Hazard Rate", "0.3"}, {"H1:Hazard Rate / H0:Hazard Rate", "1.5"}},
       {"50", ""},
       {"100.5", ""},
       true},
      {"means, exact, two-sided",
       {Mean, 1, 2, {{0, 0}}, {ExactBox}},
       {{"H0: Mean", "1"}, {"H1: Mean", "1.5"}},
       {"20", ""},
       {"40", ""},
       true},
      {"hazard rate, continuity correction, one-sided",
       {Hazard, 1, 1, {{0, 0}}, {ContinuityBox}},
       {{"H0: Hazard Rate", "0.5"}, {"H1: Hazard Rate", "0.55"}},
       {"650", ""},
       {"1300", ""},
       true},
  };
  constexpr long trials = 20000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Choose(c.design, 1);
    for (const auto& [label, value] : c.common) TypeCommon(label, value);
    const std::string alpha = "0.05";
    TypeAnalysis(0, c.half.first, c.half.second, "0", "");
    TypeAnalysis(1, c.full.first, c.full.second, alpha);
    platform.messages.clear();
    Run(trials);
    ASSERT_TRUE(platform.messages.empty()) << platform.messages[0].text;
    EXPECT_EQ(Estimate(Window().lblPowerEstimate[0]), 0);
    const double level = Estimate(Window().lblSignEstimate[1]);
    if (c.keepsLevel)
      EXPECT_LE(level, 0.05 + Band(0.05, trials));
    else
      EXPECT_NEAR(level, 0.05, Band(0.05, trials));
    const double power = CalculatedPower();
    EXPECT_NEAR(Estimate(Window().lblPowerEstimate[1]), power, Band(power, trials));
  }
}

// Two hazard rates: the form shows the second study time per analysis by how it is given (a
// value in equal steps, a ratio kept at every analysis); one hazard rate has no second column.
TEST_F(PoissonSimulation, TheFormShowsTheSecondStudyTime) {
  struct Case {
    int samples, timeChoice;
    bool shown;
    std::string caption, interimText;
  };
  for (const Case& c : {Case{2, 0, true, "Study Ti&me 2", "5"},
                        Case{2, 2, true, "Ti&me2 / Time1", "1"}, Case{1, 0, false, "", ""}}) {
    SCOPED_TRACE(c.caption);
    SetUp();
    Choose({Hazard,
            c.samples,
            2,
            c.samples == 2 ? std::vector<std::pair<int, int>>{{1, c.timeChoice}}
                           : std::vector<std::pair<int, int>>{},
            {}},
           1);
    EXPECT_EQ(Form().lblSize1.Caption, "   Study &Time");
    EXPECT_EQ(Form().lblSize2.Visible, c.shown);
    EXPECT_EQ(Form().txtSize2[0].Visible, c.shown);
    if (!c.shown) continue;
    EXPECT_EQ(Form().lblSize2.Caption, c.caption);
    EXPECT_EQ(Form().txtSize2[0].Text, c.interimText);
  }
}

// Time 2 may not decrease from one analysis to the next, whichever way it is typed; a refused
// plan starts no run.
TEST_F(PoissonSimulation, RefusesASecondStudyTimeThatDecreases) {
  struct Case {
    int timeChoice;
    std::string interim, final;  // time 2 entries at times 50 and 60
  };
  for (const Case& c : {Case{0, "120", "100"}, Case{2, "2", "1"}, Case{1, "30", "0"}}) {
    SCOPED_TRACE(c.interim + " " + c.final);
    SetUp();
    Choose({Hazard, 2, 2, {{1, c.timeChoice}}, {}}, 1);
    TypeAnalysis(0, "50", c.interim, "0.01");
    TypeAnalysis(1, "60", c.final, "0.05");
    platform.messages.clear();
    const Long before = SimNo;
    Run(100);
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text,
              "Time 2 for Interim Analysis 1 is larger than for Interim Analysis 2");
    EXPECT_EQ(platform.messages[0].icon, MsgIcon::Exclamation);
    EXPECT_EQ(platform.messages[0].title, "");
    EXPECT_EQ(SimNo, before);
  }
  // Equal times 2 are accepted.
  SetUp();
  Choose({Hazard, 2, 2, {{1, 0}}, {}}, 1);
  TypeAnalysis(0, "50", "100", "0.01");
  TypeAnalysis(1, "60", "100", "0.05");
  platform.messages.clear();
  Run(100);
  EXPECT_TRUE(platform.messages.empty()) << platform.messages[0].text;
  EXPECT_EQ(SimNo, 100);
}

// No events in either group leave the Wald test without a standard error, and an analysis with
// no exposure has no sample: both keep H0 (p = 1) in every kind of test.
TEST_F(PoissonSimulation, NoEventsOrNoExposureKeepH0) {
  for (int tails : {1, 2, 3}) {
    SCOPED_TRACE(tails);
    SetUp();
    Choose({Hazard, 2, tails, {{1, 0}}, {}}, 0);
    const Family& family = *CurrentFamily();
    SimDesign design;
    family.simSetup(design);
    SimWork work;
    work.time = 10;
    work.time2 = 10;
    EXPECT_EQ(family.simPValue(0, 0, design, work), 1);
    work.sum1 = 3;
    work.time2 = 0;
    EXPECT_EQ(family.simPValue(0, 0, design, work), 1);
  }
  SetUp();
  Choose({Mean, 1, 2, {{0, 0}}, {ExactBox}}, 0);
  SimDesign design;
  CurrentFamily()->simSetup(design);
  SimWork work;
  work.sum1 = 5;
  EXPECT_EQ(CurrentFamily()->simPValue(0, 0, design, work), 1);
}

// An interval has its width in the plan's place: not simulated.
TEST_F(PoissonSimulation, IntervalsAreNotSimulated) {
  mnuPar_Click(DistPoisson);
  SetListIndexAndClick(Hazard);
  SelectProcedure(2);
  MarkSelected(frmShowSmp.optInterim, 0);
  cmdOK_Click();
  platform.messages.clear();
  const Long before = SimNo;
  Run(100);
  ASSERT_EQ(platform.messages.size(), 1u);
  EXPECT_EQ(platform.messages[0].text, "Simulation is not available for this design.");
  EXPECT_EQ(SimNo, before);
}

}  // namespace
