#include "stats/PROBDIST2.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <numbers>

#include "stats/PROBDIST.h"

namespace {

constexpr double NaN = std::numeric_limits<double>::quiet_NaN();
constexpr double Inf = std::numeric_limits<double>::infinity();
constexpr double Eps = 1e-15;
constexpr double Tiny = 1e-300;  // keeps the Lentz denominators off zero
const double LnSqrt2Pi = 0.5 * std::log(2 * std::numbers::pi);

// --- Point probabilities (Loader 2000, "Fast and accurate computation of binomial
// probabilities"): the saddle-point form keeps full relative accuracy where differences of
// log-gammas of 10^5 or more would lose five digits.

// ln Gamma(n + 1) - (n + 1/2) ln n + n - ln sqrt(2 pi), the error of Stirling's formula, n > 0.
double StirlingError(double n) {
  if (n <= 15) return LogGammaD(n + 1) - (n + 0.5) * std::log(n) + n - LnSqrt2Pi;
  const double s0 = 1.0 / 12, s1 = 1.0 / 360, s2 = 1.0 / 1260, s3 = 1.0 / 1680, s4 = 1.0 / 1188;
  const double nn = n * n;
  if (n > 500) return (s0 - s1 / nn) / n;
  if (n > 80) return (s0 - (s1 - s2 / nn) / nn) / n;
  if (n > 35) return (s0 - (s1 - (s2 - s3 / nn) / nn) / nn) / n;
  return (s0 - (s1 - (s2 - (s3 - s4 / nn) / nn) / nn) / nn) / n;
}

// x ln(x / np) + np - x, the deviance term, without cancellation when x is close to np.
double Deviance(double x, double np) {
  if (std::fabs(x - np) < 0.1 * (x + np)) {
    const double v = (x - np) / (x + np);
    double s = (x - np) * v, ej = 2 * x * v;
    for (int j = 1; j < 1000; ++j) {
      ej *= v * v;
      const double next = s + ej / (2 * j + 1);
      if (next == s) return next;
      s = next;
    }
    return s;
  }
  return x * std::log(x / np) + np - x;
}

// Gamma(n + 1) / (Gamma(x + 1) Gamma(y + 1)) p^x q^y, n = x + y, for real x, y >= 0. Both counts
// and both probabilities (q = 1 - p) are given, so that none is the rounded difference of two
// others.
double BinomialPoint(double x, double y, double p, double q) {
  if (x < 0 || y < 0) return 0;
  const double n = x + y;
  if (p == 0) return x == 0 ? 1 : 0;
  if (q == 0) return y == 0 ? 1 : 0;
  if (x == 0) return n == 0 ? 1 : std::exp(p < 0.1 ? -Deviance(n, n * q) - n * p : n * std::log(q));
  if (y == 0) return std::exp(q < 0.1 ? -Deviance(n, n * p) - n * q : n * std::log(p));
  const double lc = StirlingError(n) - StirlingError(x) - StirlingError(y) - Deviance(x, n * p) -
                    Deviance(y, n * q);
  const double lf = std::log(2 * std::numbers::pi) + std::log(x) + std::log(y) - std::log(n);
  return std::exp(lc - 0.5 * lf);
}

// m^x e^(-m) / Gamma(x + 1) for real x >= 0.
double PoissonPoint(double x, double m) {
  if (m == 0) return x == 0 ? 1 : 0;
  if (x == 0) return std::exp(-m);
  if (x < 0) return 0;
  return std::exp(LogPoissonPoint(x, m));
}

// x^a y^b / B(a, b) with y = 1 - x: the front factor of the incomplete beta.
double BetaFront(double x, double y, double a, double b) {
  return BinomialPoint(a, b, x, y) * a * b / (a + b);
}

// --- Incomplete beta ---------------------------------------------------------------------

// The continued fraction of I_x(a, b) (modified Lentz), converging fast for x < (a+1)/(a+b+2).
// Its first denominator 1 - (a + b) x / (a + 1) is taken from y = 1 - x when x is near 1, where
// it would cancel.
double BetaFraction(double x, double y, double a, double b) {
  auto keep = [](double v) { return std::fabs(v) < Tiny ? Tiny : v; };
  const double qab = a + b, qap = a + 1, qam = a - 1;
  const double first = x < 0.5 ? 1 - qab * x / qap : (1 - b + qab * y) / qap;
  double c = 1, d = 1 / keep(first), h = d;
  for (int m = 1; m <= 1000; ++m) {
    const int m2 = 2 * m;
    double aa = m * (b - m) * x / ((qam + m2) * (a + m2));
    d = 1 / keep(1 + aa * d);
    c = keep(1 + aa / c);
    h *= d * c;
    aa = -(a + m) * (qab + m) * x / ((a + m2) * (qap + m2));
    d = 1 / keep(1 + aa * d);
    c = keep(1 + aa / c);
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1) < Eps) break;
  }
  return h;
}

