// Normal and t distributions and the incomplete beta function: handbook edge cases, and error
// envelopes against Boost.Math, which serves here only as an independent high-precision oracle.
#include <gtest/gtest.h>

#include <boost/math/distributions/normal.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <boost/math/special_functions/beta.hpp>
#include <boost/math/special_functions/gamma.hpp>
#include <cmath>
#include <numbers>

#include "WorstError.h"
#include "stats/PROBDIST.h"

namespace {

const boost::math::normal StdNormal;

Single UpperTail(Single z) {
  Single p = -1;
  NormalUpper(1, z, p);
  return p;
}

Single UpperQuantile(Single p) {
  Single z = -1;
  NormalUpper(2, z, p);
  return z;
}

double ExactUpperQuantile(double p) {
  return boost::math::quantile(boost::math::complement(StdNormal, p));
}

}  // namespace

// --- Edge cases -----------------------------------------------------------------------------

TEST(CentralDistributions, NormalCdfCentreSaturationAndKnownPoint) {
  EXPECT_EQ(NormalCdf(0), 0.5f);
  EXPECT_EQ(NormalCdf(10), 1.0f);
  EXPECT_EQ(NormalCdf(-10), 0.0f);
  EXPECT_EQ(NormalCdf(1e30f), 1.0f);
  EXPECT_NEAR(NormalCdf(1.96f), 0.97500, 5e-6);
  EXPECT_NEAR(NormalCdf(-1.96f), 0.02500, 5e-6);
}

TEST(CentralDistributions, NormalQuantileKnownPointsAndClamps) {
  EXPECT_EQ(NormalQuantile(0.5f), 0.0f);
  EXPECT_NEAR(NormalQuantile(0.975f), 1.9604, 1e-4);
  EXPECT_NEAR(NormalQuantile(0.025f), -1.9604, 1e-4);
  EXPECT_EQ(NormalQuantile(0), -100.0f);
  EXPECT_EQ(NormalQuantile(-3), -100.0f);
  EXPECT_EQ(NormalQuantile(1), 100.0f);
  EXPECT_EQ(NormalQuantile(7), 100.0f);
}

// The table is hit only where the Single tail equals the tabulated one; 1 - 0.95f is not 0.05f,
// so the upper probabilities go through the polynomial, which agrees to five decimals.
TEST(CentralDistributions, NormalUpperQuantileTabulatedAndComputed) {
  struct Case {
    Single p, z;
  };
  const Case tabulated[] = {
      {0.05f, 1.64485f}, {0.025f, 1.95996f}, {0.01f, 2.32635f}, {0.005f, 2.57583f}, {0.5f, 0.0f}};
  for (const Case& c : tabulated) {
    EXPECT_EQ(UpperQuantile(c.p), c.z) << "p = " << c.p;
    EXPECT_NEAR(UpperQuantile(static_cast<Single>(1 - c.p)), -c.z, 2e-5) << "p = 1 - " << c.p;
  }
  EXPECT_NEAR(UpperQuantile(0.3f), 0.5244, 1e-4);
  EXPECT_NEAR(UpperQuantile(0.7f), -0.5244, 1e-4);
}

TEST(CentralDistributions, NormalUpperTailSaturatesAboveSeven) {
  const Single atSeven = UpperTail(7);
  EXPECT_GT(atSeven, 0.0f);
  EXPECT_LT(atSeven, 1e-10f);
  EXPECT_EQ(UpperTail(7.0001f), 0.0f);
  EXPECT_EQ(UpperTail(-8), 1.0f);
  EXPECT_EQ(UpperTail(0), 0.5f);
}

TEST(CentralDistributions, NormalUpperIgnoresOtherModesAndKeepsTheOtherArgument) {
  Single z = 1.5f, p = 0.25f;
  NormalUpper(0, z, p);
  NormalUpper(3, z, p);
  EXPECT_EQ(z, 1.5f);
  EXPECT_EQ(p, 0.25f);
  NormalUpper(1, z, p);
  EXPECT_EQ(z, 1.5f);
  NormalUpper(2, z, p);
  EXPECT_NEAR(p, 1 - boost::math::cdf(StdNormal, 1.5), 1e-6);
}

TEST(CentralDistributions, IncompleteBetaHandbookValues) {
  EXPECT_NEAR(IncompleteBeta(0.3f, 2, 3), 0.3483, 5e-5);
  EXPECT_NEAR(IncompleteBeta(0.7f, 4, 6), 0.97471, 2e-5);  // through the symmetry step
  EXPECT_EQ(IncompleteBeta(0, 2.5f, 3), 0.0f);
  EXPECT_EQ(IncompleteBeta(1, 2.5f, 3), 1.0f);
}

