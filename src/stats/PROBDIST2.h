#pragma once
// Double-precision distribution routines for the exact methods: log-gamma, the regularized
// incomplete beta and gamma functions, the normal, t and central and non-central F
// distributions, the binomial, Poisson and hypergeometric tails with their critical counts, the
// chi density and 16-point Gauss-Legendre quadrature.
//
// Every routine takes its arguments explicitly and keeps no state. Arguments outside a routine's
// domain give NaN (counts: the value documented per routine); every loop has a fixed bound, so
// nothing hangs, and the point probabilities use Loader's saddle-point form, so nothing overflows
// for sample sizes up to 10^5 and Poisson means up to 10^7.

// ln Gamma(x) for x > 0. Lanczos (1964) series with g = 7 and nine coefficients (Godfrey's set);
// absolute error about 1e-15 for x up to 10, relative error about 1e-15 beyond.
double LogGammaD(double x);

// I_x(a, b), the regularized incomplete beta function, for x in [0, 1] and real a, b > 0
// (0 below 0 and 1 above 1). Continued fraction by the modified Lentz method (Press et al.,
// Numerical Recipes 3rd ed. 2007, section 6.4), on whichever tail converges; at most 1000 passes.
double IncompleteBetaD(double x, double a, double b);

// P(a, x) and Q(a, x) = 1 - P(a, x), the regularized incomplete gamma functions, for a > 0 and
// x >= 0 (P = 0 for x <= 0). Series below x = a + 1, Lentz continued fraction above (Numerical
// Recipes 3rd ed. 2007, section 6.2); each computes the smaller tail directly.
double IncompleteGammaP(double a, double x);
double IncompleteGammaQ(double a, double x);

// Phi(z) with relative error about 1e-15 in either tail: Phi(z) = erfc(-z / sqrt 2) / 2 with the
// C library's rational-approximation erfc (accuracy of Cody 1969).
double NormalCdfD(double z);

// Student's t with real f > 0 degrees of freedom: P(T <= t) = 1 - I_{f/(f+t^2)}(f/2, 1/2) / 2 for
// t >= 0 (Abramowitz & Stegun 26.7.1); the quantile by safeguarded Newton steps on ln|t|, relative
// error 1e-13 (-inf at p = 0, +inf at p = 1).
double StudentTCdfD(double t, double f);
double StudentTQuantileD(double p, double f);

// Central F with real f1, f2 > 0: P(F <= x) = I_y(f1/2, f2/2), y = f1 x / (f1 x + f2)
// (Abramowitz & Stegun 26.6.2); the quantile by safeguarded Newton steps on ln x, relative error
// 1e-13 (0 at p = 0, +inf at p = 1).
double FCdfD(double x, double f1, double f2);
double FQuantileD(double p, double f1, double f2);

// P(F' <= x) for the non-central F with real f1, f2 > 0 and non-centrality lambda >= 0: the
// Poisson(lambda/2) mixture of I_y(f1/2 + j, f2/2), summed outwards from the mode with the
// recurrences of Lenth (1987, AS 226) as corrected by Frick (1990, AS R84), until the Poisson
// weight not yet summed is below 1e-12 (at most 20000 terms; beyond them each unsummed side is
// weighted with its last incomplete beta, which is exact once the mixture terms are saturated).
double NoncentralFCdf(double x, double f1, double f2, double lambda);

// Binomial tails for integer n >= 0 and p in [0, 1]: P(X >= k) = I_p(k, n - k + 1) and
// P(X <= k) = I_{1-p}(n - k, k + 1) (Abramowitz & Stegun 26.5.24), each computed directly, so a
// small tail keeps its relative accuracy.
double BinomialUpper(int k, int n, double p);
double BinomialLower(int k, int n, double p);

// ln(m^x e^(-m) / Gamma(x + 1)) for real x > 0 and m > 0, in Loader's saddle-point form: written
// as x ln m - m - ln Gamma(x + 1) it loses every digit to cancellation for m near 1e12.
double LogPoissonPoint(double x, double m);

// Poisson tails for a mean m >= 0: P(X >= k) = P(k, m) and P(X <= k) = Q(k + 1, m)
// (Abramowitz & Stegun 26.4.21).
double PoissonUpper(int k, double m);
double PoissonLower(int k, double m);

// x with P(a, x) = p for shape a > 0: Wilson-Hilferty (1931) start as in Best & Roberts (1975,
// AS 91), then safeguarded Newton steps on ln x, relative error 1e-13 (0 at p = 0, +inf at p = 1).
double GammaQuantile(double p, double a);

// Hypergeometric tails: X the number of marked units among n drawn without replacement from N
// units of which M are marked (0 <= M <= N, 0 <= n <= N; NaN otherwise). Direct sums of the point
// probabilities from k outwards by the ratio recurrence, stopped once the rest is below 1e-16 of
// the sum; the probability at k by Loader's (2000) saddle-point form.
double HyperUpper(int k, int N, int M, int n);
double HyperLower(int k, int N, int M, int n);

