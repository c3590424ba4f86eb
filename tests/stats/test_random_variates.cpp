// Normal deviates: the buffer convention, reproducible seeding, the Box-Muller formula itself,
// and the moments and tail frequencies of a few million seeded deviates. Poisson counts: their
// moments and probabilities from small to very large means.
#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <cmath>
#include <vector>

#include "state/DIMGLOB.h"
#include "stats/RANDDIST.h"
#include "support/RecordingPlatform.h"

namespace {

// XValues is used 1-based: a vector of size d + 1 holds d deviates.
void DrawDeviates(std::size_t d) {
  G.XValues.assign(d + 1, 0.0f);
  NormalRandom();
}

// A seed whose first uniform number is exactly 0 (found by search over seeds).
constexpr std::uint64_t SeedWithZeroFirstUniform = 36717507;

}  // namespace

TEST(RandomVariates, FillsElementsOneToTheUpperBoundAndLeavesElementZero) {
  SeedRandom(1);
  G.XValues.assign(6, 123.0f);
  NormalRandom();
  EXPECT_EQ(G.XValues[0], 123.0f);
  for (std::size_t i = 1; i < G.XValues.size(); ++i) EXPECT_NE(G.XValues[i], 123.0f) << i;

  G.XValues.assign(2, 123.0f);  // a buffer of one element receives one deviate
  NormalRandom();
  EXPECT_EQ(G.XValues[0], 123.0f);
  EXPECT_NE(G.XValues[1], 123.0f);

  G.XValues.assign(1, 123.0f);
  NormalRandom();
  EXPECT_EQ(G.XValues[0], 123.0f);
  G.XValues.clear();
  NormalRandom();
  EXPECT_TRUE(G.XValues.empty());
}

TEST(RandomVariates, SameSeedSameSequence) {
  SeedRandom(42);
  DrawDeviates(1000);
  const std::vector<Single> first = G.XValues;
  SeedRandom(42);
  DrawDeviates(1000);
  EXPECT_EQ(G.XValues, first);
  SeedRandom(43);
  DrawDeviates(1000);
  EXPECT_NE(G.XValues, first);
}

TEST(RandomVariates, TimerSeedingDependsOnTheTimer) {
  RecordingPlatform platform;
  platform.timer = 45296.125;
  SeedRandomFromTimer();
  const Single a = UniformRandom();
  SeedRandomFromTimer();
  EXPECT_EQ(UniformRandom(), a);
  platform.timer = 45296.126;
  SeedRandomFromTimer();
  EXPECT_NE(UniformRandom(), a);
}

TEST(RandomVariates, UniformsAreMultiplesOfTwoToTheMinus24InTheUnitInterval) {
  SeedRandom(7);
  double sum = 0;
  const int n = 200000;
  for (int i = 0; i < n; ++i) {
    const Single u = UniformRandom();
    ASSERT_GE(u, 0.0f);
    ASSERT_LT(u, 1.0f);
    ASSERT_EQ(std::ldexp(static_cast<double>(u), 24),
              std::floor(std::ldexp(static_cast<double>(u), 24)));
    sum += u;
  }
  EXPECT_NEAR(sum / n, 0.5, 4 * std::sqrt(1.0 / 12 / n));
}

// Each deviate is sqrt(-2 ln(u1 + 1e-10)) cos(u2 6.283185308) from two consecutive uniforms.
TEST(RandomVariates, DeviatesFollowTheCosineMemberOfBoxMuller) {
  const std::size_t d = 100000;
  SeedRandom(2024);
  std::vector<double> expected(d + 1);
  for (std::size_t i = 1; i <= d; ++i) {
    const double a = std::log(static_cast<double>(UniformRandom()) + 1e-10);
    const Single u2 = UniformRandom();
    expected[i] = std::sqrt(-2 * a) * std::cos(u2 * 6.283185308);
  }
  SeedRandom(2024);
  DrawDeviates(d);
  for (std::size_t i = 1; i <= d; ++i) {
    const Single want = static_cast<Single>(expected[i]);
    ASSERT_LE(std::fabs(G.XValues[i] - want), std::fabs(std::nextafter(want, 2 * want + 1) - want))
        << "deviate " << i;
  }
}

