// Chi-square, F and non-central t: edge cases of the two-mode routines and the capping of
// FQuantile, and error envelopes against Boost.Math as an independent oracle.
#include <gtest/gtest.h>

#include <algorithm>
#include <boost/math/distributions/chi_squared.hpp>
#include <boost/math/distributions/fisher_f.hpp>
#include <boost/math/distributions/non_central_t.hpp>
#include <boost/math/distributions/students_t.hpp>
#include <cmath>

#include "WorstError.h"
#include "stats/PROBDIST.h"

namespace {

using boost::math::complement;
// Boost's default promotion to long double fails to invert F(10, 10) at 0.5; double is plenty.
using FisherF = boost::math::fisher_f_distribution<
    double, boost::math::policies::policy<boost::math::policies::promote_double<false>>>;

Single ChiTail(Integer n, Single x) {
  Single p = -1;
  ChiSquareUpper(1, n, x, p);
  return p;
}

Single ChiUpperQuantile(Integer n, Single p) {
  Single x = -1;
  ChiSquareUpper(2, n, x, p);
  return x;
}

Single FTail(Integer nu1, Integer nu2, Single F) {
  Single p = -1;
  FUpper(1, nu1, nu2, F, p);
  return p;
}

Single FUpperQuantile(Integer nu1, Integer nu2, Single p) {
  Single F = -1;
  FUpper(2, nu1, nu2, F, p);
  return F;
}

Single FQuantileOf(Single p, Single f1, Single f2) { return FQuantile(p, f1, f2); }

double ExactFUpperQuantile(int nu1, int nu2, double p) {
  return boost::math::quantile(complement(FisherF(nu1, nu2), p));
}

// Upper quantiles as plain bisection on the series tail: 17 to 27 halvings of u (x = 1/u - 1 for
// chi-square, F = (1/u - 1) nu2/nu1), each a full series, until u changes by at most 1e-5 of
// itself.
template <class ValueAt, class TailAt>
Single BisectedUpperQuantile(Single p, ValueAt valueAt, TailAt tailAt) {
  Single lo = 0, hi = 1, u = 0.5f, uOld;
  do {
    if (tailAt(valueAt(u)) > p)
      hi = u;
    else
      lo = u;
    uOld = u;
    u = static_cast<Single>((static_cast<double>(hi) + lo) / 2);
  } while (static_cast<Single>(std::fabs(static_cast<double>(u) - uOld)) >
           static_cast<Single>(1e-5 * u));
  return valueAt(u);
}

Single BisectedFUpperQuantile(Integer nu1, Integer nu2, Single p) {
  return BisectedUpperQuantile(
      p, [=](Single u) { return static_cast<Single>((1.0 / u - 1) * nu2 / nu1); },
      [=](Single F) { return FTail(nu1, nu2, F); });
}

Single BisectedChiUpperQuantile(Integer n, Single p) {
  return BisectedUpperQuantile(
      p, [](Single u) { return static_cast<Single>(1.0 / u - 1); },
      [=](Single x) { return ChiTail(n, x); });
}

constexpr Single QuantileProbabilities[] = {0.0005f, 0.001f, 0.005f, 0.01f,  0.025f, 0.05f, 0.1f,
                                            0.2f,    0.37f,  0.5f,   0.63f,  0.8f,   0.9f,  0.95f,
                                            0.975f,  0.99f,  0.995f, 0.999f, 0.9995f};

}  // namespace

// --- Edge cases -----------------------------------------------------------------------------

TEST(ChiSquareF, ChiSquareUpperKnownPoints) {
  EXPECT_NEAR(ChiTail(1, 3.841f), 0.0500, 5e-5);
  EXPECT_EQ(ChiTail(7, 0), 1.0f);
  EXPECT_EQ(ChiTail(41, 0), 1.0f);
  EXPECT_NEAR(ChiUpperQuantile(2, 0.05f), -2 * std::log(0.05f), 1e-5);
  EXPECT_NEAR(ChiUpperQuantile(2, 0.05f), 5.9915, 1e-4);
  EXPECT_FLOAT_EQ(ChiUpperQuantile(1, 0.05f), 1.95996f * 1.95996f);  // the tabulated quantile
}