struct Tails {
  double lower, upper;
};

// I_x(a, b) and 1 - I_x(a, b), x + y = 1, both in (0, 1), a, b > 0: the tail on which the
// fraction converges is computed directly, the other as its complement.
Tails BetaTails(double x, double y, double a, double b) {
  const double front = BetaFront(x, y, a, b);
  if (x < (a + 1) / (a + b + 2)) {
    const double lower = std::min(1.0, front * BetaFraction(x, y, a, b) / a);
    return {lower, 1 - lower};
  }
  const double upper = std::min(1.0, front * BetaFraction(y, x, b, a) / b);
  return {1 - upper, upper};
}

bool PositiveFinite(double v) { return v > 0 && std::isfinite(v); }

// --- Incomplete gamma --------------------------------------------------------------------

// P(a, x) and Q(a, x) for a > 0, 0 < x < inf. The passes grow like sqrt(a), hence the bound.
Tails GammaTails(double a, double x) {
  const double front = PoissonPoint(a, x);  // x^a e^-x / Gamma(a + 1)
  const int passes = 1000 + static_cast<int>(20 * std::sqrt(a));
  if (x < a + 1) {
    double term = 1, sum = 1;
    for (int n = 1; n <= passes; ++n) {
      term *= x / (a + n);
      sum += term;
      if (term < sum * Eps) break;
    }
    const double p = std::min(1.0, front * sum);
    return {p, 1 - p};
  }
  auto keep = [](double v) { return std::fabs(v) < Tiny ? Tiny : v; };
  double b = x + 1 - a, c = 1 / Tiny, d = 1 / b, h = d;
  for (int i = 1; i <= passes; ++i) {
    const double an = -i * (i - a);
    b += 2;
    d = 1 / keep(an * d + b);
    c = keep(b + an / c);
    const double del = d * c;
    h *= del;
    if (std::fabs(del - 1) < Eps) break;
  }
  const double q = std::min(1.0, a * front * h);  // x^a e^-x / Gamma(a) times the fraction
  return {1 - q, q};
}

// --- Quantiles -----------------------------------------------------------------------------

// The root of an increasing g on the whole line by Newton steps from u0. Until both ends of a
// bracket are known a step is at most `reach` long (doubling each time it is cut), so a flat
// tail cannot throw it to an absurd u; once they are, a step that leaves the bracket (or has no
// slope) is replaced by bisection. Stops at |step| <= 1e-14 (a relative error of that size in
// e^u) or after 200 steps.
template <class G, class Slope>
double SolveIncreasing(G g, Slope slope, double u0) {
  double lo = -Inf, hi = Inf, u = u0, reach = 1;
  double gu = g(u);
  for (int i = 0; i < 200 && gu != 0; ++i) {
    (gu < 0 ? lo : hi) = u;
    const double s = slope(u);
    double next = s > 0 ? u - gu / s : NaN;
    if (std::isfinite(lo) && std::isfinite(hi)) {
      if (!(next > lo && next < hi)) next = (lo + hi) / 2;
    } else if (!(std::fabs(next - u) <= reach) || !(next > lo && next < hi)) {
      next = gu < 0 ? u + reach : u - reach;
      reach *= 2;
    }
    const double change = next - u;
    u = next;
    gu = g(u);
    const double tolerance = 1e-14 * std::max(1.0, std::fabs(u));
    if (std::fabs(change) <= tolerance || hi - lo <= tolerance) break;
  }
  return u;
}

// --- Counts ------------------------------------------------------------------------------

