// Bioequivalence: exact power of the two one-sided t tests in a 2x2 cross-over.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "DistributionDesignFixture.h"
#include "procedures/kit/Family.h"
#include "procedures/transformed/BIOEQUIVALENCE.h"
#include "stats/PROBDIST2.h"
#include "stats/RANDDIST.h"
#include "support/SimulatedTrials.h"

namespace {

using Bioequivalence = DistributionDesignTest;

TestDesign BeDesign(Integer ratioChoice, Integer spreadChoice) {
  TestDesign d;
  d.testIndex = TestBioequivalence;
  d.tails = 3;
  d.choices = {ratioChoice, spreadChoice};
  return d;
}

TEST_F(Bioequivalence, ParameterLists) {
  ApplyTestDesign(BeDesign(1, 1));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 97, 98, 96, 156, 85}));
  ApplyTestDesign(BeDesign(0, 0));
  EXPECT_EQ(ListedEntries(), (std::vector<Integer>{0, 1, 97, 98, 94, 95, 155, 85}));
}

TEST_F(Bioequivalence, ReferenceCases) {
  ExpectReferenceCases({
      // The power is symmetric in ln(ratio) about ln sqrt(L R) = 0: a ratio comes back as itself
      // or its reciprocal.
      {"BE1", BeDesign(1, 1), {0.05, 0.8, 0.8, 1.25, 0.95, 0.2, 0}, 6, 18.37, {4}},
      {"BE2", BeDesign(1, 0), {0.05, 0, 0.8, 1.25, 1.05, 0.25, 24}, 1, 0.7341},
      {"BE6", BeDesign(1, 1), {0.05, 0, 0.8, 1.25, 1, 0.4, 60}, 1, 0.8638, {4}},
      {"BE7", BeDesign(1, 0), {0.05, 0, 0.9, 1.11, 1, 0.1, 12}, 1, 0.5472, {4}},
      {"BE1 medians", BeDesign(0, 1), {0.05, 0.8, 0.8, 1.25, 1, 0.95, 0.2, 0}, 7, 18.37, {4, 5}},
  });
}

// The tabulated power of the smallest balanced design of BE1 (Diletti et al.).
TEST_F(Bioequivalence, TabulatedPowers) {
  const Double sigma = LogSdOfCv(0.2);
  EXPECT_NEAR(TostPower({0.05, 0.8, 1.25, 0.95, sigma, 20}), 0.834680, 5e-7);
  EXPECT_NEAR(TostPower({0.05, 0.8, 1.25, 0.95, sigma, 18}), 0.7912, 5e-5);
}

// The largest power (ratio 1) is below the requirement: no ratio solves the design.
TEST_F(Bioequivalence, UnreachablePowerShowsNoValue) {
  ApplyTestDesign(BeDesign(1, 1));
  TypeTestValues({0.05, 0.8, 0.8, 1.25, 1, 0.3, 30});
  EXPECT_NEAR(TostPower({0.05, 0.8, 1.25, 1, LogSdOfCv(0.3), 30}), 0.7801, 5e-5);
  EXPECT_EQ(SolveShown(4), NoValue);
}

// Owen's form of the power integrated independently: Simpson's rule on a fine grid with the C
// library's erfc and lgamma.
Double SimpsonTostPower(const TostDesign& d) {
  const Double f = d.n - 2, se = d.sigma * std::sqrt(2 / d.n);
  const Double t = StudentTQuantileD(1 - d.alpha, f);
  const Double u = std::log(d.upper / d.ratio) / se, v = std::log(d.lower / d.ratio) / se;
  const Double xMax = std::sqrt(f) * (u - v) / (2 * t);
  const auto phi = [](Double z) { return 0.5 * std::erfc(-z / std::sqrt(2.0)); };
  const auto chi = [f](Double x) {
    if (x <= 0) return 0.0;
    return std::exp((f - 1) * std::log(x) - x * x / 2 - std::lgamma(f / 2) -
                    (f / 2 - 1) * std::log(2.0));
  };
  const auto g = [&](Double x) {
    return (phi(u - t * x / std::sqrt(f)) - phi(v + t * x / std::sqrt(f))) * chi(x);
  };
  const Double b = std::fmin(xMax, std::sqrt(f) + 40);
  if (b <= 0) return 0;
  const int steps = 200000;
  const Double h = b / steps;
  Double sum = g(0) + g(b);
  for (int i = 1; i < steps; ++i) sum += (i % 2 == 1 ? 4 : 2) * g(i * h);
  return sum * h / 3;
}