// Above 40 degrees of freedom the tail is Wilson-Hilferty's: close to the truth, but not the
// exact series, which would be within 2e-6 here.
TEST(ChiSquareF, ChiSquareUpperSwitchesToWilsonHilfertyAbove40) {
  const Single x = 34.8f;
  const double exact41 = boost::math::cdf(complement(boost::math::chi_squared(41), x));
  const double exact40 = boost::math::cdf(complement(boost::math::chi_squared(40), x));
  EXPECT_NEAR(ChiTail(40, x), exact40, 2e-6);
  EXPECT_NEAR(ChiTail(41, x), exact41, 5e-4);
  EXPECT_GT(std::fabs(ChiTail(41, x) - exact41), 2e-5);
}

TEST(ChiSquareF, ModesLeaveTheOtherArgumentAlone) {
  Single x = 4, p = 0.3f;
  ChiSquareUpper(0, 5, x, p);
  ChiSquareUpper(3, 5, x, p);
  EXPECT_EQ(x, 4.0f);
  EXPECT_EQ(p, 0.3f);
  ChiSquareUpper(2, 5, x, p);
  EXPECT_EQ(p, 0.3f);  // mode 2 keeps the caller's probability
  Single F = 2;
  FUpper(0, 3, 4, F, p);
  EXPECT_EQ(F, 2.0f);
  FUpper(2, 3, 4, F, p);
  EXPECT_EQ(p, 0.3f);
}

TEST(ChiSquareF, ChiSquareCdfAndQuantileKnownPoints) {
  for (Single f : {0.5f, 1.0f, 7.0f, 30.0f}) EXPECT_EQ(ChiSquareCdf(0, f), 0.0f);
  EXPECT_EQ(ChiSquareCdf(1e-11f, 3), 0.0f);
  EXPECT_EQ(ChiSquareCdf(2, 0), 1.0f);
  EXPECT_EQ(ChiSquareCdf(2, -1), 1.0f);
  EXPECT_NEAR(ChiSquareQuantile(0.95f, 10), 18.307, 0.01);  // bisection
  EXPECT_NEAR(ChiSquareQuantile(0.95f, 20), 31.45, 0.02);   // through FQuantile; exact is 31.41
}

TEST(ChiSquareF, FKnownPoints) {
  EXPECT_EQ(FTail(1, 1, 1), 0.5f);
  EXPECT_FLOAT_EQ(FTail(2, 2, 1.5f), 0.4f);
  EXPECT_NEAR(FQuantileOf(0.95f, 5, 10), 3.326, 2e-3);   // exact path, bisection
  EXPECT_NEAR(FQuantileOf(0.95f, 20, 30), 1.932, 2e-3);  // closed form
}

TEST(ChiSquareF, FQuantileNoValueForTinyDegreesOfFreedom) {
  EXPECT_EQ(FQuantileOf(0.95f, 0.4f, 20), 99999.0f);
  EXPECT_EQ(FQuantileOf(0.95f, 20, 0.5f), 99999.0f);
  EXPECT_EQ(FQuantileOf(0.95f, 0, 0), 99999.0f);
  EXPECT_NE(FQuantileOf(0.95f, 0.51f, 20), 99999.0f);  // rounds to one degree of freedom
}

// The exact layer takes at most 1000 degrees of freedom; the caller's values are its own.
TEST(ChiSquareF, FQuantileCapsTheExactLayerAt1000) {
  EXPECT_EQ(FQuantileOf(0.95f, 5, 2000), FQuantileOf(0.95f, 5, 1000));
  EXPECT_EQ(FQuantileOf(0.9f, 3000, 2), FQuantileOf(0.9f, 1000, 2));
  // Closed form: nothing is capped.
  EXPECT_NE(FQuantileOf(0.9f, 2000, 50), FQuantileOf(0.9f, 1000, 50));
}