TEST(RandomVariates, ZeroUniformGivesTheLargestFiniteMagnitude) {
  SeedRandom(SeedWithZeroFirstUniform);
  EXPECT_EQ(UniformRandom(), 0.0f);
  const Single u2 = UniformRandom();
  SeedRandom(SeedWithZeroFirstUniform);
  DrawDeviates(1);
  const double radius = std::sqrt(-2 * std::log(1e-10));
  EXPECT_NEAR(radius, 6.786, 1e-3);
  EXPECT_TRUE(std::isfinite(G.XValues[1]));
  EXPECT_NEAR(G.XValues[1], radius * std::cos(u2 * 6.283185308), 1e-5);
}

// Four million deviates: every statistic within five standard errors of its expectation.
TEST(RandomVariates, MomentsAndTailFrequenciesOfSeededDeviates) {
  const std::size_t n = 4000000;
  SeedRandom(20240611);
  DrawDeviates(n);
  double sum = 0, sumSq = 0, maxMagnitude = 0;
  const double limits[] = {1.0, 1.959964, 3.0, 4.0};
  long upper[4] = {}, lower[4] = {};
  for (std::size_t i = 1; i <= n; ++i) {
    const double x = G.XValues[i];
    sum += x;
    sumSq += x * x;
    maxMagnitude = std::max(maxMagnitude, std::fabs(x));
    for (int j = 0; j < 4; ++j) {
      upper[j] += x > limits[j];
      lower[j] += x < -limits[j];
    }
  }
  const double mean = sum / n;
  const double variance = sumSq / n - mean * mean;
  EXPECT_NEAR(mean, 0, 5 / std::sqrt(n));
  EXPECT_NEAR(variance, 1, 5 * std::sqrt(2.0 / n));
  EXPECT_LE(maxMagnitude, 6.786);
  const boost::math::normal stdNormal;
  for (int j = 0; j < 4; ++j) {
    const double tail = boost::math::cdf(boost::math::complement(stdNormal, limits[j]));
    const double tolerance = 5 * std::sqrt(tail * (1 - tail) / n);
    EXPECT_NEAR(static_cast<double>(upper[j]) / n, tail, tolerance) << "above " << limits[j];
    EXPECT_NEAR(static_cast<double>(lower[j]) / n, tail, tolerance) << "below -" << limits[j];
  }
}

// Poisson counts on both sides of the switch from inversion to transformed rejection, and far
// beyond: whole numbers whose mean and variance are within five standard errors of the mean
// (the variance's standard error is sqrt((2 m^2 + m) / n)).
TEST(RandomVariates, PoissonCountsHaveTheMeanAsMeanAndVariance) {
  const int n = 200000;
  for (double m : {0.02, 3.5, 29.9, 30.0, 75.0, 2500.0, 1e9, 1e15}) {
    SCOPED_TRACE(m);
    SeedRandom(20261217);
    double sum = 0, sumSq = 0;
    for (int i = 0; i < n; ++i) {
      const double x = PoissonRandom(m) - m;  // centred: no digits lost at a large mean
      ASSERT_EQ(x + m, std::floor(x + m));
      ASSERT_GE(x + m, 0);
      sum += x;
      sumSq += x * x;
    }
    const double mean = sum / n;
    EXPECT_NEAR(mean, 0, 5 * std::sqrt(m / n));
    EXPECT_NEAR(sumSq / n - mean * mean, m, 5 * std::sqrt((2 * m * m + m) / n));
  }
}

// The frequencies of single counts follow the Poisson probabilities (within five standard
// errors), which the moments alone would not show for a wrong hat or squeeze of the rejection.
TEST(RandomVariates, PoissonCountsFollowTheProbabilities) {
  const int n = 400000;
  for (double m : {4.0, 30.0, 400.0}) {
    SCOPED_TRACE(m);
    SeedRandom(77);
    std::vector<long> frequency(std::size_t(3 * m + 40), 0);
    for (int i = 0; i < n; ++i) {
      const double x = PoissonRandom(m);
      if (x < double(frequency.size())) ++frequency[std::size_t(x)];
    }
    const boost::math::poisson_distribution<double> poisson(m);
    for (std::size_t k = 0; k < frequency.size(); ++k) {
      const double p = boost::math::pdf(poisson, double(k));
      ASSERT_NEAR(double(frequency[k]) / n, p, 5 * std::sqrt(p * (1 - p) / n) + 1e-6) << k;
    }
  }
}

TEST(RandomVariates, PoissonOfNoMeanIsZero) {
  for (double m : {0.0, -3.0, std::nan("")}) EXPECT_EQ(PoissonRandom(m), 0) << m;
}
