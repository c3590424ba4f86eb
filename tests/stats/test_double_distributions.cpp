// The double-precision routines of the exact methods against Boost.Math over argument grids
// (worst error and its arguments printed on failure), against published R values, and at the
// edges of their domains.
#include <gtest/gtest.h>

#include <boost/math/distributions/binomial.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/hypergeometric.hpp>
#include <boost/math/distributions/non_central_f.hpp>
#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/poisson.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <limits>
#include <vector>

#include "WorstError.h"
#include "stats/PROBDIST2.h"

namespace {

using boost::math::complement;
const double NaN = std::numeric_limits<double>::quiet_NaN();
const double Inf = std::numeric_limits<double>::infinity();

// Relative error of the smaller of a probability and its complement, the part a tail routine must
// get right; absolute below 1e-280, where both are just "zero".
void AddTail(WorstError& w, double got, double expected, std::initializer_list<double> args) {
  if (expected < 1e-280) return w.AddAbsolute(got, expected, args);
  w.AddRelative(got, expected, args);
}

}  // namespace

// --- Special functions ------------------------------------------------------------------------

TEST(DoubleDistributions, LogGammaAgainstBoost) {
  WorstError w;
  for (double x :
       {1e-8, 1e-3, 0.1, 0.5, 0.9, 1.0, 1.5, 2.0, 2.5, 3.7, 10.0, 33.3, 171.5, 1e3, 99999.5, 1e7})
    w.Add(std::fabs(LogGammaD(x) - boost::math::lgamma(x)) /
              std::max(1.0, std::fabs(boost::math::lgamma(x))),
          {x});
  EXPECT_LT(w.error, 2e-15) << w;
}

TEST(DoubleDistributions, IncompleteBetaAgainstBoost) {
  const std::vector<double> shapes = {0.05, 0.5, 1, 2.5, 10, 75, 1000, 50000};
  WorstError lower, upper;
  for (double a : shapes)
    for (double b : shapes)
      for (double x : {1e-6, 0.01, 0.2, 0.5, 0.8, 0.99, 1 - 1e-6}) {
        const double got = IncompleteBetaD(x, a, b);
        AddTail(lower, got, boost::math::ibeta(a, b, x), {x, a, b});
        // The upper tail through the mirror identity 1 - I_x(a, b) = I_{1-x}(b, a).
        AddTail(upper, IncompleteBetaD(1 - x, b, a), boost::math::ibetac(a, b, x), {x, a, b});
      }
  // The worst case is a tail of about 1e-200 with shapes 50000 and 0.05.
  EXPECT_LT(lower.error, 1e-10) << lower;
  EXPECT_LT(upper.error, 1e-10) << upper;
}

TEST(DoubleDistributions, IncompleteGammaAgainstBoost) {
  WorstError p, q;
  for (double a : {0.01, 0.5, 1.0, 3.0, 20.0, 150.0, 1e4, 1e6, 9.9e6})
    for (double r : {1e-3, 0.3, 0.9, 0.99, 1.0, 1.01, 1.1, 2.0, 5.0}) {
      const double x = a * r;
      AddTail(p, IncompleteGammaP(a, x), boost::math::gamma_p(a, x), {a, x});
      AddTail(q, IncompleteGammaQ(a, x), boost::math::gamma_q(a, x), {a, x});
    }
  EXPECT_LT(p.error, 1e-11) << p;
  EXPECT_LT(q.error, 1e-11) << q;
}

TEST(DoubleDistributions, GaussLegendre16IsExactForPolynomialsUpToDegree31) {
  WorstError w;
  for (int degree = 0; degree <= 31; ++degree) {
    const double got =
        GaussLegendre16::Integrate([&](double x) { return std::pow(x, degree); }, 0, 1);
    w.AddAbsolute(got, 1.0 / (degree + 1), {double(degree)});
  }
  EXPECT_LT(w.error, 1e-15) << w;
  EXPECT_GT(std::fabs(GaussLegendre16::Integrate([](double x) { return std::pow(x, 32); }, 0, 1) -
                      1.0 / 33),
            1e-20);
}

// --- Continuous distributions -----------------------------------------------------------------

TEST(DoubleDistributions, NormalCdfAgainstBoost) {
  WorstError w;
  for (double z = -37.5; z <= 8.25; z += 0.25)
    AddTail(w, NormalCdfD(z), boost::math::cdf(boost::math::normal(), z), {z});
  EXPECT_LT(w.error, 1e-14) << w;
}