// The exact path no longer halves blindly, but its answer is the bisection's: over small
// degrees of freedom, the cap and everything between, in both orders, and probabilities from
// the far lower to the far upper tail.
TEST(ChiSquareF, FQuantileIsTheBisectedQuantile) {
  const Single others[] = {1,  2,  3,  4,  5,   6,   7,   8,   9,   10,  11,  15,   20,  30,
                           31, 47, 60, 99, 100, 101, 200, 333, 500, 750, 999, 1000, 2500};
  WorstError worst;
  for (Single small = 1; small <= 10; ++small) {
    for (Single other : others) {
      for (int order = 0; order < 2; ++order) {
        const Single f1 = order ? other : small, f2 = order ? small : other;
        const Integer nu1 = static_cast<Integer>(std::min(f1, 1000.0f)),
                      nu2 = static_cast<Integer>(std::min(f2, 1000.0f));
        for (Single p : QuantileProbabilities) {
          worst.AddRelative(FQuantileOf(p, f1, f2),
                            BisectedFUpperQuantile(nu1, nu2, static_cast<Single>(1.0 - p)),
                            {f1, f2, p});
        }
      }
    }
  }
  EXPECT_LE(worst.error, 1e-7) << worst;
}

// The same for the chi-square's exact layer, over the degrees of freedom of its series.
TEST(ChiSquareF, ChiSquareUpperQuantileIsTheBisectedQuantile) {
  WorstError worst;
  for (Integer n = 3; n <= 41; ++n) {
    for (Single p : QuantileProbabilities) {
      worst.AddRelative(ChiUpperQuantile(n, p), BisectedChiUpperQuantile(n, p), {double(n), p});
    }
  }
  EXPECT_LE(worst.error, 1e-7) << worst;
}

TEST(ChiSquareF, NoncentralTWithoutNoncentralityIsNearStudentT) {
  EXPECT_NEAR(NoncentralTCdf(2, 10, 0), 0.9625, 1e-4);
  EXPECT_NEAR(StudentTCdf(2, 10), 0.9633, 1e-4);
  EXPECT_EQ(NoncentralTCdf(0, 10, 0), 0.5f);
}

// When the tail never crosses p, the bisection of mode 2 still ends: towards infinity it stops
// where the Single tail has run out to 0, towards 0 near the end of the interval.
TEST(ChiSquareF, BisectionEndsForProbabilitiesAtTheEnds) {
  for (Single p : {0.0f, -0.5f}) {
    const Single x = ChiUpperQuantile(5, p);
    EXPECT_GT(x, 100.0f) << p;
    EXPECT_LT(std::fabs(ChiTail(5, x)), 1e-6f) << p;
    const Single F = FUpperQuantile(3, 7, p);
    EXPECT_GT(F, 100.0f) << p;
    EXPECT_LT(std::fabs(FTail(3, 7, F)), 1e-6f) << p;
  }
  for (Single p : {1.0f, 1.5f, NAN}) {
    const Single x = ChiUpperQuantile(5, p);
    EXPECT_GE(x, 0.0f) << p;
    EXPECT_LT(x, 0.05f) << p;
    const Single F = FUpperQuantile(3, 7, p);
    EXPECT_GE(F, 0.0f) << p;
    EXPECT_LT(F, 0.05f) << p;
  }
}

