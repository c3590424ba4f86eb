#include "stats/RANDDIST.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST2.h"

namespace {

// xoshiro128+ (Blackman and Vigna): small, fast, and its upper 24 bits pass the usual
// statistical batteries, which is all a single-precision uniform uses.
class UniformGenerator {
 public:
  void Seed(std::uint64_t seed) {
    // SplitMix64 spreads any seed over the state; two of its outputs are never both zero,
    // so the state never is (the one state xoshiro cannot leave).
    for (int half = 0; half < 2; ++half) {
      const std::uint64_t word = SplitMix64(seed);
      state_[2 * half] = static_cast<std::uint32_t>(word);
      state_[2 * half + 1] = static_cast<std::uint32_t>(word >> 32);
    }
    seeded_ = true;
  }
  bool Seeded() const { return seeded_; }

  Single Next() {
    const std::uint32_t result = state_[0] + state_[3];
    const std::uint32_t t = state_[1] << 9;
    state_[2] ^= state_[0];
    state_[3] ^= state_[1];
    state_[1] ^= state_[2];
    state_[0] ^= state_[3];
    state_[2] ^= t;
    state_[3] = std::rotl(state_[3], 11);
    return static_cast<Single>(result >> 8) * 0x1p-24f;
  }

 private:
  static std::uint64_t SplitMix64(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9e3779b97f4a7c15u);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
  }

  std::array<std::uint32_t, 4> state_{};
  bool seeded_ = false;
};

UniformGenerator generator;

UniformGenerator& SeededGenerator() {
  if (!generator.Seeded()) SeedRandomFromTimer();
  return generator;
}

// Taylor coefficients (-1)^k / (2k)! of the cosine.
constexpr int CosineTerms = 12;
constexpr std::array<double, CosineTerms> CosineCoefficients = [] {
  std::array<double, CosineTerms> c{};
  double factorial = 1;
  for (int k = 0; k < CosineTerms; ++k) {
    if (k > 0) factorial *= (2.0 * k - 1) * (2.0 * k);
    c[k] = (k % 2 == 0 ? 1 : -1) / factorial;
  }
  return c;
}();

// cos(angle) for angle in [0, 2 pi + 1e-9], to about 1e-15. The library cosine spends most of a
// deviate's time on its general argument reduction; here whole half turns are split off and the
// rest, at most a quarter turn, goes through the series in two interleaved chains.
double CosineOfAngle(double angle) {
  const int halfTurns = static_cast<int>(angle * (1 / std::numbers::pi) + 0.5);
  const double theta = angle - halfTurns * std::numbers::pi;
  const double t2 = theta * theta;
  const double t4 = t2 * t2;
  double even = CosineCoefficients[CosineTerms - 2];
  double odd = CosineCoefficients[CosineTerms - 1];
  for (int k = CosineTerms - 4; k >= 0; k -= 2) {
    even = even * t4 + CosineCoefficients[k];
    odd = odd * t4 + CosineCoefficients[k + 1];
  }
  return (even + odd * t2) * (1 - 2 * (halfTurns & 1));
}

}  // namespace

void SeedRandomFromTimer() { SeedRandom(std::bit_cast<std::uint64_t>(platform().Timer())); }

void SeedRandom(std::uint64_t seed) { generator.Seed(seed); }

Single UniformRandom() { return SeededGenerator().Next(); }

Double ExponentialRandom() { return -std::log(Double(UniformRandom()) + 1e-10); }

void NormalRandom() {
  UniformGenerator& uniform = SeededGenerator();
  std::vector<Single>& x = G.XValues;
  for (std::size_t i = 1; i < x.size(); ++i) {
    // The addend keeps the logarithm finite for a uniform 0: no deviate exceeds 6.786.
    const double a = std::log(static_cast<double>(uniform.Next()) + 1e-10);
    const Single u2 = uniform.Next();
    const double c = CosineOfAngle(u2 * 6.283185308);
    x[i] = static_cast<Single>(std::sqrt(-2 * a) * c);
  }
}

namespace {

// BINV for p <= 1/2 and (1 - p)^n well above the smallest double.
Long BinomialByInversion(Long n, Double p) {
  const Double s = p / (1 - p), a = (n + 1) * s;
  Double r = std::pow(1 - p, Double(n));
  Double u = UniformRandom();
  Long x = 0;
  while (u > r && x < n) {
    u -= r;
    ++x;
    r *= a / x - s;
  }
  return x;
}

}  // namespace

Long BinomialRandom(Long n, Double p) {
  if (n <= 0 || p <= 0) return 0;
  if (p >= 1) return n;
  if (p > 0.5) return n - BinomialRandom(n, 1 - p);
  // Parts of at most m trials keep (1 - p)^m above exp(-500).
  const Long m = std::max<Long>(1, Long(500 / -std::log1p(-p)));
  Long count = 0;
  for (Long done = 0; done < n; done += m) count += BinomialByInversion(std::min(m, n - done), p);
  return count;
}

namespace {

constexpr Double InversionLimit = 30;

Double PoissonByInversion(Double mean) {
  Double p = std::exp(-mean), cumulative = p;
  const Double u = UniformRandom();
  Double k = 0;
  while (u > cumulative && p > 0) {
    ++k;
    p *= mean / k;
    cumulative += p;
  }
  return k;
}

// PTRS with Hoermann's constants.
Double PoissonByTransformedRejection(Double mean) {
  const Double b = 0.931 + 2.53 * std::sqrt(mean);
  const Double a = -0.059 + 0.02483 * b;
  const Double inverseAlpha = 1.1239 + 1.1328 / (b - 3.4);
  const Double acceptAtOnce = 0.9277 - 3.6224 / (b - 2);
  while (true) {
    const Double u = Double(UniformRandom()) - 0.5;
    const Double v = UniformRandom();
    const Double us = 0.5 - std::fabs(u);
    if (us <= 0) continue;  // a uniform of exactly 0 maps to no count
    const Double k = std::floor((2 * a / us + b) * u + mean + 0.43);
    if (us >= 0.07 && v <= acceptAtOnce) return k;
    if (k < 0 || (us < 0.013 && v > us)) continue;
    const Double logDensity = k == 0 ? -mean : LogPoissonPoint(k, mean);
    if (std::log(v * inverseAlpha / (a / (us * us) + b)) <= logDensity) return k;
  }
}

}  // namespace

Double PoissonRandom(Double mean) {
  if (!(mean > 0)) return 0;
  return mean < InversionLimit ? PoissonByInversion(mean) : PoissonByTransformedRejection(mean);
}
