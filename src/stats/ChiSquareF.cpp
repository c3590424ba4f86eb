// Chi-square and F distributions (exact series for integer degrees of freedom, normal
// approximations for many) and the normal approximation of the non-central t.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "base/Arithmetic.h"
#include "stats/PROBDIST.h"
#include "stats/PROBDIST2.h"

namespace {

constexpr Single NaN = std::numeric_limits<Single>::quiet_NaN();

// Terms of the series below this fraction of the running tail are dropped.
constexpr double SeriesTolerance = 1e-5;

Single NormalUpperTail(Single z) {
  Single p = 0;
  NormalUpper(1, z, p);
  return p;
}

Single NormalUpperQuantile(Single p) {
  Single z = 0;
  NormalUpper(2, z, p);
  return z;
}

// Nearest integer, halves to the even neighbour. A value that does not fit (or NaN) gives 0,
// which the exact layer rejects as a degree of freedom.
Integer RoundHalfEven(Single v) {
  if (!(std::fabs(v) < 32767.5f)) return 0;
  return static_cast<Integer>(std::nearbyint(v));
}

// Bisection for an upper quantile on u in (0, 1), the value running from infinity (u -> 0) down
// to 0 (u = 1). above(u) says whether the tail at the value of u exceeds p. It ends on the
// relative change of u; should the tail never cross p, u runs into an end of the interval, and
// in single precision that too ends within about 180 halvings.
template <class ValueAt, class Above>
Single BisectUpperQuantile(ValueAt valueAt, Above above) {
  Single lo = 0, hi = 1, u = 0.5f, uOld;
  do {
    if (above(u)) {
      hi = u;
    } else {
      lo = u;
    }
    uOld = u;
    u = static_cast<Single>((static_cast<double>(hi) + lo) / 2);
  } while (static_cast<Single>(std::fabs(static_cast<double>(u) - uOld)) >
           static_cast<Single>(1e-5 * u));
  return valueAt(u);
}

template <class ValueAt, class TailAt>
Single BisectUpperQuantile(Single p, ValueAt valueAt, TailAt tailAt) {
  return BisectUpperQuantile(valueAt, [&](Single u) { return tailAt(valueAt(u)) > p; });
}

// ---- The bisection's answer without its halvings ----
//
// The bisection's answer is fixed by the side of the crossing each of its midpoints lies on. The
// crossing is found from the exact tail in double precision by Newton steps, and only midpoints
// so close to it that the single-precision series could disagree are decided by the series.

// The exact tail at u and its slope in u.
struct TailPoint {
  double tail, slope;
};
struct Crossing {
  double u, slope;
};

// The u in (0, 1) where the exact tail, increasing in u, equals p, by Newton steps from uStart
// safeguarded by bisection; with the slope there. NaN when it is not found.
template <class ExactTailAt>
Crossing FindCrossing(ExactTailAt exactTailAt, double p, double uStart) {
  double lo = 0, hi = 1, u = uStart > 0 && uStart < 1 ? uStart : 0.5;
  for (int pass = 0; pass < 100; ++pass) {
    const auto [tail, slope] = exactTailAt(u);
    if (tail == p) return {u, slope};
    if (tail > p)
      hi = u;
    else
      lo = u;
    // Each tail behaves like a power of its own side of u near that end, so out in a tail the
    // steps are taken on the logarithms of the tail and of its side of u.
    double next = p < 0.25   ? u * std::exp(-std::log(tail / p) * tail / (u * slope))
                  : p > 0.75 ? 1 - (1 - u) * std::exp(-std::log((1 - tail) / (1 - p)) * (1 - tail) /
                                                      ((1 - u) * slope))
                             : u - (tail - p) / slope;
    if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    // Converging quadratically, a step this small leaves an error far below what the bisection
    // can tell apart.
    if (std::fabs(next - u) <= 1e-7 * u) return {next, slope};
    u = next;
  }
  return {NAN, NAN};
}

// The bisection of the series tail, replayed from the crossing c of the exact tail; deviation is
// how far the series may stray from the exact tail there.
template <class ValueAt, class TailAt>
Single ReplayedBisection(Single p, ValueAt valueAt, TailAt tailAt, const Crossing& c,
                         double deviation) {
  if (!(c.slope > 0)) return BisectUpperQuantile(p, valueAt, tailAt);
  // The series' own error, and the single-precision rounding of the value at a midpoint.
  const double band = deviation / c.slope + 4e-7 * c.u;
  return BisectUpperQuantile(valueAt, [&](Single u) {
    if (std::fabs(u - c.u) > band) return u > c.u;
    return tailAt(valueAt(u)) > p;
  });
}

// Near 1 the single-precision series strays by more than 1 - p, so that only the series itself
// can say where it crosses p.
bool ReplayableProbability(Single p) { return p > 0 && p < 0.999f; }

Single ChiSquareTail(Integer n, Single x) {
  if (n < 1) return NaN;
  if (x <= 0) return 1;
  if (n > 40) {  // Wilson-Hilferty
    const Single h = static_cast<Single>(2.0 / (9.0 * n));
    const Single z = static_cast<Single>((std::pow(static_cast<double>(x) / n, 1.0 / 3) - 1 + h) /
                                         std::sqrt(static_cast<double>(h)));
    return NormalUpperTail(z);
  }
  const double X = x;
  Single p, t;
  int k;
  if (n % 2 == 0) {
    p = static_cast<Single>(std::exp(-X / 2));
    t = static_cast<Single>(p / 2.0);
    k = 2;
  } else {
    p = static_cast<Single>(2.0 * NormalUpperTail(static_cast<Single>(std::sqrt(X))));
    t = static_cast<Single>(std::exp(-X / 2) * 0.3989422804 / std::sqrt(X));
    k = 1;
  }
  for (; k <= n - 1; k += 2) {
    t = static_cast<Single>(X * t / k);
    p = static_cast<Single>(p + 2.0 * t);
  }
  return p;
}

// P(chi2_n > x) at x = 1/u - 1 in double precision, for integer n >= 1, with its slope in u: the
// upper incomplete gamma Q(n/2, x/2) by its finite recurrence from Q(1/2) = erfc or Q(1) = e^-y.
TailPoint ExactChiSquareTail(int n, double u) {
  const double x = 1 / u - 1, y = x / 2;
  double a = n % 2 == 0 ? 1 : 0.5;
  double tail = n % 2 == 0 ? std::exp(-y) : std::erfc(std::sqrt(y));
  double term = n % 2 == 0 ? y * std::exp(-y) : 2 * std::sqrt(y / 3.141592653589793) * std::exp(-y);
  double density = 0;  // y^(n/2 - 1) e^-y / Gamma(n/2) / 2, the last term added, halved
  for (; a < n / 2.0; a += 1) {
    tail += term;
    density = term / 2;
    term *= y / (a + 1);
  }
  return {tail, density / (u * u)};
}

// Wilson-Hilferty's upper quantile: a start for the crossing.
double WilsonHilfertyUpperQuantile(Integer n, Single p) {
  const double h = 2.0 / (9.0 * n), z = NormalUpperQuantile(p);
  const double root = 1 - h + z * std::sqrt(h);
  return n * root * root * root;
}

Single ChiSquareUpperQuantile(Integer n, Single p) {
  if (n < 1) return NaN;
  if (n == 1) {
    const Single z = NormalUpperQuantile(static_cast<Single>(p / 2.0));
    return static_cast<Single>(static_cast<double>(z) * z);
  }
  if (n == 2) return static_cast<Single>(-2 * std::log(static_cast<double>(p)));
  const auto valueAt = [](Single u) { return static_cast<Single>(1.0 / u - 1); };
  const auto tailAt = [n](Single x) { return ChiSquareTail(n, x); };
  // Above 40 the tail is Wilson-Hilferty's, not the series.
  if (n > 40 || !ReplayableProbability(p)) return BisectUpperQuantile(p, valueAt, tailAt);
  const auto exactTailAt = [n](double u) { return ExactChiSquareTail(n, u); };
  const Crossing c = FindCrossing(exactTailAt, p, 1 / (1 + WilsonHilfertyUpperQuantile(n, p)));
  // The series strays by at most 9e-7 from the exact tail near its crossings (odd n, through the
  // single-precision normal tail); allowed four times that.
  return ReplayedBisection(p, valueAt, tailAt, c, 4e-6);
}

// Starting tail and term of the F series, by the parities of the degrees of freedom.
void FSeriesStart(bool even1, bool even2, Single x, Single& p, Single& t) {
  const double X = x;
  const double w = static_cast<Single>(std::sqrt(1 - X));
  if (!even1 && !even2) {
    p = static_cast<Single>(1 - (2 / 3.14159265) * std::atan(w / std::sqrt(X)));
    t = static_cast<Single>(w * std::sqrt(X) / 3.14159265);
  } else if (even1 && even2) {
    p = x;
    t = static_cast<Single>(X * (1 - X));
  } else if (even1) {
    p = static_cast<Single>(std::sqrt(X));
    t = static_cast<Single>((1 - X) * std::sqrt(X) / 2);
  } else {
    p = static_cast<Single>(1 - w);
    t = static_cast<Single>(w * X / 2);
  }
}

// A term of the series may be dropped, with all after it, once it is below the tolerance and the
// terms are shrinking (step ratio below 1); while they still grow, a small term says nothing.
bool NegligibleTerm(double t, int k, double p, double ratio) {
  return std::fabs(2.0 * t / k) < SeriesTolerance * p && ratio < 1;
}

// The term of the first series carried from k on to nu2 in one step: the product of its step
// ratios (a/j + 1) x over j = k, k + 2, ..., nu2 - 2. For a = 2 the factors (j + 2)/j telescope
// to nu2/k; for a = 1 the factors (j + 1)/j make a ratio of gamma functions.
double CarryTermTo(int nu2, int k, int a, double X, double t) {
  const double growth = a == 2
                            ? static_cast<double>(nu2) / k
                            : std::exp(std::lgamma((nu2 + 1) / 2.0) - std::lgamma((k + 1) / 2.0) -
                                       std::lgamma(nu2 / 2.0) + std::lgamma(k / 2.0));
  return t * growth * std::pow(X, (nu2 - k) / 2.0);
}

Single FTail(Integer nu1, Integer nu2, Single F) {
  if (nu1 < 1 || nu2 < 1) return NaN;
  const Single x = static_cast<Single>(nu2 / (static_cast<double>(nu1) * F + nu2));
  const double X = x;
  const int a = nu1 % 2 == 0 ? 2 : 1;
  const int b = nu2 % 2 == 0 ? 2 : 1;
  Single p, t;
  FSeriesStart(a == 2, b == 2, x, p, t);
  // First series, up to nu2. The second series starts from its term at nu2, so when the terms
  // turn negligible early, that term is carried on to nu2 rather than taken from where it stopped.
  int m = b;
  for (int k = b; k <= nu2; k += 2) {
    m = k;
    if (k >= nu2) break;
    const double ratio = (static_cast<double>(a) / k + 1) * X;
    if (NegligibleTerm(t, k, p, ratio)) {
      t = static_cast<Single>(CarryTermTo(nu2, k, a, X, t));
      m = nu2;
      break;
    }
    p = static_cast<Single>(p - 2.0 * t / k);
    t = static_cast<Single>(ratio * t);
  }
  // Second series, up to nu1.
  for (int k = a; k < nu1; k += 2) {
    const double ratio = (static_cast<double>(m) / k + 1) * (1 - X);
    if (NegligibleTerm(t, k, p, ratio)) break;
    p = static_cast<Single>(p + 2.0 * t / k);
    t = static_cast<Single>(ratio * t);
  }
  return p;
}

// ---- The exact F tail ----

// At u = 1/(1 + F nu1/nu2) the F tail is I_u(nu2/2, nu1/2); its slope in u is the beta density.
TailPoint ExactFTail(double a, double b, double logBeta, double u) {
  return {IncompleteBetaD(u, a, b),
          std::exp((a - 1) * std::log(u) + (b - 1) * std::log1p(-u) - logBeta)};
}

// How far the single-precision series may stray from the exact tail near a crossing, by rounding
// that grows with the number of its terms: measured at most 4e-7 up to 10 degrees of freedom and
// 7e-6 at 1000, allowed five and four times that.
double SeriesDeviation(int degreesOfFreedom) { return 2e-6 + 3e-8 * degreesOfFreedom; }

// Inverse of Paulson's approximation: also a start for the crossing (NaN where it does not apply).
double PaulsonUpperQuantile(Integer nu1, Integer nu2, Single p) {
  const double z = NormalUpperQuantile(p);
  const double a = static_cast<Single>(2.0 / (9.0 * nu1));
  const double b = static_cast<Single>(2.0 / (9.0 * nu2));
  const double R =
      static_cast<Single>(std::sqrt((1 - b) * (1 - b) * a + (1 - a) * (1 - a) * b - a * b * z * z));
  const double root = ((1 - a) * (1 - b) + z * R) / ((1 - b) * (1 - b) - b * z * z);
  return root * root * root;
}

Single FUpperQuantileBySeries(Integer nu1, Integer nu2, Single p) {
  const auto valueAt = [=](Single u) { return static_cast<Single>((1.0 / u - 1) * nu2 / nu1); };
  const auto tailAt = [=](Single F) { return FTail(nu1, nu2, F); };
  if (!ReplayableProbability(p)) return BisectUpperQuantile(p, valueAt, tailAt);
  const double a = nu2 / 2.0, b = nu1 / 2.0;
  const double logBeta = LogGammaD(a) + LogGammaD(b) - LogGammaD(a + b);
  const auto exactTailAt = [=](double u) { return ExactFTail(a, b, logBeta, u); };
  const Crossing c =
      FindCrossing(exactTailAt, p, 1 / (1 + PaulsonUpperQuantile(nu1, nu2, p) * nu1 / nu2));
  return ReplayedBisection(p, valueAt, tailAt, c, SeriesDeviation(std::max(nu1, nu2)));
}

// A search asks for the same few quantiles again and again: at every trial point beyond the cap,
// and at every one with the same rounded degrees of freedom. The last ones are remembered.
struct RememberedQuantile {
  Integer nu1 = 0, nu2 = 0;
  Single p = 0, F = 0;
};
thread_local std::array<RememberedQuantile, 8> RecentQuantiles{};
thread_local std::size_t OldestRecentQuantile = 0;

Single FUpperQuantile(Integer nu1, Integer nu2, Single p) {
  if (nu1 < 1 || nu2 < 1) return NaN;
  if (nu1 > 30 && nu2 > 30) return static_cast<Single>(PaulsonUpperQuantile(nu1, nu2, p));
  for (const RememberedQuantile& q : RecentQuantiles) {
    if (q.nu1 == nu1 && q.nu2 == nu2 && q.p == p) return q.F;
  }
  const Single F = FUpperQuantileBySeries(nu1, nu2, p);
  RecentQuantiles[OldestRecentQuantile] = {nu1, nu2, p, F};
  OldestRecentQuantile = (OldestRecentQuantile + 1) % RecentQuantiles.size();
  return F;
}

// Both degrees of freedom above 10: the e^(2w) approximation.
Single FQuantileClosedForm(Single p, Single f1, Single f2) {
  const double z = NormalQuantile(p);
  const double lambda = static_cast<Single>((z * z - 3) / 6);
  const double r1 = 1 / (f1 - 1.0), r2 = 1 / (f2 - 1.0);
  const double h = static_cast<Single>(2 / (r1 + r2));
  const Single w = static_cast<Single>(z * std::sqrt(h + lambda) / h -
                                       (r1 - r2) * (lambda + 5.0 / 6 - 2 / (3 * h)));
  return static_cast<Single>(SafeExp(static_cast<Single>(2.0 * w)));
}

}  // namespace