TEST(ChiSquareF, ArgumentsOutsideTheRangeGiveNaNOrTheLimit) {
  for (Integer n : {Integer{0}, Integer{-3}}) {
    EXPECT_TRUE(std::isnan(ChiTail(n, 2))) << n;
    EXPECT_TRUE(std::isnan(ChiUpperQuantile(n, 0.05f))) << n;
    EXPECT_TRUE(std::isnan(FTail(n, 4, 2))) << n;
    EXPECT_TRUE(std::isnan(FTail(4, n, 2))) << n;
    EXPECT_TRUE(std::isnan(FUpperQuantile(n, 4, 0.05f))) << n;
    EXPECT_TRUE(std::isnan(FUpperQuantile(40, n, 0.05f))) << n;
  }
  EXPECT_EQ(ChiTail(5, -3), 1.0f);
  EXPECT_TRUE(std::isnan(ChiSquareQuantile(0.9f, 0.3f)));
  EXPECT_TRUE(std::isnan(ChiSquareQuantile(0.9f, NAN)));
  EXPECT_TRUE(std::isnan(ChiSquareCdf(NAN, 5)));
  EXPECT_TRUE(std::isnan(FCdf(2, 0, 5)));
  EXPECT_TRUE(std::isnan(FCdf(2, 5, -1)));
  EXPECT_EQ(FCdf(-3, 5, 5), 0.0f);
  EXPECT_TRUE(std::isnan(NoncentralTCdf(1, 0, 0.5f)));
}

// F = infinity leaves y = 0: the whole distribution lies below it.
TEST(ChiSquareF, InfiniteArgumentsGiveTheUpperLimit) {
  EXPECT_EQ(FCdf(INFINITY, 5, 7), 1.0f);
  EXPECT_EQ(FCdf(INFINITY, 50, 700), 1.0f);
  EXPECT_EQ(ChiSquareCdf(INFINITY, 5), 1.0f);
}

// An F tail whose second series starts with terms that still grow (large odd nu1, small nu2):
// the terms may only be cut off once they shrink, or the tail comes out near zero.
TEST(ChiSquareF, FTailWithGrowingSecondSeries) {
  const FisherF dist(999, 10);
  for (Single F : {4.2f, 6.0f, 11.7f}) {
    const double exact = boost::math::cdf(complement(dist, static_cast<double>(F)));
    EXPECT_NEAR(FTail(999, 10, F) / exact, 1, 0.01) << "F = " << F;
  }
  EXPECT_NEAR(FQuantileOf(0.995f, 999, 10) / boost::math::quantile(dist, 0.995), 1, 0.005);
}

// --- Error envelopes against the oracle -------------------------------------------------------

// The exact series is limited only by Single arithmetic and, for odd n, by the normal tail.
TEST(ChiSquareFEnvelope, ChiSquareUpperTail) {
  struct Band {
    int lo, hi;
    double bound;
  };
  for (const Band& band : {Band{1, 40, 1.5e-6}, Band{41, 200, 4e-4}}) {
    WorstError worst;
    for (int n = band.lo; n <= band.hi; ++n) {
      const boost::math::chi_squared dist(n);
      for (double x = 1e-3; x < 5 * n + 50; x *= 1.03) {
        const Single xs = static_cast<Single>(x);
        worst.AddAbsolute(ChiTail(static_cast<Integer>(n), xs),
                          boost::math::cdf(complement(dist, static_cast<double>(xs))),
                          {double(n), x});
      }
    }
    EXPECT_LT(worst.error, band.bound) << "n from " << band.lo << ": " << worst;
  }
}

TEST(ChiSquareFEnvelope, ChiSquareUpperQuantile) {
  WorstError worst;
  for (int n = 1; n <= 40; ++n) {
    const boost::math::chi_squared dist(n);
    for (double p : {0.001, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5, 0.75, 0.9, 0.95, 0.99, 0.999}) {
      const Single ps = static_cast<Single>(p);
      worst.AddRelative(ChiUpperQuantile(static_cast<Integer>(n), ps),
                        boost::math::quantile(complement(dist, static_cast<double>(ps))),
                        {double(n), p});
    }
  }
  EXPECT_LT(worst.error, 1e-3) << worst;
}

