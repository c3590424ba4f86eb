// Poisson designs: the reference cases, the exact test's first crossings in sample size and
// study time, extreme values and checks.
#include <cmath>

#include "procedures/discrete/DiscreteDesignFixture.h"
#include "procedures/kit/FamilyDispatch.h"
#include "procedures/rates/POISSON.h"

namespace {

constexpr Integer PoissonIndex = 6, Mean = 0, Hazard = 1;
constexpr Integer Continuity = 1, Exact = 7;

DiscreteDesign OneSample(Integer entry, Integer tails, Integer rateChoice = 0,
                         std::vector<Integer> ticked = {}, bool left = false) {
  return {false, PoissonIndex, entry, 0, 1, tails, left, {rateChoice}, ticked};
}
DiscreteDesign TwoSamples(Integer entry, Integer tails, Integer rateChoice,
                          Integer exposureChoice, std::vector<Integer> ticked = {}) {
  return {false, PoissonIndex, entry, 0, 2, tails, false, {rateChoice, exposureChoice}, ticked};
}
DiscreteDesign Estimate(Integer entry, Integer procedure, Integer samples,
                        std::vector<Integer> choices = {}, std::vector<Integer> ticked = {}) {
  return {false, PoissonIndex, entry, procedure, samples, 2, false, choices, ticked};
}

class PoissonTest : public DiscreteDesignTest {};

Double PowerShown() {
  G.CalcPar = 1;
  return FamilyResidual() + G.ParValues[1];
}

}  // namespace

TEST_F(PoissonTest, ParameterLists) {
  struct Case {
    std::string name;
    DiscreteDesign design;
    std::vector<Integer> entries;
    std::string procText;
  };
  const std::vector<Case> cases = {
      {"mean, ratio", OneSample(Mean, 2, 2), {0, 1, 161, 60, 163}, "Mean"},
      {"mean, equivalence", OneSample(Mean, 3), {0, 1, 166, 167, 162, 163}, "Mean"},
      {"means", TwoSamples(Mean, 2, 1, 1), {0, 1, 61, 168, 62, 164, 38}, "Mean2 - Mean1"},
      {"means, equivalence", TwoSamples(Mean, 3, 2, 2), {0, 1, 6, 7, 168, 88, 164, 5},
       "Mean2 - Mean1"},
      {"hazard, difference", OneSample(Hazard, 1, 1), {0, 1, 63, 43, 170}, "Hazard Rate"},
      {"hazard, equivalence", OneSample(Hazard, 3), {0, 1, 75, 76, 81, 170}, "Hazard Rate"},
      {"hazards", TwoSamples(Hazard, 2, 0, 1), {0, 1, 64, 9, 73, 171, 173},
       "Hazard Rate2 - Hazard Rate1"},
      {"hazards, equivalence", TwoSamples(Hazard, 3, 2, 2), {0, 1, 77, 78, 9, 74, 171, 174},
       "Hazard Rate2 - Hazard Rate1"},
      {"mean interval", Estimate(Mean, 2, 1), {22, 100, 175, 163}, "Mean"},
      {"means estimate", Estimate(Mean, 1, 2, {1, 0}), {143, 18, 176, 178, 164, 165},
       "Mean2 - Mean1"},
      {"hazard interval", Estimate(Hazard, 2, 1), {22, 100, 180, 170}, "Hazard Rate"},
      {"hazards interval", Estimate(Hazard, 2, 2, {2, 2}), {22, 100, 181, 184, 171, 174},
       "Hazard Rate2 - Hazard Rate1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyDiscreteDesign(c.design);
    EXPECT_EQ(ListedEntries(), c.entries);
    EXPECT_EQ(G.ProcText, c.procText);
  }
}

TEST_F(PoissonTest, ReferenceCases) {
  ExpectCases({
      {"P1 n", OneSample(Mean, 2), {0.05, 0.8, 1, 1.5, 0}, 4, 35.79},
      {"P2 n, exact", OneSample(Mean, 1, 0, {Exact}), {0.05, 0.8, 1, 1.5, 0}, 4, 31, {0, 2}, {4}},
      {"P4 T, exact", OneSample(Hazard, 1, 2, {Exact}), {0.05, 0.8, 0.3, 1.5, 0}, 4, 100.5,
       {0, 2}, {4}},
      {"P6 n, equivalence", OneSample(Mean, 3), {0.05, 0.8, 0.3, 0.7, 0.5, 0}, 5, 109.8},
      {"P7 n1", TwoSamples(Mean, 2, 2, 2), {0.05, 0.8, 0, 2, 1.25, 0, 1}, 5, 141.3},
      // Rate 1 with the H1 difference at the midpoint of the limits: no side to search on.
      {"P9 time 1, equivalence", TwoSamples(Hazard, 3, 1, 2),
       {0.05, 0.8, -0.3, 0.3, 0.5, 0, 0, 1}, 6, 95.18, {4}},
      {"P10 H1", OneSample(Hazard, 1), {0.05, 0.9, 0.3, 0, 50}, 3, 0.5635},
      {"P12 T, exact", OneSample(Hazard, 2, 0, {Exact}), {0.05, 0.8, 0.3, 0.45, 0}, 4, 126.4,
       {0, 2}, {4}},
      {"P13 T, exact equivalence", OneSample(Hazard, 3, 0, {Exact}),
       {0.05, 0.8, 0.3, 0.7, 0.5, 0}, 5, 111.0, {0, 2, 3}, {5}},
      {"PC1 n", Estimate(Mean, 2, 1), {0.95, 0.5, 2, 0}, 3, 123.0},
      {"PC3 width, cc", Estimate(Hazard, 2, 2, {2, 2}, {Continuity}), {0.95, 0, 0.5, 1.2, 200, 1},
       1, 0.3008},
  });
}