TEST(DoubleDistributions, StudentTAgainstBoost) {
  WorstError cdf, quantile;
  for (double f : {0.3, 1.0, 2.0, 5.5, 18.0, 30.0, 1e3, 1e6}) {
    const boost::math::students_t dist(f);
    for (double t : {-1e4, -40.0, -3.0, -1.96, -0.5, -1e-6, 0.2, 1.0, 2.5, 12.0, 1e3})
      AddTail(cdf, StudentTCdfD(t, f), boost::math::cdf(dist, t), {t, f});
    // Relative error, absolute within 1e-3 of 0, where p is within rounding of 1/2.
    for (double p : {1e-10, 1e-4, 0.025, 0.3, 0.5 + 1e-9, 0.8, 0.975, 1 - 1e-6}) {
      const double expected = boost::math::quantile(dist, p);
      quantile.Add(
          std::fabs(StudentTQuantileD(p, f) - expected) / std::max(1e-3, std::fabs(expected)),
          {p, f});
    }
  }
  // The worst cases are at f = 10^6, where I_x(f/2, 1/2) with x within 4e-6 of 1 is sensitive to
  // the last bit of x.
  EXPECT_LT(cdf.error, 1e-10) << cdf;
  EXPECT_LT(quantile.error, 1e-11) << quantile;
}

TEST(DoubleDistributions, CentralFAgainstBoost) {
  WorstError cdf, quantile;
  for (double f1 : {0.5, 1.0, 3.0, 7.5, 40.0, 2000.0})
    for (double f2 : {1.0, 2.0, 10.5, 57.0, 500.0, 1e5}) {
      const boost::math::fisher_f dist(f1, f2);
      for (double x : {1e-4, 0.1, 0.7, 1.0, 2.5, 10.0, 300.0})
        AddTail(cdf, FCdfD(x, f1, f2), boost::math::cdf(dist, x), {x, f1, f2});
      for (double p : {1e-6, 0.05, 0.5, 0.9, 0.95, 0.999})
        quantile.AddRelative(FQuantileD(p, f1, f2), boost::math::quantile(dist, p), {p, f1, f2});
    }
  EXPECT_LT(cdf.error, 1e-11) << cdf;
  EXPECT_LT(quantile.error, 1e-11) << quantile;
}

TEST(DoubleDistributions, NoncentralFAgainstBoost) {
  WorstError w;
  for (double f1 : {1.0, 3.0, 7.5, 20.0})
    for (double f2 : {2.0, 10.5, 57.0, 500.0})
      for (double lambda : {0.1, 5.4, 40.0, 300.0, 5000.0}) {
        const boost::math::non_central_f dist(f1, f2, lambda);
        for (double x : {0.2, 1.0, 3.0, 10.0, 50.0, 400.0})
          w.AddAbsolute(NoncentralFCdf(x, f1, f2, lambda), boost::math::cdf(dist, x),
                        {x, f1, f2, lambda});
      }
  EXPECT_LT(w.error, 1e-11) << w;
}

// Large non-centralities near the mean, where the 20000 terms around the mode stop covering the
// Poisson weights (lambda above about 2e6) and the unsummed sides take their last terms' values.
TEST(DoubleDistributions, NoncentralFWithLargeNoncentralityAgainstBoost) {
  WorstError w;
  for (double lambda : {1e5, 4e6, 1e7})
    for (double f2 : {2.0, 1000.0}) {
      const double f1 = 3, mean = (f1 + lambda) / f1 * (f2 > 2 ? f2 / (f2 - 2) : 0.3);
      const boost::math::non_central_f dist(f1, f2, lambda);
      for (double r : {0.99, 1.0, 1.01})
        w.AddAbsolute(NoncentralFCdf(r * mean, f1, f2, lambda), boost::math::cdf(dist, r * mean),
                      {r * mean, f1, f2, lambda});
    }
  EXPECT_LT(w.error, 1e-9) << w;
}

