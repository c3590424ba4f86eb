// The life-table, log-rank and events log-rank designs: the R reference cases with their round
// trips, the observed-event probability against numerical integration, and the extreme values
// a user can type.
#include <cmath>
#include <limits>

#include "procedures/TestDesignFixture.h"
#include "procedures/survival/LOGRANK.h"
#include "procedures/survival/SurvivalKit.h"

namespace {

// Checks the survival designs through the test-design fixture. Each test applies a design with
// Survival, types values by position, then solves one position with SolveShown and compares it
// with a reference value, a check message or NoValue. ApplyTestDesign has to come first, because
// the choices and the box decide which entries sit at each position. The ObservedEventProbability
// tests need no form. They compare the function with IntegratedFollowUp, which averages over the
// entry times given by EntryTime. platform.messages gathers the check messages across calls, so a
// test that counts them clears it first.
constexpr Integer LifeTable = TestLifeTable, LogRank = TestLogRank,
                  EventsLogRank = TestEventsLogRank;

// Hazard (or incidence) 2 as value/difference/ratio, then the remaining groups' choices.
TestDesign Survival(Integer test, Integer tails, std::vector<Integer> choices, bool box = false,
                    bool left = false) {
  // The braces fill TestDesign in its member order. In the log-rank and life-table designs, box
  // set to true switches the hazard entries to incidences per interval and adds the
  // interval-length position.
  return {test, 2, tails, left, std::move(choices), box};
}

class SurvivalDesignTest : public TestDesignTest {};

// E[exp(-a (T - z))] over the entry time z by the midpoint rule on its quantile scale.
Double IntegratedFollowUp(Double a, Double R, Double T, Double gamma) {
  // A midpoint rule with 200000 cells keeps the integration error far below the 1e-5 relative
  // tolerance the caller checks.
  constexpr int steps = 200000;
  Double sum = 0;
  for (int k = 0; k < steps; ++k)
    sum += std::exp(-a * (T - EntryTime(R, gamma, (k + 0.5) / steps)));
  return sum / steps;
}

}  // namespace

TEST_F(SurvivalDesignTest, ParameterLists) {
  ApplyTestDesign(Survival(LogRank, 2, {0, 2, 2}));
  // Each list holds the entry ids shown at positions 0, 1, 2 and so on, so any change to the
  // parameter set-up of a design shows up here.
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 9, 73, 13, 49, 10, 11, 33, 4, 5}));
  ApplyTestDesign(Survival(LogRank, 2, {1, 1, 0}, true));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 53, 68, 119, 121, 10, 11, 12, 33, 4, 37}));
  ApplyTestDesign(Survival(LifeTable, 1, {2, 1}));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 9, 74, 10, 11, 12, 4, 38}));
  ApplyTestDesign(Survival(LifeTable, 2, {0, 2}, true));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 53, 79, 10, 11, 12, 4, 5}));
  ApplyTestDesign(Survival(EventsLogRank, 2, {1}, true));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 52, 99}));
  ApplyTestDesign(Survival(EventsLogRank, 2, {2, 2}));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 8, 70, 4, 5}));
}

// Loss 1 of 0 with a loss ratio: the ratio changes nothing, so it cannot be solved.
TEST_F(SurvivalDesignTest, LogRankReferenceCases) {
  // Each case solves its position to the reference value within four significant digits and then
  // round-trips the other positions. Positions in the fourth list only have to give back the same
  // power, and those in the fifth cannot be solved.
  ExpectReferenceCases({
      {"LR1 n1",
       Survival(LogRank, 2, {0, 2, 2}),
       {0.05, 0.9, 0.3, 0.2, 0, 1, 3, 5, 0, 0, 1},
       9,
       230.7,
       {2, 3},
       {5}},
      {"LR2 n1 with losses",
       Survival(LogRank, 2, {0, 2, 2}),
       {0.05, 0.9, 0.3, 0.2, 0.1, 1, 3, 5, 0, 0, 1},
       9,
       267.2,
       {2, 3}},
      {"LR3 n1 recruiting rate 1",
       Survival(LogRank, 2, {0, 2, 2}),
       {0.05, 0.9, 0.3, 0.2, 0.1, 1, 3, 5, 1, 0, 1},
       9,
       244.1,
       {2, 3}},
      {"LR5 power right",
       Survival(LogRank, 1, {0, 1, 2}),
       {0.025, 0, 0.1, 0.15, 0.05, 0, 2, 4, 0, 150, 2},
       1,
       0.5479},
      {"LR7 study time",
       Survival(LogRank, 2, {0, 2, 0}),
       {0.05, 0.8, 0.3, 0.2, 0, 1, 3, 0, 0, 200, 200},
       7,
       4.308,
       {2, 3},
       {5}},
  });
}