// The smallest k in [lo, hi] where the monotone predicate holds (hi + 1 when none), by
// galloping from the guess and bisecting the bracket: O(log(hi - lo)) calls.
template <class Pred>
long long FirstTrue(Pred holds, long long lo, long long hi, long long guess) {
  long long below = lo - 1, above = hi + 1;  // holds() is false at below, true at above
  guess = std::clamp(guess, lo, hi);
  long long step = 1;
  if (holds(guess)) {
    above = guess;
    for (long long c = above - step; c > below; c = above - step) {
      if (!holds(c)) {
        below = c;
        break;
      }
      above = c;
      step *= 2;
    }
  } else {
    below = guess;
    for (long long c = below + step; c < above; c = below + step) {
      if (holds(c)) {
        above = c;
        break;
      }
      below = c;
      step *= 2;
    }
  }
  while (above - below > 1) {
    const long long mid = below + (above - below) / 2;
    (holds(mid) ? above : below) = mid;
  }
  return above;
}

// A tail probability at the level within rounding reaches it (the tails are accurate to about
// 1e-12 relative, so an exact tie such as P(X >= 1) = p = a for n = 1 must not hinge on it).
bool AtMost(double probability, double a) { return probability <= a * (1 + 1e-12); }

// Normal-approximation guess of the count with tail probability a above (sign +1) or below
// (sign -1) the mean.
long long NormalGuess(double mean, double sd, double a, int sign) {
  const double z = NormalQuantile(static_cast<Single>(std::clamp(1 - a, 1e-7, 1 - 1e-7)));
  const double k = mean + sign * z * sd;
  return static_cast<long long>(std::clamp(k, -1.0, 2e9));
}

int ToCount(long long k) { return static_cast<int>(std::clamp<long long>(k, -1, INT_MAX)); }

// --- Hypergeometric --------------------------------------------------------------------------

struct Urn {
  int N, M, n;
  int Lowest() const { return std::max(0, n - (N - M)); }
  int Highest() const { return std::min(n, M); }
  bool Valid() const { return N >= 0 && M >= 0 && M <= N && n >= 0 && n <= N; }
  // P(X = x) for x in the support (R's dhyper form of Loader 2000).
  double Point(int x) const {
    const double p = static_cast<double>(n) / N, q = static_cast<double>(N - n) / N;
    return BinomialPoint(x, M - x, p, q) * BinomialPoint(n - x, N - M - n + x, p, q) /
           BinomialPoint(n, N - n, p, q);
  }
  // p(x + 1) / p(x) and p(x - 1) / p(x).
  double RatioUp(int x) const {
    return (static_cast<double>(M - x) * (n - x)) / ((x + 1.0) * (N - M - n + x + 1.0));
  }
  double RatioDown(int x) const {
    return (static_cast<double>(x) * (N - M - n + x)) / ((M - x + 1.0) * (n - x + 1.0));
  }
  // The sum of p(x) from x = from towards the end of the support (direction +1 or -1), stopped
  // once the terms fall and the geometric bound on the rest is below 1e-16 of the sum.
  double TailFrom(int from, int direction) const {
    const int end = direction > 0 ? Highest() : Lowest();
    double term = Point(from), sum = term;
    for (int x = from; x != end; x += direction) {
      const double ratio = direction > 0 ? RatioUp(x) : RatioDown(x);
      term *= ratio;
      sum += term;
      if (ratio < 1 && term * ratio < 1e-16 * sum * (1 - ratio)) break;
    }
    return std::min(1.0, sum);
  }
};

}  // namespace

double LogGammaD(double x) {
  if (!(x > 0)) return NaN;
  if (x == Inf) return Inf;
  if (x < 0.5) return LogGammaD(x + 1) - std::log(x);
  static constexpr double c[9] = {
      0.99999999999980993,  676.5203681218851,     -1259.1392167224028,
      771.32342877765313,   -176.61502916214059,   12.507343278686905,
      -0.13857109526572012, 9.9843695780195716e-6, 1.5056327351493116e-7};
  const double z = x - 1;
  double s = c[0];
  for (int i = 1; i < 9; ++i) s += c[i] / (z + i);
  const double t = z + 7.5;
  return LnSqrt2Pi + (z + 0.5) * std::log(t) - t + std::log(s);
}

double IncompleteBetaD(double x, double a, double b) {
  if (std::isnan(x) || !PositiveFinite(a) || !PositiveFinite(b)) return NaN;
  if (x <= 0) return 0;
  if (x >= 1) return 1;
  return BetaTails(x, 1 - x, a, b).lower;
}

