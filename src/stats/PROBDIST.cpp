// Normal and Student t distributions and the incomplete beta function they rest on.
// Named intermediates are Singles on purpose: downstream results are specified to that precision.
#include "stats/PROBDIST.h"

#include <cmath>
#include <limits>

#include "base/Arithmetic.h"

namespace {

// Quiet NaN in Single precision. LogGammaStirling, IncompleteBeta and StudentTQuantile return it
// for out-of-range arguments, and BetaContinuedFraction starts its convergent at it.
constexpr Single NaN = std::numeric_limits<Single>::quiet_NaN();

// sgn with sgn(0) = 0; the normal formulas rely on it to return exactly 0.5 and 0 at the centre.
int Sgn(double v) { return (v > 0) - (v < 0); }

// Abramowitz and Stegun 26.2.19, evaluated in two single-precision stages.
Single UpperNormalTail(Single z) {
  const Single w = std::fabs(z);
  Single q = 0;
  // For |z| above 7 the tail q stays 0, so the result is 0 for z > 7 and 1 for z < -7. A NaN z
  // fails the comparison, so it still runs the polynomial.
  if (!(w > 7)) {
    Single s = static_cast<Single>(((5.383e-6 * w + 4.88906e-5) * w + 3.80036e-5) * w);
    s = static_cast<Single>((((s + 0.0032776263) * w + 0.0211410061) * w + 0.049867347) * w + 1);
    // The polynomial is raised to the power -16 and halved. At z = 0 it is 1, which gives q = 0.5.
    q = static_cast<Single>(0.5 * std::pow(static_cast<double>(s), -16.0));
  }
  // A negative z takes the mirrored tail, because q was computed from |z|.
  return z < 0 ? static_cast<Single>(1.0 - q) : q;
}

// The table values are the classical critical points, returned exactly where callers ask for them.
bool TabulatedUpperQuantile(Single r, Single& z) {
  struct Entry {
    Single tail, quantile;
  };
  static constexpr Entry table[] = {
      {0.05f, 1.64485f}, {0.025f, 1.95996f}, {0.01f, 2.32635f}, {0.005f, 2.57583f}};
  for (const Entry& e : table) {
    // The match is exact Single equality, so a probability only takes the table value when r
    // rounds to the very same Single as the entry.
    if (r == e.tail) {
      z = e.quantile;
      return true;
    }
  }
  return false;
}

Single UpperNormalQuantile(Single p) {
  if (p == 0.5f) return 0;
  // r is the smaller tail, so the formula only ever sees r in (0, 0.5].
  const Single r = p > 0.5f ? static_cast<Single>(1.0 - p) : p;
  Single z;
  if (!TabulatedUpperQuantile(r, z)) {
    // Worked example, r = 0.1: 4r(1 - r) = 0.36, so y = 1.0217, s4 = 1.6076 and z = sqrt(1.6076 *
    // 1.0217) = 1.2816.
    const Single y = static_cast<Single>(-std::log(4.0 * r * (1.0 - r)));
    const Single s1 =
        static_cast<Single>((-3.231081277e-9 * y + 8.360937017e-8) * y - 1.04527497e-6);
    const Single s2 =
        static_cast<Single>((s1 * static_cast<double>(y) + 5.824238515e-6) * y + 6.841218299e-6);
    const Single s3 = static_cast<Single>(
        ((s2 * static_cast<double>(y) - 0.0002250947176) * y - 0.000836435359) * y + 0.03706987906);
    const Single s4 = static_cast<Single>(s3 * static_cast<double>(y) + 1.570796288);
    z = static_cast<Single>(std::sqrt(s4 * static_cast<double>(y)));
  }
  // An upper tail above one half lies left of the centre, so the sign flips.
  return p > 0.5f ? -z : z;
}

// The continued fraction of I_x(p, q), its first terms expanded; converges fast for
// x below the mean (p + 1)/(p + q + 2).
Single BetaContinuedFraction(Single x, Single p, Single q) {
  // U and V carry the denominator and numerator recurrences of the fraction. Each pass adds one
  // d-step and one e-step, and R = Ve / Ue is the newest convergent.
  Single U0 = 1, U1 = 1, V1 = 1, V0 = 0;
  Single R = NaN;  // only stays unset for arguments outside the range
  const Single P = static_cast<Single>(p + 2.0);
  const Single Q = static_cast<Single>(q + 2.0);
  const double Pd = P, Qd = Q, X = x;
  int k = 0;
  for (;;) {
    const Single d =
        static_cast<Single>((Qd + Pd + k) * (Pd + k) * X / (2.0 * k + Pd) / (2.0 * k + Pd + 1));
    const Single Ud = static_cast<Single>(U1 - static_cast<double>(d) * U0);
    const Single Vd = static_cast<Single>(V1 - static_cast<double>(d) * V0);
    ++k;
    const Single e = static_cast<Single>((Qd - k) * k * X / (2.0 * k + Pd - 1) / (2.0 * k + Pd));
    const Single Ue = static_cast<Single>(static_cast<double>(e) * U1 + Ud);
    const Single Ve = static_cast<Single>(static_cast<double>(e) * V1 + Vd);
    // A zero denominator ends the loop before R is updated. If that happens on the first pass, R
    // is still NaN.
    if (Ud == 0 || Ue == 0) break;
    const Single Rd = static_cast<Single>(static_cast<double>(Vd) / Ud);
    R = static_cast<Single>(static_cast<double>(Ve) / Ue);
    U0 = Ud;
    V0 = Vd;
    U1 = Ue;
    V1 = Ve;
    const Single change = static_cast<Single>(std::fabs(static_cast<double>(Rd) / R - 1));
    // The loop stops once 25 passes are done or successive convergents agree to 1e-10. Because the
    // test is negated, a NaN change also ends it.
    if (!(k <= 25 && change >= static_cast<Single>(1e-10))) break;
  }

  const double pq = static_cast<double>(p) + q;
  const double y = 1.0 - X;
  const Single c1 = static_cast<Single>(pq * X / (p + 1.0));
  const Single c2 = static_cast<Single>((pq + 1) * X / (p + 2.0));
  // S folds the leading terms of the fraction around the tail value R.
  const Single S = static_cast<Single>(
      ((((pq + 3) * y * R - (p + 2.0)) * (pq + 2) * y / (q + 1.0) - (p + 2.0)) * c2 / q + 1) * c1 +
      1);
  // Each LogGammaStirling result lacks ln(2 pi)/2. In A - B - C one copy survives, and dividing by
  // sqrt(2 pi) below removes it.
  const Single L =
      static_cast<Single>(static_cast<double>(LogGammaStirling(static_cast<Single>(pq))) -
                          LogGammaStirling(static_cast<Single>(p + 1.0)) - LogGammaStirling(q));
  return static_cast<Single>(S * SafeExp(L) * std::pow(X, static_cast<double>(p)) *
                             std::pow(y, static_cast<double>(q)) / std::sqrt(6.2831854));
}

}  // namespace