TEST(DoubleDistributions, GammaQuantileAgainstBoost) {
  WorstError w;
  for (double a : {0.01, 0.5, 1.0, 3.0, 39.0, 40.0, 500.0, 1e5})
    for (double p : {1e-12, 1e-4, 0.05, 0.5, 0.8, 0.975, 1 - 1e-9})
      AddTail(w, GammaQuantile(p, a), boost::math::gamma_p_inv(a, p), {p, a});
  EXPECT_LT(w.error, 1e-12) << w;
}

// --- Discrete tails ---------------------------------------------------------------------------

TEST(DoubleDistributions, BinomialTailsAgainstBoost) {
  WorstError upper, lower;
  for (int n : {1, 10, 55, 1000, 10000, 99999})
    for (double p : {1e-4, 0.05, 0.35, 0.5, 0.9}) {
      const boost::math::binomial dist(n, p);
      const double mean = n * p, sd = std::sqrt(n * p * (1 - p));
      for (double z : {-8.0, -3.0, -1.0, 0.0, 1.0, 2.0, 6.0}) {
        const int k = static_cast<int>(std::clamp(std::round(mean + z * sd), 0.0, double(n)));
        AddTail(lower, BinomialLower(k, n, p), boost::math::cdf(dist, k),
                {double(k), double(n), p});
        if (k > 0)
          AddTail(upper, BinomialUpper(k, n, p), boost::math::cdf(complement(dist, k - 1)),
                  {double(k), double(n), p});
      }
    }
  EXPECT_LT(upper.error, 1e-11) << upper;
  EXPECT_LT(lower.error, 1e-11) << lower;
}

TEST(DoubleDistributions, PoissonTailsAgainstBoost) {
  WorstError upper, lower;
  for (double m : {1e-3, 0.5, 4.0, 30.0, 1000.0, 1e5, 9.9e6}) {
    const boost::math::poisson dist(m);
    for (double z : {-8.0, -3.0, -1.0, 0.0, 1.0, 2.0, 6.0, 20.0}) {
      const int k = static_cast<int>(std::max(0.0, std::round(m + z * std::sqrt(m))));
      AddTail(lower, PoissonLower(k, m), boost::math::cdf(dist, k), {double(k), m});
      if (k > 0)
        AddTail(upper, PoissonUpper(k, m), boost::math::cdf(complement(dist, k - 1)),
                {double(k), m});
    }
  }
  EXPECT_LT(upper.error, 1e-11) << upper;
  EXPECT_LT(lower.error, 1e-11) << lower;
}

TEST(DoubleDistributions, HypergeometricTailsAgainstBoost) {
  struct Urn {
    int N, M, n;
  };
  WorstError upper, lower;
  for (Urn u : std::vector<Urn>{{10, 4, 6},
                                {400, 120, 57},
                                {200, 20, 80},
                                {5000, 2500, 4990},
                                {5000, 7, 300},
                                {99999, 30000, 10000},
                                {99999, 99000, 50000}}) {
    const boost::math::hypergeometric_distribution<double> dist(u.M, u.n, u.N);
    const int lo = std::max(0, u.n - (u.N - u.M)), hi = std::min(u.n, u.M);
    const double mean = double(u.n) * u.M / u.N;
    const double sd = std::sqrt(mean * (1 - double(u.M) / u.N) * (u.N - u.n) / (u.N - 1.0));
    for (double z : {-8.0, -3.0, -1.0, 0.0, 1.0, 2.0, 6.0}) {
      const int k = static_cast<int>(std::clamp(std::round(mean + z * sd), double(lo), double(hi)));
      AddTail(lower, HyperLower(k, u.N, u.M, u.n), boost::math::cdf(dist, k),
              {double(k), double(u.N), double(u.M), double(u.n)});
      if (k > lo)
        AddTail(upper, HyperUpper(k, u.N, u.M, u.n), boost::math::cdf(complement(dist, k - 1)),
                {double(k), double(u.N), double(u.M), double(u.n)});
    }
  }
  EXPECT_LT(upper.error, 1e-11) << upper;
  EXPECT_LT(lower.error, 1e-11) << lower;
}