// Up to 21 degrees of freedom through the incomplete beta with 10000 denominator degrees of
// freedom (whose shape parameter of 5000 strains the 26-pass fraction), above by Wilson-Hilferty.
TEST(ChiSquareFEnvelope, ChiSquareCdf) {
  struct Band {
    double f, bound;
  };
  const Band bands[] = {{1, 4e-3},  {2, 1.8e-3}, {3, 1.5e-3}, {5, 5e-4},     {10, 1.5e-3},
                        {21, 6e-4}, {22, 7e-4},  {50, 3e-4},  {100, 1.5e-4}, {1000, 2e-5}};
  for (const Band& band : bands) {
    const boost::math::chi_squared dist(band.f);
    WorstError worst;
    for (double x = 1e-3; x < 3 * band.f + 60; x *= 1.02) {
      const Single xs = static_cast<Single>(x);
      worst.AddAbsolute(ChiSquareCdf(xs, static_cast<Single>(band.f)),
                        boost::math::cdf(dist, static_cast<double>(xs)), {x});
    }
    EXPECT_LT(worst.error, band.bound) << "f = " << band.f << ": " << worst;
  }
}

// Up to 10 degrees of freedom the bisection on the exact tail; above, the e^(2w) approximation
// of FQuantile with 999999 numerator degrees of freedom.
TEST(ChiSquareFEnvelope, ChiSquareQuantile) {
  struct Band {
    double f, bound;
  };
  const Band bands[] = {{1, 5e-5},  {2, 5e-5},    {3, 5e-5},   {5, 5e-5},    {8, 5e-5},
                        {10, 5e-5}, {11, 1.2e-2}, {15, 6e-3},  {20, 3.5e-3}, {30, 1.8e-3},
                        {50, 8e-4}, {100, 3e-4},  {1000, 1e-4}};
  for (const Band& band : bands) {
    const boost::math::chi_squared dist(band.f);
    WorstError worst;
    for (double p : {0.01, 0.025, 0.05, 0.1, 0.5, 0.9, 0.95, 0.975, 0.99}) {
      worst.AddRelative(ChiSquareQuantile(static_cast<Single>(p), static_cast<Single>(band.f)),
                        boost::math::quantile(dist, p), {p});
    }
    EXPECT_LT(worst.error, band.bound) << "f = " << band.f << ": " << worst;
  }
}

TEST(ChiSquareFEnvelope, FUpperTail) {
  WorstError worst;
  for (int nu1 = 1; nu1 <= 40; ++nu1) {
    for (int nu2 = 1; nu2 <= 40; ++nu2) {
      const FisherF dist(nu1, nu2);
      for (double F = 0.01; F < 100; F *= 1.1) {
        const Single Fs = static_cast<Single>(F);
        worst.AddAbsolute(FTail(static_cast<Integer>(nu1), static_cast<Integer>(nu2), Fs),
                          boost::math::cdf(complement(dist, static_cast<double>(Fs))),
                          {double(nu1), double(nu2), F});
      }
    }
  }
  EXPECT_LT(worst.error, 3e-5) << worst;
}

// The degrees of freedom FQuantile hands to the exact layer: one of them 10 or less, the other
// up to 1000.
TEST(ChiSquareFEnvelope, FUpperTailWithOneSmallDegreeOfFreedom) {
  WorstError worst;
  for (int small = 1; small <= 10; ++small) {
    for (int large : {11, 20, 31, 50, 99, 100, 101, 200, 499, 500, 999, 1000}) {
      for (int order = 0; order < 2; ++order) {
        const int nu1 = order ? large : small, nu2 = order ? small : large;
        const FisherF dist(nu1, nu2);
        for (double F = 1e-3; F < 1000; F *= 1.07) {
          const Single Fs = static_cast<Single>(F);
          worst.AddAbsolute(FTail(static_cast<Integer>(nu1), static_cast<Integer>(nu2), Fs),
                            boost::math::cdf(complement(dist, static_cast<double>(Fs))),
                            {double(nu1), double(nu2), F});
        }
      }
    }
  }
  EXPECT_LT(worst.error, 7e-4) << worst;
}