Single NormalCdf(Single z) {
  const int sign = Sgn(z);
  // The results here are 0 at -10 and below and 1 at 10 and above. Sgn(0) = 0 makes the formula
  // below return exactly 0.5 at z = 0, whatever P is.
  if (std::fabs(z) >= 10) return static_cast<Single>((sign + 1) / 2.0);
  const Single t = static_cast<Single>(1.0 / (1.0 + 0.2316419 * std::fabs(z)));
  const Single P =
      static_cast<Single>(((1.061405429 * t - 1.453152027) * t + 1.421413741) * t - 0.284496736);
  const double density = std::exp(-static_cast<double>(z) * z / 2);
  return static_cast<Single>(
      ((1 - (P * static_cast<double>(t) + 0.254829592) * t * density) * sign + 1) / 2);
}

Single NormalQuantile(Single p) {
  if (p <= 0) return -100;
  if (p >= 1) return 100;
  // t is sqrt(-2 ln r), with r = min(p, 1 - p). Example, p = 0.975: t = 2.7162, the rational term
  // is 0.7558, and the result is +1.9604.
  const Single t = static_cast<Single>(std::sqrt(-2 * std::log(0.5 - std::fabs(0.5 - p))));
  const double T = t;
  return static_cast<Single>(
      (T - (2.515517 + 0.802853 * T + 0.010328 * T * T) /
               (1 + 1.432788 * T + 0.189269 * T * T + 0.001308 * T * T * T)) *
      Sgn(p - 0.5));
}