// Each critical count meets its definition with the Boost tails: the right one is the first count
// whose upper tail is at most a, the left one the last count whose lower tail is.
TEST(DoubleDistributions, CriticalCountsMeetTheirDefinition) {
  int failures = 0;
  for (double a : {1e-6, 0.005, 0.025, 0.05, 0.2}) {
    for (int n : {1, 12, 55, 400, 10000})
      for (double p : {0.01, 0.2, 0.5, 0.93}) {
        const boost::math::binomial dist(n, p);
        auto up = [&](int k) {
          return k <= 0 ? 1.0 : k > n ? 0.0 : boost::math::cdf(complement(dist, k - 1));
        };
        auto low = [&](int k) { return k < 0 ? 0.0 : k >= n ? 1.0 : boost::math::cdf(dist, k); };
        const int right = BinomialCriticalRight(n, p, a), left = BinomialCriticalLeft(n, p, a);
        const bool ok = up(right) <= a && up(right - 1) > a && low(left) <= a && low(left + 1) > a;
        if (!ok)
          ADD_FAILURE() << "binomial n " << n << " p " << p << " a " << a << ": " << left << ", "
                        << right;
        failures += !ok;
      }
    for (double m : {0.05, 1.0, 37.92, 2500.0, 1e6}) {
      const boost::math::poisson dist(m);
      auto up = [&](int k) { return k <= 0 ? 1.0 : boost::math::cdf(complement(dist, k - 1)); };
      auto low = [&](int k) { return k < 0 ? 0.0 : boost::math::cdf(dist, k); };
      const int right = PoissonCriticalRight(m, a), left = PoissonCriticalLeft(m, a);
      const bool ok = up(right) <= a && up(right - 1) > a && low(left) <= a && low(left + 1) > a;
      if (!ok) ADD_FAILURE() << "Poisson m " << m << " a " << a << ": " << left << ", " << right;
      failures += !ok;
    }
    for (int n : {3, 57, 150, 399}) {
      const int N = 400, M = 120;
      const boost::math::hypergeometric_distribution<double> dist(M, n, N);
      const int lo = std::max(0, n - (N - M)), hi = std::min(n, M);
      auto up = [&](int k) {
        return k <= lo ? 1.0 : k > hi ? 0.0 : boost::math::cdf(complement(dist, k - 1));
      };
      auto low = [&](int k) { return k < lo ? 0.0 : k >= hi ? 1.0 : boost::math::cdf(dist, k); };
      const int right = HyperCriticalRight(N, M, n, a), left = HyperCriticalLeft(N, M, n, a);
      const bool ok = up(right) <= a && up(right - 1) > a && low(left) <= a && low(left + 1) > a;
      if (!ok)
        ADD_FAILURE() << "hypergeometric n " << n << " a " << a << ": " << left << ", " << right;
      failures += !ok;
    }
  }
  EXPECT_EQ(failures, 0);
}

// --- Published R values -------------------------------------------------------------------------

namespace {

// Exact power of the one-sided right binomial test at level a.
double BinomialPowerRight(int n, double p0, double p1, double a) {
  return BinomialUpper(BinomialCriticalRight(n, p0, a), n, p1);
}

double BinomialPowerTwoSided(int n, double p0, double p1, double alpha) {
  return BinomialUpper(BinomialCriticalRight(n, p0, alpha / 2), n, p1) +
         BinomialLower(BinomialCriticalLeft(n, p0, alpha / 2), n, p1);
}

}  // namespace

