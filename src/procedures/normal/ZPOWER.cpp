#include "procedures/normal/ZPOWER.h"

#include <cmath>

#include "procedures/kit/FamilyKit.h"
#include "stats/PROBDIST.h"

namespace {

Double UpperQuantile(Double tailProbability) {
  return NormalQuantile(static_cast<Single>(1 - tailProbability));
}

// Phi(x / s1), and its limit as s1 falls to 0 when s1 is not positive.
Double PhiOfRatio(Double x, Double s1) {
  if (s1 <= 0) return x > 0 ? 1 : 0;
  return NormalCdf(static_cast<Single>(x / s1));
}

// Phi(-x / s1) = 1 - Phi(x / s1), with the same limit.
Double PhiOfNegatedRatio(Double x, Double s1) {
  if (s1 <= 0) return x < 0 ? 1 : 0;
  return 1 - Double(NormalCdf(static_cast<Single>(x / s1)));
}

}  // namespace

Double ZPowerSE(const TestSettings& s, Double d, Double c, Double s0, Double s1) {
  if (s.tails == 1) {
    const Double z = UpperQuantile(s.alpha);
    return s.leftTail ? PhiOfNegatedRatio(d + c + z * s0, s1) : PhiOfRatio(d - c - z * s0, s1);
  }
  if (s.tails != 2) return 0;
  // Symmetric in d: the near tail first, the far tail written as 1 - Phi.
  const Double a = std::fabs(d), z = UpperQuantile(s.alpha / 2);
  const Double near = a - c - z * s0, far = a + c + z * s0;
  if (s1 <= 0) return PhiOfRatio(near, s1) + PhiOfNegatedRatio(far, s1);
  return Double(NormalCdf(static_cast<Single>(near / s1))) + 1 -
         NormalCdf(static_cast<Single>(far / s1));
}

Double ZPowerEquiv(const TestSettings& s, Double aL, Double aR, Double c, Double s0L, Double s0R,
                   Double s1) {
  const Double z = UpperQuantile(s.alpha);
  return PhiOfRatio(aL - c - z * s0L, s1) + PhiOfRatio(aR - c - z * s0R, s1) - 1;
}

Double ZPowerResidual(const TestSettings& s, Double d, Double c, Double s0, Double s1) {
  if (s.tails != 1 && s.tails != 2) return 0;
  return ZPowerSE(s, d, c, s0, s1) - s.power;
}