TEST_F(Bioequivalence, ExactPowerAgreesWithAnIndependentIntegration) {
  std::mt19937 random(11);
  std::uniform_real_distribution<Double> unit(0, 1);
  const auto between = [&](Double a, Double b) { return a + (b - a) * unit(random); };
  for (int trial = 0; trial < 40; ++trial) {
    const TostDesign d{between(0.01, 0.2), between(0.7, 0.95), between(1.05, 1.4),
                       between(0.85, 1.2), between(0.05, 0.6), std::round(between(4, 200))};
    SCOPED_TRACE("alpha " + std::to_string(d.alpha) + ", ratio " + std::to_string(d.ratio) +
                 ", sigma " + std::to_string(d.sigma) + ", n " + std::to_string(d.n));
    EXPECT_NEAR(TostPower(d), SimpsonTostPower(d), 1e-8);
  }
}

TEST_F(Bioequivalence, BadInputGivesItsMessageOrNoValue) {
  ApplyTestDesign(BeDesign(1, 1));
  TypeTestValues({0.05, 0.8, 1.25, 0.8, 1, 0.2, 0});
  EXPECT_EQ(SolveShown(6), NoValue);
  ASSERT_EQ(platform.messages.size(), 1u);
  // At a level of 0.5 or more both tests never reject; the search stops there.
  platform.messages.clear();
  TypeTestValues({0, 0.99, 0.8, 1.25, 1, 0.2, 4});
  EXPECT_EQ(SolveShown(0), NoValue);
  EXPECT_TRUE(platform.messages.empty());
  EXPECT_EQ(TostPower({0.6, 0.8, 1.25, 1, 0.2, 20}), 0);
}

// Simulated cross-overs of BE1 at N = 20 (in two looks of 9 and 11 subjects, so the second
// look starts in sequence BA): rejection rates near the exact power under H1 and near alpha at
// the left limit, within three standard errors of 4000 trials.
TEST_F(Bioequivalence, SimulatedCrossOverRejectsAtTheExactPower) {
  ApplyTestDesign(BeDesign(1, 1));
  TypeTestValues({0.05, 0.8, 0.8, 1.25, 0.95, 0.2, 20});
  const auto rejectionRate = [](bool h1) {
    return TwoLookRejectionRate(BioequivalenceFamily, h1, 20, 0, 0.05, 4000);
  };
  const double power = 0.834680;
  EXPECT_NEAR(rejectionRate(true), power, 3 * std::sqrt(power * (1 - power) / 4000));
  EXPECT_NEAR(rejectionRate(false), 0.05, 3 * std::sqrt(0.05 * 0.95 / 4000));
}

TEST_F(Bioequivalence, SimulatedTrialWithoutBothSequencesDoesNotReject) {
  ApplyTestDesign(BeDesign(1, 1));
  TypeTestValues({0.05, 0.8, 0.8, 1.25, 0.95, 0.2, 20});
  SimDesign design;
  BioequivalenceFamily.simSetup(design);
  SimWork work;
  BioequivalenceFamily.simGenerate(1, 0, design.h1, design, work);
  EXPECT_EQ(BioequivalenceFamily.simPValue(1, 0, design, work), 1);
  BioequivalenceFamily.simGenerate(1, 0, design.h1, design, work);
  EXPECT_EQ(BioequivalenceFamily.simPValue(2, 0, design, work), 1);  // no degree of freedom
}

}  // namespace