TEST(DoubleDistributions, ExactPowersMatchR) {
  struct Case {
    const char* name;
    double power, expected;
  };
  const Case cases[] = {
      // one-sample binomial, H0 .2, H1 .35, right, alpha .05: n = 55 and 56
      {"binomial 55", BinomialPowerRight(55, 0.2, 0.35, 0.05), 0.7797},
      {"binomial 56", BinomialPowerRight(56, 0.2, 0.35, 0.05), 0.8064},
      // sign test, P(X > 0) .7, two-sided alpha .05: n = 48 and 49
      {"sign 48", BinomialPowerTwoSided(48, 0.5, 0.7, 0.05), 0.7495},
      {"sign 49", BinomialPowerTwoSided(49, 0.5, 0.7, 0.05), 0.8100},
      // hypergeometric, N 400, H0 .3 (M 120), H1 .45 (M 180), right alpha .05: n = 56 and 57
      {"hyper 56", HyperUpper(HyperCriticalRight(400, 120, 56, 0.05), 400, 180, 56), 0.7824},
      {"hyper 57", HyperUpper(HyperCriticalRight(400, 120, 57, 0.05), 400, 180, 57), 0.8172},
      // hypergeometric, N 200, M0 20, M1 40, n 80, right alpha .05
      {"hyper H5", HyperUpper(HyperCriticalRight(200, 20, 80, 0.05), 200, 40, 80), 0.9495},
      // Poisson means 1 and 1.5 per unit, right alpha .05: n = 30 and 31
      {"Poisson 30", PoissonUpper(PoissonCriticalRight(30, 0.05), 45), 0.7916},
      {"Poisson 31", PoissonUpper(PoissonCriticalRight(31, 0.05), 46.5), 0.8092},
      // qgamma(.8, 40) / .45 and the piece (qgamma(.05, 39), qgamma(.05, 40)] / .3
      {"qgamma", GammaQuantile(0.8, 40) / 0.45, 100.5},
      {"piece from", GammaQuantile(0.05, 39) / 0.3, 97.76},
      {"piece to", GammaQuantile(0.05, 40) / 0.3, 100.7},
      // one-way ANOVA powers: k 3, n 20 each, f .3; k 5, n 30 each, least favourable D .8
      {"anova k3", 1 - NoncentralFCdf(FQuantileD(0.95, 2, 57), 2, 57, 60 * 0.09), 0.5140},
      {"anova k5", 1 - NoncentralFCdf(FQuantileD(0.95, 4, 145), 4, 145, 0.64 * 900 / 60), 0.6795},
  };
  for (const Case& c : cases) {
    const double digits = std::pow(10.0, std::floor(std::log10(std::fabs(c.expected))) - 3);
    EXPECT_NEAR(c.power, c.expected, digits / 2) << c.name;
  }
  // Critical counts of the two-sided binomial test, n 50, H0 .5: at most 17 or at least 33.
  EXPECT_EQ(BinomialCriticalLeft(50, 0.5, 0.025), 17);
  EXPECT_EQ(BinomialCriticalRight(50, 0.5, 0.025), 33);
  // Two-sided Poisson test at mean .3 * 126.4: at least 51 or at most 25.
  EXPECT_EQ(PoissonCriticalRight(0.3 * 126.4, 0.025), 51);
  EXPECT_EQ(PoissonCriticalLeft(0.3 * 126.4, 0.025), 25);
}

// The exact TOST power of a 2x2 cross-over (Owen 1965) as one integral over the chi density,
// built from the t quantile, Phi, the chi density and the 16-point rule: N 20, limits .8/1.25,
// ratio .95, CV .2 gives the tabulated 0.834680.
TEST(DoubleDistributions, TostIntegralReproducesTheTabulatedPower) {
  const double n = 20, f = n - 2, sigma = std::sqrt(std::log(1 + 0.2 * 0.2));
  const double se = sigma * std::sqrt(2 / n), t = StudentTQuantileD(0.95, f);
  const double u = std::log(1.25 / 0.95) / se, v = std::log(0.8 / 0.95) / se;
  const double xMax = std::sqrt(f) * (u - v) / (2 * t), mode = std::sqrt(f - 1);
  const double from = std::max(0.0, mode - 12), to = std::min(xMax, mode + 12);
  auto integrand = [&](double x) {
    return (NormalCdfD(u - t * x / std::sqrt(f)) - NormalCdfD(v + t * x / std::sqrt(f))) *
           ChiDensity(x, f);
  };
  double power = 0;
  const int panels = static_cast<int>(std::ceil(to - from));
  for (int i = 0; i < panels; ++i)
    power += GaussLegendre16::Integrate(integrand, from + i * (to - from) / panels,
                                        from + (i + 1) * (to - from) / panels);
  EXPECT_NEAR(power, 0.834680, 5e-7);
}

// --- Domains and extremes -----------------------------------------------------------------------