TEST_F(SurvivalDesignTest, LifeTableReferenceCases) {
  // The interval length, position 6, only has to round-trip to the same power, because the power
  // is not monotone in it.
  ExpectReferenceCases({
      {"LT1 n1",
       Survival(LifeTable, 2, {0, 2}),
       {0.05, 0.9, 0.3, 0.2, 3, 5, 1, 0, 1},
       7,
       232.1,
       {2, 3, 6}},
      {"LT2 n1 short intervals",
       Survival(LifeTable, 2, {0, 2}),
       {0.05, 0.9, 0.3, 0.2, 3, 5, 0.05, 0, 1},
       7,
       226.9,
       {2, 3, 6}},
      {"LT3 power right",
       Survival(LifeTable, 1, {0, 2}),
       {0.025, 0, 0.1, 0.2, 2, 4, 0.5, 100, 1},
       1,
       0.8126,
       {6}},
      {"LT6 hazard 2",
       Survival(LifeTable, 2, {0, 2}),
       {0.05, 0.8, 0.3, 0, 3, 5, 1, 150, 1},
       3,
       0.4442,
       {2, 3, 6}},
  });
}

TEST_F(SurvivalDesignTest, EventsLogRankReferenceCases) {
  // EV4 is one-sided with left set to true, so its power comes from the left tail.
  ExpectReferenceCases({
      {"EV1 events",
       Survival(EventsLogRank, 2, {1}, true),
       {0.05, 0.8, 0.3, 0.15, 0},
       4,
       123.0,
       {2}},
      {"EV2 n1", Survival(EventsLogRank, 2, {1, 2}), {0.05, 0.8, 0.3, 0.15, 0, 1}, 4, 164.0, {2}},
      {"EV4 power left",
       Survival(EventsLogRank, 1, {0}, true, true),
       {0.05, 0, 0.5, 0.35, 120},
       1,
       0.8191},
      {"EV5 proportion 2",
       Survival(EventsLogRank, 2, {0}, true),
       {0.05, 0.8, 0.4, 0, 200},
       3,
       0.5339,
       {2, 3}},
  });
}

// (The power is not monotone in the life-table interval length: another length may give it.)

// The closed forms against the integral they replace, for recruiting rates and times from the
// reference cases to the extremes that can be typed.
TEST(ObservedEventProbability, MatchesNumericalIntegration) {
  struct Case {
    Double lambda, eta, R, T, gamma;
  };
  // The cases cover a recruiting rate of zero, of either sign and far from zero. They include
  // rates of 1e-9 and 2e-8, where exp(-gamma R) differs from 1 only in its late digits, R equal to
  // T, a tiny hazard over long times, and a large hazard over short ones.
  const Case cases[] = {{0.3, 0, 3, 5, 0},       {0.3, 0.1, 3, 5, 0},    {0.3, 0.1, 3, 5, 1},
                        {0.3, 0.1, 3, 5, -1},    {0.3, 0.1, 3, 5, 0.4},  {0.2, 0, 3, 5, 1e-9},
                        {0.2, 0, 3, 5, 2e-8},    {0.05, 0.01, 2, 2, 99}, {0.05, 0.01, 2, 2, -99},
                        {0.001, 0, 50, 80, 0.1}, {2, 0.5, 0.01, 0.02, 5}};
  for (const Case& c : cases) {
    // a is the rate of leaving by event or loss. lambda / a is the share of those exits that are
    // events, and 1 minus the averaged survival term is the chance of leaving before T - z.
    const Double a = c.lambda + c.eta;
    const Double expected = c.lambda / a * (1 - IntegratedFollowUp(a, c.R, c.T, c.gamma));
    // A relative tolerance keeps small probabilities under a test as tight as large ones.
    EXPECT_NEAR(ObservedEventProbability(c.lambda, c.eta, c.R, c.T, c.gamma), expected,
                1e-5 * expected)
        << c.lambda << " " << c.eta << " " << c.R << " " << c.T << " " << c.gamma;
  }
  // Worked example for uniform entry: 1 - (e^-0.6 - e^-1.5) / (0.3 * 3) = 1 - 0.325682 / 0.9 =
  // 0.638132.
  EXPECT_NEAR(ObservedEventProbability(0.3, 0, 3, 5, 0), 0.638132, 1e-6);
  EXPECT_NEAR(ObservedEventProbability(0.3, 0.1, 3, 5, 0), 0.553754, 1e-6);
  EXPECT_NEAR(ObservedEventProbability(0.3, 0.1, 3, 5, 1), 0.601396, 1e-6);
}

