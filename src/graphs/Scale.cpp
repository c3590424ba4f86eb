#include "graphs/Scale.h"

#include <array>
#include <cmath>

namespace {

constexpr std::array<Single, 5> Multipliers = {1, 2, 5, 10, 20};
// Quotients within this of a whole number count as that number.
constexpr Single Eps = 0.00002f;

// Floor of q, with values just below a whole number counted as that number. The indexes are
// kept in a double: whole numbers there are exact far beyond any quotient a graph produces.
double LowerIndex(Single q) {
  double m = std::trunc(static_cast<double>(q));
  if (q < 0) m -= 1;
  if (std::fabs(static_cast<Single>(m + 1 - q)) < Eps) m += 1;
  return m;
}

// Ceiling of r, with values just above a whole number counted as that number.
double UpperIndex(Single r) {
  double m = std::trunc(static_cast<double>(r) + 1);
  if (r < -1) m -= 1;
  if (std::fabs(static_cast<Single>(r + 1 - m)) < Eps) m -= 1;
  return m;
}

// A whole number rounded to the nearest integer, halves to the even neighbour.
double HalfToEven(double v) { return std::nearbyint(v); }

}  // namespace

void ScaleAxis(Single a, Single b, Integer n, Single& lo, Single& hi) {
  const Single d = (b - a) / n;
  // No positive finite interval (no steps, an empty or damaged range): nothing to round.
  if (!(d > 0) || !std::isfinite(d)) {
    lo = a;
    hi = b;
    return;
  }
  const Single logD = static_cast<Single>(std::log(d) / std::log(10.0));
  int k = static_cast<int>(std::trunc(logD));
  if (d < 1) k -= 1;
  const double power = std::pow(10.0, k);
  const Single u = static_cast<Single>(d / power);

  size_t i = 0;
  while (i < 3 && !(Multipliers[i] + Eps > u)) ++i;

  Single step = 0;
  double m1 = 0;
  double m2 = 0;
  for (;; ++i) {
    step = static_cast<Single>(power * Multipliers[i]);
    m1 = LowerIndex(a / step);
    m2 = UpperIndex(b / step);
    if (m2 - m1 <= n) break;
    if (i + 1 == Multipliers.size()) {
      lo = static_cast<Single>(m1 * step);
      hi = static_cast<Single>(m2 * step);
      return;
    }
  }

  const double extra = n - (m2 - m1);
  lo = static_cast<Single>(m1 * step);
  lo = static_cast<Single>(lo - HalfToEven(extra / 2) * step);
  hi = static_cast<Single>(lo + n * step);
  if (lo > a) lo = a;
  if (hi < b) hi = b;
}