TEST(DoubleDistributions, OutsideTheDomainGivesNaN) {
  const double values[] = {LogGammaD(0),
                           LogGammaD(-1),
                           LogGammaD(NaN),
                           IncompleteBetaD(0.5, 0, 1),
                           IncompleteBetaD(0.5, 1, -1),
                           IncompleteBetaD(NaN, 1, 1),
                           IncompleteGammaP(0, 1),
                           IncompleteGammaQ(-2, 1),
                           IncompleteGammaP(1, NaN),
                           StudentTCdfD(1, 0),
                           StudentTQuantileD(1.2, 5),
                           StudentTQuantileD(0.5, -1),
                           FCdfD(1, 0, 3),
                           FQuantileD(-0.1, 2, 3),
                           NoncentralFCdf(1, 2, 3, -1),
                           NoncentralFCdf(1, 2, 0, 1),
                           BinomialUpper(1, -1, 0.5),
                           BinomialLower(1, 5, 1.5),
                           PoissonUpper(1, -1),
                           PoissonLower(1, NaN),
                           GammaQuantile(0.5, 0),
                           GammaQuantile(2, 1),
                           HyperUpper(1, 10, 11, 5),
                           HyperLower(1, 10, 5, 11),
                           HyperLower(1, 10, -1, 5),
                           ChiDensity(1, 0)};
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_TRUE(std::isnan(values[i])) << "value " << i;
}

TEST(DoubleDistributions, DefinedValuesAtTheBoundaries) {
  EXPECT_EQ(IncompleteBetaD(-0.1, 2, 3), 0);
  EXPECT_EQ(IncompleteBetaD(1.1, 2, 3), 1);
  EXPECT_EQ(IncompleteGammaP(2, 0), 0);
  EXPECT_EQ(IncompleteGammaQ(2, Inf), 0);
  EXPECT_EQ(StudentTQuantileD(0, 4), -Inf);
  EXPECT_EQ(StudentTQuantileD(1, 4), Inf);
  EXPECT_EQ(StudentTQuantileD(0.5, 4), 0);
  EXPECT_EQ(FQuantileD(0, 2, 3), 0);
  EXPECT_EQ(FQuantileD(1, 2, 3), Inf);
  EXPECT_EQ(NoncentralFCdf(0, 2, 3, 4), 0);
  EXPECT_EQ(NoncentralFCdf(Inf, 2, 3, 4), 1);
  EXPECT_DOUBLE_EQ(NoncentralFCdf(2, 2, 3, 0), FCdfD(2, 2, 3));
  // Tails outside the support and at degenerate probabilities.
  EXPECT_EQ(BinomialUpper(0, 10, 0.3), 1);
  EXPECT_EQ(BinomialUpper(11, 10, 0.3), 0);
  EXPECT_EQ(BinomialLower(-1, 10, 0.3), 0);
  EXPECT_EQ(BinomialLower(10, 10, 0.3), 1);
  EXPECT_EQ(BinomialUpper(3, 10, 0), 0);
  EXPECT_EQ(BinomialLower(9, 10, 1), 0);
  EXPECT_EQ(PoissonUpper(1, 0), 0);
  EXPECT_EQ(PoissonLower(0, 0), 1);
  // A census (n = N) and an urn without marked units have a single point.
  EXPECT_EQ(HyperUpper(30, 100, 30, 100), 1);
  EXPECT_EQ(HyperUpper(31, 100, 30, 100), 0);
  EXPECT_EQ(HyperLower(29, 100, 30, 100), 0);
  EXPECT_EQ(HyperLower(0, 100, 0, 40), 1);
  EXPECT_EQ(HyperCriticalRight(100, 30, 100, 0.05), 31);
  EXPECT_EQ(HyperCriticalLeft(100, 30, 100, 0.05), 29);
  EXPECT_EQ(BinomialCriticalLeft(20, 0.5, 1e-9), -1);
  EXPECT_EQ(BinomialCriticalRight(20, 0.5, 1e-9), 21);
  EXPECT_EQ(BinomialCriticalRight(20, 0.5, -1), 21);
  EXPECT_EQ(BinomialCriticalRight(20, 0, 0.05), 1);
  EXPECT_DOUBLE_EQ(ChiDensity(0, 1), std::sqrt(2 / M_PI));
  EXPECT_EQ(ChiDensity(-1, 3), 0);
}