TEST(ObservedEventProbability, ExtremeTypableValuesStayProbabilities) {
  // 7 x 3 x 3 x 3 = 189 combinations. T runs from R itself, with no follow-up after recruiting
  // ends, to far beyond R.
  for (Double gamma : {-99.0, -1.0, -1e-9, 0.0, 1e-9, 1.0, 99.0})
    for (Double R : {1e-5, 3.0, 99999.0})
      for (Double T : {R, R + 5, 99999.0 + R})
        for (Double lambda : {1e-5, 0.3, 99999.0}) {
          const Double p = ObservedEventProbability(lambda, 0.1, R, T, gamma);
          // Written as a conjunction, the check also fails for NaN.
          EXPECT_TRUE(p >= 0 && p <= 1)
              << gamma << " " << R << " " << T << " " << lambda << ": " << p;
        }
}

// Solving at the typable extremes gives a number or "-", never an overflow shown as a number.
TEST_F(SurvivalDesignTest, ExtremeValuesSolveToNumbersOrNoValue) {
  const auto finiteOrNone = [](Double x) {
    // A magnitude of 99999 or more counts as an overflow that would be shown as a number.
    return x == NoValue || (std::isfinite(x) && std::fabs(x) < 99999);
  };
  for (Double gamma : {-99.0, 99.0})
    for (Double R : {0.001, 99999.0}) {
      ApplyTestDesign(Survival(LogRank, 2, {0, 2, 2}));
      // The positions are alpha, power, hazards 1 and 2, loss 1, the loss ratio, R, T, gamma, n1
      // and the size ratio. The loop below solves power, hazard 1, R, gamma and n1.
      TypeTestValues({0.05, 0.9, 0.3, 0.2, 0.1, 1, R, 99999, gamma, 0, 1});
      for (Integer pos : {1, 2, 6, 8, 9}) {
        SCOPED_TRACE("log rank, gamma " + std::to_string(gamma) + ", R " + std::to_string(R) +
                     ", position " + std::to_string(pos));
        // The values are retyped before each solve, so every position is solved from the same
        // typed values.
        TypeTestValues({0.05, 0.9, 0.3, 0.2, 0.1, 1, R, 99999, gamma, 100, 1});
        EXPECT_PRED1(finiteOrNone, SolveShown(pos));
      }
    }
  ApplyTestDesign(Survival(LifeTable, 2, {0, 2}));
  for (Integer pos : {1, 3, 5, 7}) {
    SCOPED_TRACE("life table, position " + std::to_string(pos));
    // R and T are both 99999 with intervals of 20. The loop solves power, hazard 2, the study time
    // and n1.
    TypeTestValues({0.05, 0.9, 0.3, 0.2, 99999, 99999, 20, 100, 1});
    EXPECT_PRED1(finiteOrNone, SolveShown(pos));
  }
  // Solving the study time with the shortest intervals and a hazard too small to deplete the
  // groups: the search stops at 5000 intervals instead of walking 1E+10 of them.
  TypeTestValues({0.05, 0.9, 0.00001, 0.00002, 3, 0, 0.00001, 100, 1});
  EXPECT_EQ(SolveShown(5), NoValue);
  // 0.001 is the shortest interval the checks accept. That gives 3 / 0.001 = 3000 intervals up to
  // R, and the solved T must lie between 3 and 5.
  TypeTestValues({0.05, 0.8, 0.3, 0.2, 3, 0, 0.001, 200, 1});
  const Double T = SolveShown(5);
  EXPECT_GT(T, 3);
  EXPECT_LT(T, 5);
  // None of the solves in this test may raise a message.
  EXPECT_TRUE(platform.messages.empty());
}

