#include "procedures/kit/DIMROOT.h"

#include <cmath>

#include "output/DIMGNRL.h"

namespace {

constexpr Double EPS = 1e-10;  // relative machine tolerance of the convergence test

Double Sign(Double x) { return (x > 0) - (x < 0); }

}  // namespace

RootResult FindRoot(const Objective& objective, Double x1, Double x2, Double tol,
                    Integer maxPasses) {
  Double a = x1, b = x2, c = x2;
  Double fa = objective(a);
  Double fb = objective(b);
  Double fc = fb;
  Double d = 0, e = 0;
  Integer passes = 0;
  bool closed = false;

  while (passes < maxPasses) {
    ++passes;
    if (fb * fc > 0) {  // b and c on the same side: take a as the counterpoint
      c = a;
      fc = fa;
      d = b - a;
      e = d;
    }
    if (std::fabs(fc) < std::fabs(fb)) {  // keep the best point in b
      a = b;
      b = c;
      c = a;
      fa = fb;
      fb = fc;
      fc = fa;
    }
    const Double tol1 = 2 * EPS * std::fabs(b) + 0.5 * tol;
    const Double xm = 0.5 * (c - b);
    if (std::fabs(xm) <= tol1 || fb == 0) {
      closed = true;
      break;
    }

    if (std::fabs(e) >= tol1 && std::fabs(fa) > std::fabs(fb)) {
      const Double s = fb / fa;
      Double p, q;
      if (a == c) {  // two distinct points: secant step
        p = 2 * xm * s;
        q = 1 - s;
      } else {  // inverse quadratic interpolation
        q = fa / fc;
        const Double r = fb / fc;
        p = s * (2 * xm * q * (q - r) - (b - a) * (r - 1));
        q = (q - 1) * (r - 1) * (s - 1);
      }
      if (p > 0) q = -q;
      p = std::fabs(p);
      const Double min1 = 3 * xm * q - std::fabs(tol1 * q);
      const Double min2 = std::fabs(e * q);
      if (2 * p < MinDbl(min1, min2)) {
        e = d;
        d = p / q;
      } else {
        d = xm;
        e = d;
      }
    } else {
      d = xm;
      e = d;
    }
    a = b;
    fa = fb;
    b += std::fabs(d) > tol1 ? d : Sign(xm) * tol1;
    // Never evaluate outside the search interval: the residuals are undefined there.
    if (b < x1) b = x1;
    if (b > x2) b = x2;
    fb = objective(b);
  }
  return {b, fb, passes, c, fc, closed};
}