TEST(CentralDistributions, StudentTKnownPoints) {
  for (Single f : {0.5f, 1.0f, 2.5f, 10.0f, 1000.0f}) {
    EXPECT_EQ(StudentTCdf(0, f), 0.5f) << "f = " << f;
    EXPECT_EQ(StudentTQuantile(0.5f, f), 0.0f) << "f = " << f;
  }
  EXPECT_NEAR(StudentTCdf(2.228f, 10), 0.97499, 1e-5);
  EXPECT_NEAR(StudentTCdf(-2.228f, 10), 0.02501, 1e-5);
  EXPECT_NEAR(StudentTQuantile(0.975f, 1), std::tan(0.475 * 3.1415927), 1e-3);
  EXPECT_NEAR(StudentTQuantile(0.975f, 1), 12.706, 1e-3);
  EXPECT_NEAR(StudentTQuantile(0.975f, 10), 2.2287, 2e-4);
}

TEST(CentralDistributions, ArgumentsOutsideTheRangeGiveNaN) {
  EXPECT_TRUE(std::isnan(LogGammaStirling(0)));
  EXPECT_TRUE(std::isnan(LogGammaStirling(-5)));
  EXPECT_TRUE(std::isnan(LogGammaStirling(-1e30f)));  // x + 1 == x here: would never reach 10
  EXPECT_TRUE(std::isnan(LogGammaStirling(-INFINITY)));
  EXPECT_TRUE(std::isnan(IncompleteBeta(-0.1f, 2, 3)));
  EXPECT_TRUE(std::isnan(IncompleteBeta(1.1f, 2, 3)));
  EXPECT_TRUE(std::isnan(IncompleteBeta(0.5f, 0, 3)));
  EXPECT_TRUE(std::isnan(IncompleteBeta(0.5f, 2, -1)));
  EXPECT_TRUE(std::isnan(IncompleteBeta(NAN, 2, 3)));
  EXPECT_TRUE(std::isnan(StudentTCdf(1, 0)));
  EXPECT_TRUE(std::isnan(StudentTCdf(1, -3)));
  EXPECT_TRUE(std::isnan(StudentTCdf(NAN, 3)));
  EXPECT_TRUE(std::isnan(StudentTQuantile(0.9f, 0)));
  EXPECT_TRUE(std::isnan(StudentTQuantile(0.9f, -2)));
  EXPECT_TRUE(std::isnan(NormalCdf(NAN)));
  EXPECT_TRUE(std::isnan(NormalQuantile(NAN)));
  EXPECT_TRUE(std::isnan(UpperTail(NAN)));
  EXPECT_TRUE(std::isnan(UpperQuantile(NAN)));
  EXPECT_TRUE(std::isnan(UpperQuantile(-0.5f)));
  EXPECT_EQ(StudentTCdf(INFINITY, 5), 1.0f);
  EXPECT_EQ(StudentTCdf(-INFINITY, 5), 0.0f);
}

// The smallest coefficients of the polynomials only show where the formulas have left their
// range of accuracy; these values of the far tails pin them.
TEST(CentralDistributions, FarTailValuesPinTheSmallCoefficients) {
  struct Case {
    Single p, z;
  };
  for (const Case& c : {Case{1e-5f, 4.20652f}, Case{1e-6f, 4.31541f}, Case{3e-7f, 3.839091f}}) {
    EXPECT_NEAR(UpperQuantile(c.p), c.z, 2e-6) << "p = " << c.p;
  }
  EXPECT_NEAR(NormalQuantile(1e-7f), -5.199082, 2e-6);
  EXPECT_NEAR(UpperTail(6) / 1.248062e-9, 1, 5e-7);
}

// --- Error envelopes against the oracle -------------------------------------------------------

// 7.5e-8 is the error of the handbook formula; t, P and the result held as Singles add up to
// another 7e-8 near the centre.
TEST(CentralEnvelope, NormalCdf) {
  WorstError worst;
  for (double z = -11; z <= 11; z += 0.00037) {
    const Single zs = static_cast<Single>(z);
    worst.AddAbsolute(NormalCdf(zs), boost::math::cdf(StdNormal, static_cast<double>(zs)), {z});
  }
  EXPECT_LT(worst.error, 1.5e-7) << worst;
}

TEST(CentralEnvelope, NormalQuantile) {
  WorstError worst;
  auto check = [&](Single p) {
    worst.AddAbsolute(NormalQuantile(p), boost::math::quantile(StdNormal, static_cast<double>(p)),
                      {p});
  };
  for (int i = 1; i < 20000; ++i) check(static_cast<Single>(i / 20000.0));
  for (double p = 1e-7; p < 1e-3; p *= 1.1) {
    check(static_cast<Single>(p));
    check(static_cast<Single>(1 - p));
  }
  EXPECT_LT(worst.error, 4.5e-4) << worst;
}

// 1.5e-7 for the formula; the two single-precision stages of s, raised to the power -16,
// multiply the rounding of s sixteen-fold.
TEST(CentralEnvelope, NormalUpperTail) {
  WorstError worst;
  for (double z = -7; z <= 7; z += 0.00037) {
    const Single zs = static_cast<Single>(z);
    worst.AddAbsolute(UpperTail(zs),
                      boost::math::cdf(boost::math::complement(StdNormal, static_cast<double>(zs))),
                      {z});
  }
  EXPECT_LT(worst.error, 6.5e-7) << worst;
}