void ChiSquareUpper(Integer mode, Integer n, Single& x, Single& p) {
  if (mode == 1) {
    p = ChiSquareTail(n, x);
  } else if (mode == 2) {
    x = ChiSquareUpperQuantile(n, p);
  }
}

Single ChiSquareCdf(Single x, Single f) {
  if (x <= static_cast<Single>(1e-10)) return 0;
  if (f <= 0) return 1;
  // chi2_f / f is an F with f and (nearly) infinitely many degrees of freedom.
  if (f <= 21) return FCdf(static_cast<Single>(static_cast<double>(x) / f), f, 10000);
  const double h = 2 / (9.0 * f);  // Wilson-Hilferty
  const Single z =
      static_cast<Single>((std::pow(static_cast<double>(x) / f, 1.0 / 3) - (1 - h)) / std::sqrt(h));
  return NormalCdf(z);
}

Single ChiSquareQuantile(Single p, Single f) {
  if (f > 10) {
    // f / chi2_f is an F with infinitely many numerator degrees of freedom (999999 stands in).
    return static_cast<Single>(f / FQuantile(static_cast<Single>(1.0 - p), 999999, f));
  }
  Single x = 0, q = static_cast<Single>(1.0 - p);
  ChiSquareUpper(2, RoundHalfEven(f), x, q);
  return x;
}