double IncompleteGammaP(double a, double x) {
  if (std::isnan(x) || !PositiveFinite(a)) return NaN;
  if (x <= 0) return 0;
  if (x == Inf) return 1;
  return GammaTails(a, x).lower;
}

double IncompleteGammaQ(double a, double x) {
  if (std::isnan(x) || !PositiveFinite(a)) return NaN;
  if (x <= 0) return 1;
  if (x == Inf) return 0;
  return GammaTails(a, x).upper;
}

double NormalCdfD(double z) { return 0.5 * std::erfc(-z / std::numbers::sqrt2); }

namespace {

// P(T > t) for t >= 0.
double StudentTUpper(double t, double f) {
  if (t == Inf) return 0;
  const double denom = f + t * t;
  return 0.5 * BetaTails(f / denom, t * t / denom, f / 2, 0.5).lower;
}

}  // namespace

double StudentTCdfD(double t, double f) {
  if (std::isnan(t) || !(f > 0)) return NaN;
  if (t == 0) return 0.5;
  const double upper = StudentTUpper(std::fabs(t), f);
  return t > 0 ? 1 - upper : upper;
}

double StudentTQuantileD(double p, double f) {
  if (!(p >= 0 && p <= 1) || !(f > 0)) return NaN;
  if (p == 0) return -Inf;
  if (p == 1) return Inf;
  if (p == 0.5) return 0;
  const double tail = std::min(p, 1 - p);
  // |t| = e^u with P(T > e^u) = tail; the slope of the upper tail in u is -t times the density.
  const double lnC =
      LogGammaD((f + 1) / 2) - LogGammaD(f / 2) - 0.5 * std::log(f * std::numbers::pi);
  auto g = [&](double u) { return tail - StudentTUpper(std::exp(u), f); };
  auto slope = [&](double u) {
    const double t = std::exp(u);
    return t * std::exp(lnC - (f + 1) / 2 * std::log1p(t * t / f));
  };
  const Single start =
      std::fabs(StudentTQuantile(static_cast<Single>(1 - tail), static_cast<Single>(f)));
  const double u0 = std::isfinite(start) && start > 0 ? std::log(start) : 0;
  const double t = std::exp(SolveIncreasing(g, slope, u0));
  return p < 0.5 ? -t : t;
}

double FCdfD(double x, double f1, double f2) {
  if (std::isnan(x) || !(f1 > 0) || !(f2 > 0)) return NaN;
  if (x <= 0) return 0;
  if (x == Inf) return 1;
  const double denom = f1 * x + f2;
  return BetaTails(f1 * x / denom, f2 / denom, f1 / 2, f2 / 2).lower;
}

double FQuantileD(double p, double f1, double f2) {
  if (!(p >= 0 && p <= 1) || !(f1 > 0) || !(f2 > 0)) return NaN;
  if (p == 0) return 0;
  if (p == 1) return Inf;
  // In u = ln x the slope of I_y(a, b) is y^a (1 - y)^b / B(a, b).
  const double a = f1 / 2, b = f2 / 2;
  auto parts = [&](double u) {
    const double x = std::exp(u), denom = f1 * x + f2;
    return x == Inf ? Tails{1, 0} : Tails{f1 * x / denom, f2 / denom};
  };
  auto g = [&](double u) {
    const Tails y = parts(u);
    if (y.lower <= 0) return -p;
    if (y.upper <= 0) return 1 - p;
    const Tails cdf = BetaTails(y.lower, y.upper, a, b);
    return p > 0.5 ? (1 - p) - cdf.upper : cdf.lower - p;  // 1 - p is exact there
  };
  auto slope = [&](double u) {
    const Tails y = parts(u);
    return BetaFront(y.lower, y.upper, a, b);
  };
  // Paulson's (1942) start: (1 - B) x - (1 - A) over sqrt(B x^2 + A) is nearly normal for
  // x = F^(1/3), A = 2/(9 f1), B = 2/(9 f2); solved for x with the normal quantile z.
  const double z = NormalQuantile(static_cast<Single>(std::clamp(p, 1e-7, 1 - 1e-7)));
  const double A = 2 / (9 * f1), B = 2 / (9 * f2);
  const double denom = (1 - B) * (1 - B) - z * z * B;
  const double root = (1 - A) * (1 - A) * B + (1 - B) * (1 - B) * A - z * z * A * B;
  const double x = denom > 0 && root >= 0 ? ((1 - A) * (1 - B) + z * std::sqrt(root)) / denom : 0;
  return std::exp(SolveIncreasing(g, slope, x > 0 ? 3 * std::log(x) : 0));
}