// Upper quantiles, as the power equations use them; the bisection resolves u to 1e-5.
TEST(ChiSquareFEnvelope, FUpperQuantile) {
  WorstError worst;
  for (int nu1 : {1, 2, 3, 5, 8, 10, 20, 31, 60, 200}) {
    for (int nu2 : {1, 2, 3, 5, 8, 10, 20, 31, 60, 200}) {
      for (double p : {0.001, 0.01, 0.025, 0.05, 0.1, 0.25, 0.5}) {
        worst.AddRelative(FUpperQuantile(static_cast<Integer>(nu1), static_cast<Integer>(nu2),
                                         static_cast<Single>(p)),
                          ExactFUpperQuantile(nu1, nu2, static_cast<Single>(p)),
                          {double(nu1), double(nu2), p});
      }
    }
  }
  EXPECT_LT(worst.error, 1e-2) << worst;
}

// Three regimes: the incomplete beta with moderate shapes, Paulson's approximation, and the
// incomplete beta with one large shape, where its 26-pass fraction is strained.
TEST(ChiSquareFEnvelope, FCdf) {
  WorstError beta, paulson, strained;
  const double dfs[] = {0.5, 1, 2, 3.5, 5, 10, 11, 20, 50, 100, 101, 1000, 10000};
  for (double f1 : dfs) {
    for (double f2 : dfs) {
      const FisherF dist(f1, f2);
      const bool isPaulson = (f1 > 100 || f2 > 100) && f1 > 10 && f2 > 10;
      const bool moderate = f1 >= 1 && f2 >= 1 && f1 <= 100 && f2 <= 100;
      WorstError& worst = isPaulson ? paulson : moderate ? beta : strained;
      for (double F = 0.01; F < 100; F *= 1.1) {
        const Single Fs = static_cast<Single>(F);
        worst.AddAbsolute(FCdf(Fs, static_cast<Single>(f1), static_cast<Single>(f2)),
                          boost::math::cdf(dist, static_cast<double>(Fs)), {f1, f2, F});
      }
    }
  }
  EXPECT_LT(beta.error, 2e-5) << beta;
  EXPECT_LT(paulson.error, 1.5e-3) << paulson;
  EXPECT_LT(strained.error, 3.5e-3) << strained;
}

// The exact path resolves u = 1/(1 + F nu1/nu2) to 1e-5, which is coarse in F for the lower
// quantiles; the closed form is the e^(2w) approximation.
TEST(ChiSquareFEnvelope, FQuantile) {
  WorstError exactUpper, exactLower, closedForm;
  const double dfs[] = {1, 2, 5, 10, 11, 20, 50, 100, 101, 1000};
  for (double f1 : dfs) {
    for (double f2 : dfs) {
      const FisherF dist(f1, f2);
      for (double p : {0.5, 0.75, 0.9, 0.95, 0.975, 0.99, 0.995}) {
        WorstError& worst = f1 > 10 && f2 > 10 ? closedForm : p >= 0.9 ? exactUpper : exactLower;
        worst.AddRelative(
            FQuantileOf(static_cast<Single>(p), static_cast<Single>(f1), static_cast<Single>(f2)),
            boost::math::quantile(dist, p), {f1, f2, p});
      }
    }
  }
  EXPECT_LT(exactUpper.error, 2.5e-3) << exactUpper;
  EXPECT_LT(exactLower.error, 1.3e-2) << exactLower;
  EXPECT_LT(closedForm.error, 1.2e-2) << closedForm;
}

// Abramowitz and Stegun 26.7.10 improves as the degrees of freedom grow.
TEST(ChiSquareFEnvelope, NoncentralTCdf) {
  struct Band {
    double f, bound;
  };
  for (const Band& band : {Band{10, 8e-3}, Band{20, 3e-3}, Band{50, 7e-4}, Band{200, 6e-5}}) {
    WorstError worst;
    for (double delta : {0.0, 0.5, 1.0, 2.0, 3.0, 4.0}) {
      const boost::math::non_central_t dist(band.f, delta);
      for (double t = -4; t <= 10; t += 0.05) {
        worst.AddAbsolute(NoncentralTCdf(static_cast<Single>(t), static_cast<Single>(band.f),
                                         static_cast<Single>(delta)),
                          boost::math::cdf(dist, t), {delta, t});
      }
    }
    EXPECT_LT(worst.error, band.bound) << "f = " << band.f << ": " << worst;
  }
}