// The largest typable sizes, means and effects give finite probabilities, quickly.
TEST(DoubleDistributions, ExtremeArgumentsStayFinite) {
  const double values[] = {BinomialUpper(50000, 99999, 0.5),
                           BinomialLower(1, 99999, 0.99999),
                           PoissonUpper(9899901, 99 * 99999.0),
                           PoissonLower(1, 99 * 99999.0),
                           NoncentralFCdf(3, 98, 99999 * 99 - 99, 1e12),
                           NoncentralFCdf(1e-6, 1, 1, 1e15),
                           NoncentralFCdf(50, 4, 1, 5e6),
                           FQuantileD(1 - 1e-9, 1, 1),
                           FQuantileD(0.95, 1e6, 1e6),
                           -StudentTQuantileD(1e-12, 0.5),
                           GammaQuantile(0.999999, 1e7),
                           GammaQuantile(1e-9, 1e-3),
                           HyperUpper(5000, 99999, 50000, 99999 - 1),
                           double(HyperCriticalRight(99999, 3, 99990, 0.025)),
                           double(PoissonCriticalRight(99 * 99999.0, 0.025)),
                           ChiDensity(1e6, 1e6)};
  for (std::size_t i = 0; i < std::size(values); ++i) {
    EXPECT_TRUE(std::isfinite(values[i])) << "value " << i;
    EXPECT_GE(values[i], 0) << "value " << i;
  }
}

// --- Tails carried along a growing sample -------------------------------------------------------

namespace {

// Walks n upwards with the right critical count of H0 and the power under H1 carried by steppers,
// as an exact sample-size search does, and compares both tails with the direct routines at every
// step. Returns the first n whose power reaches the target (0 when none up to nMax).
template <class Stepper, class Model, class Direct>
int WalkAndCompare(Model h0, Model h1, int nMax, double a, double target, Direct upper,
                   WorstError& w) {
  const int n0 = 3;
  Stepper null(h0, 0, n0), power(h1, 0, n0);
  int first = 0;
  for (int n = n0;; ++n) {
    while (null.Upper() > a * (1 + 1e-12)) {
      null.RaiseCount();
      power.RaiseCount();
    }
    w.AddAbsolute(null.Upper(), upper(h0, null.Count(), n), {double(n), double(null.Count()), 0});
    w.AddAbsolute(power.Upper(), upper(h1, power.Count(), n),
                  {double(n), double(power.Count()), 1});
    if (!first && power.Upper() >= target) first = n;
    if (n == nMax) break;
    null.AddObservation();
    power.AddObservation();
  }
  return first;
}

double DirectBinomial(BinomialModel m, int k, int n) { return BinomialUpper(k, n, m.p); }
double DirectHyper(HyperModel m, int k, int n) { return HyperUpper(k, m.N, m.M, n); }

}  // namespace

TEST(DoubleDistributions, SteppedBinomialTailsFollowTheDirectOnes) {
  WorstError w;
  // H0 .2, H1 .35, right, alpha .05: the first n with power .8 is 56 (R: 0.7797 at 55, 0.8064 at
  // 56).
  EXPECT_EQ(WalkAndCompare<BinomialUpperStepper>(BinomialModel{0.2}, BinomialModel{0.35}, 10000,
                                                 0.05, 0.8, DirectBinomial, w),
            56);
  WalkAndCompare<BinomialUpperStepper>(BinomialModel{0.003}, BinomialModel{0.9999}, 3000, 0.025, 2,
                                       DirectBinomial, w);
  EXPECT_LT(w.error, 1e-13) << w << " (n, k, hypothesis)";
}

TEST(DoubleDistributions, SteppedHypergeometricTailsFollowTheDirectOnes) {
  WorstError w;
  // N 400, H0 .3, H1 .45, right, alpha .05: first n with power .8 is 57 (R: 0.7824 at 56, 0.8172 at
  // 57), walked on to the census n = N.
  EXPECT_EQ(WalkAndCompare<HyperUpperStepper>(HyperModel{400, 120}, HyperModel{400, 180}, 400, 0.05,
                                              0.8, DirectHyper, w),
            57);
  WalkAndCompare<HyperUpperStepper>(HyperModel{50000, 10000}, HyperModel{50000, 10600}, 10000,
                                    0.025, 2, DirectHyper, w);
  EXPECT_LT(w.error, 1e-13) << w << " (n, k, hypothesis)";
}

TEST(DoubleDistributions, SteppersRefuseInvalidModels) {
  BinomialUpperStepper binomial(BinomialModel{1.5}, 2, 10);
  HyperUpperStepper beyondCensus(HyperModel{20, 5}, 1, 20);
  EXPECT_TRUE(std::isnan(binomial.Upper()));
  EXPECT_DOUBLE_EQ(beyondCensus.Upper(), 1);
  beyondCensus.AddObservation();
  EXPECT_TRUE(std::isnan(beyondCensus.Upper()));
}