double NoncentralFCdf(double x, double f1, double f2, double lambda) {
  if (std::isnan(x) || !(f1 > 0) || !(f2 > 0) || !(lambda >= 0)) return NaN;
  if (x <= 0) return 0;
  if (x == Inf) return 1;
  if (lambda == 0) return FCdfD(x, f1, f2);
  if (lambda == Inf) return 0;
  const double denom = f1 * x + f2, y = f1 * x / denom, yc = f2 / denom;
  if (y <= 0) return 0;
  const double h = lambda / 2, b = f2 / 2;
  const double j0 = std::floor(h);
  const double a0 = f1 / 2 + j0;

  // Upwards from the mode: I(a + 1) = I(a) - T(a), T(a + 1) = T(a) y (a + b) / (a + 1), with
  // T(a) = y^a (1 - y)^b / (a B(a, b)); downwards: T(a - 1) = T(a) a / (y (a - 1 + b)),
  // I(a - 1) = I(a) + T(a - 1).
  const double iMode = BetaTails(y, yc, a0, b).lower, tMode = BetaFront(y, yc, a0, b) / a0;
  const double wMode = PoissonPoint(j0, h);
  double jUp = j0, iUp = iMode, tUp = tMode, wUp = wMode;
  double jDown = j0, iDown = iMode, tDown = tMode, wDown = wMode;
  double sum = wMode * iMode, weights = wMode;
  int terms = 1;
  for (; terms < 20000 && 1 - weights >= 1e-12; ++terms) {
    const double nextUp = wUp * h / (jUp + 1), nextDown = jDown > 0 ? wDown * jDown / h : 0;
    if (nextUp == 0 && nextDown == 0) break;
    if (nextUp >= nextDown) {
      const double a = f1 / 2 + jUp;
      iUp = std::max(0.0, iUp - tUp);
      tUp *= y * (a + b) / (a + 1);
      ++jUp;
      wUp = nextUp;
      sum += wUp * iUp;
      weights += wUp;
    } else {
      const double a = f1 / 2 + jDown;
      tDown *= a / (y * (a - 1 + b));
      iDown = std::min(1.0, iDown + tDown);
      --jDown;
      wDown = nextDown;
      sum += wDown * iDown;
      weights += wDown;
    }
  }
  if (terms >= 20000) {
    // Each unsummed side weighted with its outermost incomplete beta.
    sum += PoissonLower(static_cast<int>(std::min(jDown - 1, 2e9)), h) * iDown +
           PoissonUpper(static_cast<int>(std::min(jUp + 1, 2e9)), h) * iUp;
  }
  return std::clamp(sum, 0.0, 1.0);
}

double BinomialUpper(int k, int n, double p) {
  if (n < 0 || !(p >= 0 && p <= 1)) return NaN;
  if (k <= 0) return 1;
  if (k > n || p == 0) return 0;
  if (p == 1) return 1;
  return BetaTails(p, 1 - p, k, n - k + 1.0).lower;
}

double BinomialLower(int k, int n, double p) {
  if (n < 0 || !(p >= 0 && p <= 1)) return NaN;
  if (k < 0) return 0;
  if (k >= n || p == 0) return 1;
  if (p == 1) return 0;
  return BetaTails(p, 1 - p, k + 1.0, n - k).upper;
}

double PoissonUpper(int k, double m) {
  if (!(m >= 0)) return NaN;
  if (k <= 0) return 1;
  if (m == 0) return 0;
  if (m == Inf) return 1;
  return GammaTails(k, m).lower;
}

double PoissonLower(int k, double m) {
  if (!(m >= 0)) return NaN;
  if (k < 0) return 0;
  if (m == 0) return 1;
  if (m == Inf) return 0;
  return GammaTails(k + 1.0, m).upper;
}