// The polynomial in y = -ln(4p(1-p)) is fitted for the usual range of probabilities and degrades
// in the far tails.
TEST(CentralEnvelope, NormalUpperQuantile) {
  struct Band {
    double lo, hi, bound;
  };
  for (const Band& band : {Band{1e-3, 0.5, 2e-4}, Band{1e-4, 1e-3, 6e-3}}) {
    WorstError worst;
    for (double p = band.lo; p <= band.hi; p *= 1.003) {
      const Single ps = static_cast<Single>(p), qs = static_cast<Single>(1 - p);
      worst.AddAbsolute(UpperQuantile(ps), ExactUpperQuantile(ps), {p});
      worst.AddAbsolute(UpperQuantile(qs), ExactUpperQuantile(qs), {1 - p});
    }
    EXPECT_LT(worst.error, band.bound) << "p from " << band.lo << ": " << worst;
  }
}

TEST(CentralEnvelope, LogGammaStirling) {
  WorstError worst;
  const double halfLog2Pi = 0.5 * std::log(2 * std::numbers::pi);
  for (double x = 1e-3; x < 300; x *= 1.01) {
    const Single xs = static_cast<Single>(x);
    const double exact = boost::math::lgamma(static_cast<double>(xs)) - halfLog2Pi;
    worst.Add(std::fabs(LogGammaStirling(xs) - exact) / std::max(1.0, std::fabs(exact)), {x});
  }
  EXPECT_LT(worst.error, 2e-6) << worst;  // the Single product of the argument shift
}

// Shape parameters up to 35 cover the t and F uses; above, the capped exponential and the
// 26 passes of the fraction limit it.
TEST(CentralEnvelope, IncompleteBeta) {
  WorstError worst;
  const Single shapes[] = {0.5f, 1, 1.5f, 2, 3, 5, 7.5f, 10, 20, 35};
  for (Single p : shapes) {
    for (Single q : shapes) {
      for (int i = 0; i <= 400; ++i) {
        const Single x = static_cast<Single>(i / 400.0);
        worst.AddAbsolute(IncompleteBeta(x, p, q), boost::math::ibeta<double>(p, q, x), {x, p, q});
      }
    }
  }
  EXPECT_LT(worst.error, 5e-6) << worst;
}

// Away from 0 the error is the continued fraction's, which stops after 26 passes and so grows
// with the degrees of freedom. Near 0, x = f/(f + t^2) held as a Single rounds to 1 for
// t below sqrt(f 2^-25), where the result is exactly 0.5: an error of up to the density 0.4
// times that t, about 7e-5 sqrt(f).
TEST(CentralEnvelope, StudentTCdf) {
  struct Band {
    Single f;
    double away;
  };
  const Band bands[] = {{0.5f, 3e-7}, {1, 3e-7},     {2.5f, 3e-7}, {5, 3e-7},   {10, 4e-7},
                        {30, 1.2e-6}, {100, 3.5e-6}, {300, 2e-5},  {1000, 7e-5}};
  for (const Band& band : bands) {
    const boost::math::students_t T(band.f);
    WorstError away, nearZero;
    auto check = [&](WorstError& worst, double t) {
      const Single ts = static_cast<Single>(t);
      worst.AddAbsolute(StudentTCdf(ts, band.f), boost::math::cdf(T, static_cast<double>(ts)), {t});
    };
    for (double t = -30; t <= 30; t += 0.0093) {
      if (std::fabs(t) >= 0.25) check(away, t);
    }
    for (double t = -0.25; t < 0.25; t += 0.00031) check(nearZero, t);
    EXPECT_LT(away.error, band.away) << "f = " << band.f << ": " << away;
    EXPECT_LT(nearZero.error, 8e-5 * std::sqrt(band.f) + 3e-5)
        << "f = " << band.f << ": " << nearZero;
  }
}

// Cornish-Fisher with four correction terms, on top of the normal quantile's 4.5e-4.
TEST(CentralEnvelope, StudentTQuantile) {
  struct Band {
    Single f;
    double bound;
  };
  const Band bands[] = {{1, 1e-4},  {3, 8e-3},   {5, 2e-3},   {10, 6e-4},
                        {30, 5e-4}, {100, 5e-4}, {1000, 5e-4}};
  for (const Band& band : bands) {
    const boost::math::students_t T(band.f);
    WorstError worst;
    for (double p = 0.005; p <= 0.995; p += 0.0011) {
      const Single ps = static_cast<Single>(p);
      const double exact = boost::math::quantile(T, static_cast<double>(ps));
      worst.Add(std::fabs(StudentTQuantile(ps, band.f) - exact) / std::max(1.0, std::fabs(exact)),
                {p});
    }
    EXPECT_LT(worst.error, band.bound) << "f = " << band.f << ": " << worst;
  }
}