void NormalUpper(Integer mode, Single& z, Single& p) {
  if (mode == 1) {
    p = UpperNormalTail(z);
  } else if (mode == 2) {
    z = UpperNormalQuantile(p);
  }
}

Single LogGammaStirling(Single x) {
  // The negated test also rejects NaN, which would otherwise keep the loop below running.
  if (!(x > 0)) return NaN;  // the shift below only ends for positive arguments
  Single f = 1;
  // This shifts x to at least 10 and keeps the product f of the skipped factors. For x = 3.5 it
  // shifts to 10.5 with f = 3.5 * 4.5 * ... * 9.5, and ln f is subtracted at the end.
  while (x < 10) {
    f = f * x;
    x = x + 1;
  }
  const double X = x;
  const double X3 = X * X * X;
  return static_cast<Single>(1 / (12 * X) + (X - 0.5) * std::log(X) - 1 / (360 * X3) +
                             1 / (1260 * X3 * X * X) - std::log(static_cast<double>(f)) - X);
}

Single IncompleteBeta(Single x, Single p, Single q) {
  if (!(x >= 0 && x <= 1 && p > 0 && q > 0)) return NaN;
  // Above the mean the fraction is taken on the mirrored side: I_x(p, q) = 1 - I_(1-x)(q, p).
  if (static_cast<Single>((p + 1.0) / (static_cast<double>(p) + q + 2)) < x) {
    return static_cast<Single>(1.0 - BetaContinuedFraction(static_cast<Single>(1.0 - x), q, p));
  }
  return BetaContinuedFraction(x, p, q);
}

Single StudentTCdf(Single t, Single f) {
  // At t = 0, x = 1 and the mirrored fraction returns 0, so I = 1/2 and the result is exactly 0.5.
  const Single x = static_cast<Single>(f / (static_cast<double>(f) + static_cast<double>(t) * t));
  const Single I = static_cast<Single>(IncompleteBeta(x, static_cast<Single>(f / 2.0), 0.5f) / 2.0);
  return t < 0 ? I : static_cast<Single>(1.0 - I);
}

Single StudentTQuantile(Single p, Single f) {
  // This is checked before the f > 0 test, so f = 1 bypasses it.
  if (f == 1) return static_cast<Single>(std::tan((p - 0.5) * 3.1415927));
  if (!(f > 0)) return NaN;
  const Single z = NormalQuantile(p);
  const Single g = static_cast<Single>(static_cast<double>(z) * z);
  const double G = g;
  const Single g1 = static_cast<Single>((G + 1) / 4);
  const Single g2 = static_cast<Single>(((5 * G + 16) * G + 3) / 96);
  const Single g3 = static_cast<Single>((((3 * G + 19) * G + 17) * G - 15) / 384);
  const Single h = static_cast<Single>((79 * G + 776) * G + 1482);
  const Single g4 = static_cast<Single>(((h * G - 1920) * G - 945) / 92160);
  const double F = f;
  // The Cornish-Fisher corrections g1 to g4 are nested in powers of 1/f, so the result tends to
  // the normal z as f grows. At p = 0.5, z = 0 and the result is 0.
  return static_cast<Single>(z * (1 + (g1 + (g2 + (g3 + g4 / F) / F) / F) / F));
}