double GammaQuantile(double p, double a) {
  if (!(p >= 0 && p <= 1) || !PositiveFinite(a)) return NaN;
  if (p == 0) return 0;
  if (p == 1) return Inf;
  // Wilson-Hilferty: (x / a)^(1/3) is nearly normal with mean 1 - 1/(9a) and variance 1/(9a);
  // for small shapes P(a, x) ~ x^a / Gamma(a + 1) is the better start.
  const double z = NormalQuantile(static_cast<Single>(std::clamp(p, 1e-7, 1 - 1e-7)));
  const double c = 1 / (9 * a);
  const double wh = a * std::pow(1 - c + z * std::sqrt(c), 3);
  const double u0 = wh > 0.01 * a ? std::log(wh) : (std::log(p) + LogGammaD(a + 1)) / a;
  auto g = [&](double u) {
    const double x = std::exp(u);
    if (x <= 0) return -p;
    if (x == Inf) return 1 - p;
    const Tails cdf = GammaTails(a, x);
    return p > 0.5 ? (1 - p) - cdf.upper : cdf.lower - p;  // 1 - p is exact there
  };
  auto slope = [&](double u) { return a * PoissonPoint(a, std::exp(u)); };  // x^a e^-x / Gamma(a)
  return std::exp(SolveIncreasing(g, slope, u0));
}

double HyperUpper(int k, int N, int M, int n) {
  const Urn urn{N, M, n};
  if (!urn.Valid()) return NaN;
  if (k <= urn.Lowest()) return 1;
  if (k > urn.Highest()) return 0;
  return urn.TailFrom(k, +1);
}

double HyperLower(int k, int N, int M, int n) {
  const Urn urn{N, M, n};
  if (!urn.Valid()) return NaN;
  if (k < urn.Lowest()) return 0;
  if (k >= urn.Highest()) return 1;
  return urn.TailFrom(k, -1);
}

int BinomialCriticalRight(int n, double p, double a) {
  if (n < 0 || !(p >= 0 && p <= 1) || std::isnan(a)) return -1;
  a = std::max(a, 0.0);  // a level below 0 leaves only the empty tail
  const long long guess = NormalGuess(n * p, std::sqrt(n * p * (1 - p)), a, +1) + 1;
  return ToCount(FirstTrue([&](long long k) { return AtMost(BinomialUpper(ToCount(k), n, p), a); },
                           0, n + 1LL, guess));
}

int BinomialCriticalLeft(int n, double p, double a) {
  if (n < 0 || !(p >= 0 && p <= 1) || std::isnan(a)) return -1;
  const long long guess = NormalGuess(n * p, std::sqrt(n * p * (1 - p)), a, -1);
  return ToCount(FirstTrue([&](long long k) { return !AtMost(BinomialLower(ToCount(k), n, p), a); },
                           0, n, guess + 1) -
                 1);
}

int PoissonCriticalRight(double m, double a) {
  if (!(m >= 0 && m < 1e9) || std::isnan(a)) return -1;
  a = std::max(a, 0.0);  // a level below 0 leaves only the empty tail
  const long long guess = NormalGuess(m, std::sqrt(m), a, +1) + 1;
  return ToCount(FirstTrue([&](long long k) { return AtMost(PoissonUpper(ToCount(k), m), a); }, 0,
                           INT_MAX - 1, guess));
}

int PoissonCriticalLeft(double m, double a) {
  if (!(m >= 0 && m < 1e9) || std::isnan(a)) return -1;
  const long long guess = NormalGuess(m, std::sqrt(m), a, -1);
  return ToCount(FirstTrue([&](long long k) { return !AtMost(PoissonLower(ToCount(k), m), a); }, 0,
                           INT_MAX - 1, guess + 1) -
                 1);
}

int HyperCriticalRight(int N, int M, int n, double a) {
  const Urn urn{N, M, n};
  if (!urn.Valid() || std::isnan(a)) return -1;
  a = std::max(a, 0.0);  // a level below 0 leaves only the empty tail
  const double f = N > 1 ? static_cast<double>(N - n) / (N - 1) : 0;
  const double mean = static_cast<double>(n) * M / std::max(N, 1);
  const double sd = std::sqrt(mean * (1 - static_cast<double>(M) / std::max(N, 1)) * f);
  return ToCount(FirstTrue([&](long long k) { return AtMost(HyperUpper(ToCount(k), N, M, n), a); },
                           urn.Lowest(), urn.Highest() + 1LL, NormalGuess(mean, sd, a, +1) + 1));
}