// The incidence per interval is the probability of an event within one interval: the designs
// with incidences equal those with the hazards they stand for.
TEST_F(SurvivalDesignTest, IncidencesAreHazardsPerInterval) {
  const Double length = 0.5;
  // expm1 keeps accuracy for small products. For example, hazard 0.3 with length 0.5 gives 1 -
  // e^-0.15 = 0.139292.
  const auto incidence = [&](Double hazard) { return -std::expm1(-hazard * length); };
  ApplyTestDesign(Survival(LogRank, 2, {0, 0, 2}));
  TypeTestValues({0.05, 0, 0.3, 0.2, 0.1, 0.05, 3, 5, 0.5, 120, 1});
  const Double byHazard = SolveShown(1);
  ApplyTestDesign(Survival(LogRank, 2, {0, 0, 2}, true));
  // The incidence design has one more position, the interval length, between the study time and
  // gamma.
  TypeTestValues({0.05, 0, incidence(0.3), incidence(0.2), incidence(0.1), incidence(0.05), 3, 5,
                  length, 0.5, 120, 1});
  EXPECT_NEAR(SolveShown(1), byHazard, 1e-5);

  ApplyTestDesign(Survival(LifeTable, 2, {0, 2}));
  TypeTestValues({0.05, 0, 0.3, 0.2, 3, 5, length, 120, 1});
  const Double lifeTable = SolveShown(1);
  ApplyTestDesign(Survival(LifeTable, 2, {0, 2}, true));
  TypeTestValues({0.05, 0, incidence(0.3), incidence(0.2), 3, 5, length, 120, 1});
  EXPECT_NEAR(SolveShown(1), lifeTable, 1e-5);
}

TEST_F(SurvivalDesignTest, CheckMessages) {
  struct Case {
    std::string name;
    TestDesign design;
    std::vector<Double> values;
    std::string message;
  };
  // Each case must yield exactly one message and NoValue. The bounds in the messages come from the
  // typed values. For example, 5 / 0.001 = 5000 intervals is the most allowed, and 0.0001 would
  // need 50000. The loss-2 difference must not fall below -0.1, the negative of loss 1.
  const std::vector<Case> cases = {
      {"log rank: recruiting after the analysis",
       Survival(LogRank, 2, {0, 2, 2}),
       {0.05, 0, 0.3, 0.2, 0, 1, 6, 5, 0, 100, 1},
       "Recruiting Time has to be less than or equal to 5."},
      {"log rank: negative loss 2",
       Survival(LogRank, 2, {0, 1, 2}),
       {0.05, 0, 0.3, 0.2, 0.1, -0.2, 3, 5, 0, 100, 1},
       "Loss Rate 2 - Loss Rate 1 has to be greater than or equal to -0.1"},
      {"life table: more than 5000 intervals",
       Survival(LifeTable, 2, {0, 2}),
       {0.05, 0, 0.3, 0.2, 3, 5, 0.0001, 100, 1},
       "Time Interval Length has to be greater than or equal to 0.001"},
      {"life table: incidence 2 above 1",
       Survival(LifeTable, 2, {1, 2}, true),
       {0.05, 0, 0.6, 0.5, 3, 5, 1, 100, 1},
       "H1: Incidence 2 - Incidence 1 has to be less than or equal to 0.39999"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The messages are cleared per case, so the size check counts only this case's message.
    platform.messages.clear();
    ApplyTestDesign(c.design);
    TypeTestValues(c.values);
    EXPECT_EQ(SolveShown(1), NoValue);
    // ASSERT stops the case before messages[0] is read from an empty vector.
    ASSERT_EQ(platform.messages.size(), 1u);
    EXPECT_EQ(platform.messages[0].text, c.message);
  }
}