// Critical counts of the exact one-sided tests at level a, for X0 the null distribution:
// right = the smallest k with P(X0 >= k) <= a, left = the largest k with P(X0 <= k) <= a (the
// count just below the support, -1 for the binomial and Poisson, when only the empty tail is).
// Found by a galloping search from the normal-approximation start (O(log n) tail evaluations). A
// two-sided test uses a = alpha/2 in each tail.
int BinomialCriticalRight(int n, double p, double a);
int BinomialCriticalLeft(int n, double p, double a);
int PoissonCriticalRight(double m, double a);
int PoissonCriticalLeft(double m, double a);
int HyperCriticalRight(int N, int M, int n, double a);
int HyperCriticalLeft(int N, int M, int n, double a);

// Density of the chi distribution with f > 0 degrees of freedom (the square root of a chi-square
// variable): exp((f - 1) ln x - x^2/2 - ln Gamma(f/2) - (f/2 - 1) ln 2); 0 for x < 0.
double ChiDensity(double x, double f);

// 16-point Gauss-Legendre rule on [-1, 1] (Abramowitz & Stegun Table 25.4): the positive nodes
// and their weights; the rule is symmetric.
struct GaussLegendre16 {
  static constexpr double Nodes[8] = {0.0950125098376374401853193, 0.2816035507792589132304605,
                                      0.4580167776572273863424194, 0.6178762444026437484466718,
                                      0.7554044083550030338951012, 0.8656312023878317438804679,
                                      0.9445750230732325760779884, 0.9894009349916499325961542};
  static constexpr double Weights[8] = {0.1894506104550684962853967, 0.1826034150449235888667637,
                                        0.1691565193950025381893121, 0.1495959888165767320815017,
                                        0.1246289712555338720524763, 0.0951585116824927848099251,
                                        0.0622535239386478928628438, 0.0271524594117540948517806};

  // The integral of f over [a, b] by the rule on that one panel.
  template <class F>
  static double Integrate(F&& f, double a, double b) {
    const double mid = (a + b) / 2, half = (b - a) / 2;
    double sum = 0;
    for (int i = 0; i < 8; ++i)
      sum += Weights[i] * (f(mid - half * Nodes[i]) + f(mid + half * Nodes[i]));
    return sum * half;
  }
};

// --- Tails carried along a growing sample ------------------------------------------------------
// An exact sample-size search steps n = 3, 4, ... with critical counts that only move up; a fresh
// tail per step costs about a microsecond at n = 10,000. A stepper carries P(X >= k) and
// P(X = k - 1) instead, by the recurrences of adding one observation,
//   P_{n+1}(X >= k) = P_n(X >= k) + g(k - 1) P_n(X = k - 1),
// with g(j) the chance that the new observation is marked when j of n are (p for the binomial,
// (M - j)/(N - n) without replacement), and of raising the count,
//   P(X >= k + 1) = P(X >= k) - P(X = k),
// at a few operations a step. It recomputes both directly every 256 steps and wherever a
// recurrence leaves the support, so rounding cannot drift. P(X <= k) is 1 - P(X >= k + 1).

// X ~ Bin(n, p).
struct BinomialModel {
  double p;
  bool Valid(int n) const;
  double Upper(int k, int n) const;
  double Point(int j, int n) const;
  double Gain(int j, int n) const;        // P(the next observation is marked | X_n = j)
  double TrialRatio(int j, int n) const;  // P_{n+1}(X = j) / P_n(X = j)
  double CountRatio(int j, int n) const;  // P_n(X = j + 1) / P_n(X = j)
};

// X the marked units among n drawn without replacement from N units of which M are marked.
struct HyperModel {
  int N, M;
  bool Valid(int n) const;
  double Upper(int k, int n) const;
  double Point(int j, int n) const;
  double Gain(int j, int n) const;
  double TrialRatio(int j, int n) const;
  double CountRatio(int j, int n) const;
};

template <class Model>
class UpperTailStepper {
 public:
  // P(X >= k) for a sample of n; NaN (and NaN after every step) where the model rejects n.
  UpperTailStepper(Model model, int k, int n);
  double Upper() const { return upper_; }
  int Count() const { return k_; }
  int Size() const { return n_; }
  void AddObservation();  // n + 1
  void RaiseCount();      // k + 1

 private:
  void Recompute();
  void Settle(double newPoint);

  Model model_;
  int k_, n_;
  double upper_ = 0, pointBelow_ = 0;  // P(X >= k), P(X = k - 1)
  int sinceRecompute_ = 0;
};

using BinomialUpperStepper = UpperTailStepper<BinomialModel>;
using HyperUpperStepper = UpperTailStepper<HyperModel>;