int HyperCriticalLeft(int N, int M, int n, double a) {
  const Urn urn{N, M, n};
  if (!urn.Valid() || std::isnan(a)) return -1;
  const double f = N > 1 ? static_cast<double>(N - n) / (N - 1) : 0;
  const double mean = static_cast<double>(n) * M / std::max(N, 1);
  const double sd = std::sqrt(mean * (1 - static_cast<double>(M) / std::max(N, 1)) * f);
  return ToCount(FirstTrue([&](long long k) { return !AtMost(HyperLower(ToCount(k), N, M, n), a); },
                           urn.Lowest(), urn.Highest(), NormalGuess(mean, sd, a, -1) + 1) -
                 1);
}

double ChiDensity(double x, double f) {
  if (std::isnan(x) || !PositiveFinite(f)) return NaN;
  if (x < 0 || x == Inf) return 0;
  if (x == 0) return f > 1 ? 0 : f == 1 ? std::sqrt(2 / std::numbers::pi) : Inf;
  return std::exp((f - 1) * std::log(x) - x * x / 2 - LogGammaD(f / 2) -
                  (f / 2 - 1) * std::numbers::ln2);
}

// --- Tails carried along a growing sample ------------------------------------------------------

bool BinomialModel::Valid(int n) const { return n >= 0 && p >= 0 && p <= 1; }
double BinomialModel::Upper(int k, int n) const { return BinomialUpper(k, n, p); }
double BinomialModel::Point(int j, int n) const {
  return j < 0 || j > n ? 0 : BinomialPoint(j, n - j, p, 1 - p);
}
double BinomialModel::Gain(int, int) const { return p; }
double BinomialModel::TrialRatio(int j, int n) const { return (n + 1.0) * (1 - p) / (n + 1.0 - j); }
double BinomialModel::CountRatio(int j, int n) const { return (n - j) * p / ((j + 1.0) * (1 - p)); }

bool HyperModel::Valid(int n) const { return Urn{N, M, n}.Valid(); }
double HyperModel::Upper(int k, int n) const { return HyperUpper(k, N, M, n); }
double HyperModel::Point(int j, int n) const {
  const Urn urn{N, M, n};
  if (j < urn.Lowest() || j > urn.Highest()) return 0;
  return urn.Lowest() == urn.Highest() ? 1 : urn.Point(j);
}
double HyperModel::Gain(int j, int n) const { return (M - j) / static_cast<double>(N - n); }
double HyperModel::TrialRatio(int j, int n) const {
  return (n + 1.0) * (N - M - n + j) / ((n + 1.0 - j) * (N - n));
}
double HyperModel::CountRatio(int j, int n) const { return Urn{N, M, n}.RatioUp(j); }

template <class Model>
UpperTailStepper<Model>::UpperTailStepper(Model model, int k, int n) : model_(model), k_(k), n_(n) {
  Recompute();
}

template <class Model>
void UpperTailStepper<Model>::Recompute() {
  sinceRecompute_ = 0;
  if (!model_.Valid(n_)) {
    upper_ = pointBelow_ = NaN;
    return;
  }
  upper_ = model_.Upper(k_, n_);
  pointBelow_ = model_.Point(k_ - 1, n_);
}

// Keeps a recurrence's point probability unless it left the support or it is time to re-anchor.
template <class Model>
void UpperTailStepper<Model>::Settle(double newPoint) {
  if (++sinceRecompute_ >= 256 || !(newPoint > 0 && std::isfinite(newPoint)) ||
      !(upper_ >= 0 && upper_ <= 1))
    return Recompute();
  pointBelow_ = newPoint;
}

template <class Model>
void UpperTailStepper<Model>::AddObservation() {
  if (!(pointBelow_ > 0)) {  // the tail only changes through P(X = k - 1)
    ++n_;
    return Recompute();
  }
  upper_ += model_.Gain(k_ - 1, n_) * pointBelow_;
  const double next = pointBelow_ * model_.TrialRatio(k_ - 1, n_);
  ++n_;
  Settle(next);
}

template <class Model>
void UpperTailStepper<Model>::RaiseCount() {
  if (!(pointBelow_ > 0)) {
    ++k_;
    return Recompute();
  }
  const double atK = pointBelow_ * model_.CountRatio(k_ - 1, n_);
  upper_ -= atK;
  ++k_;
  Settle(atK);
}

template class UpperTailStepper<BinomialModel>;
template class UpperTailStepper<HyperModel>;

double LogPoissonPoint(double x, double m) {
  return -StirlingError(x) - Deviance(x, m) - 0.5 * std::log(2 * std::numbers::pi * x);
}