void FUpper(Integer mode, Integer nu1, Integer nu2, Single& F, Single& p) {
  if (mode == 1) {
    p = FTail(nu1, nu2, F);
  } else if (mode == 2) {
    F = FUpperQuantile(nu1, nu2, p);
  }
}

Single FCdf(Single F, Single f1, Single f2) {
  if (!(f1 > 0 && f2 > 0)) return NaN;
  const Single y = static_cast<Single>(f2 / (static_cast<double>(F) * f1 + f2));
  // y = 0 comes from an infinite F, where the whole distribution lies below it.
  if (y <= 0) return F > 0 ? 1 : 0;
  if ((f1 > 100 || f2 > 100) && f1 > 10 && f2 > 10) {  // Paulson
    const double a = 2 / (9.0 * f1), b = 2 / (9.0 * f2);
    const Single z =
        static_cast<Single>((std::pow(static_cast<double>(F), 1.0 / 3) * (1 - b) - (1 - a)) /
                            std::sqrt(a + b * std::pow(static_cast<double>(F), 2.0 / 3)));
    return NormalCdf(z);
  }
  return static_cast<Single>(
      1.0 - IncompleteBeta(y, static_cast<Single>(f2 / 2.0), static_cast<Single>(f1 / 2.0)));
}

void FQuantileDegrees(Single& f1, Single& f2) {
  if (f1 > 10 && f2 > 10) return;
  f1 = MinSng(f1, 1000);
  f2 = MinSng(f2, 1000);
}

Single FQuantile(Single p, Single f1, Single f2) {
  if (f1 > 10 && f2 > 10) return FQuantileClosedForm(p, f1, f2);
  FQuantileDegrees(f1, f2);
  if (f1 <= 0.5f || f2 <= 0.5f) return static_cast<Single>(NoValue);
  Single F = 0, q = static_cast<Single>(1.0 - p);
  FUpper(2, RoundHalfEven(f1), RoundHalfEven(f2), F, q);
  return F;
}

Single NoncentralTCdf(Single t, Single f, Single delta) {
  if (!(f > 0)) return NaN;
  const double T = t;
  return NormalCdf(
      static_cast<Single>((T * (1 - 1 / (4.0 * f)) - delta) / std::sqrt(1 + T * T / (2.0 * f))));
}
