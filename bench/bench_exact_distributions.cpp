// Time per call of the double-precision routines of the exact methods. The discrete tails are
// measured at n = 10,000 (the largest sample size an exact search must settle in under 1 ms) with
// the count near the critical value, where a power evaluation puts it.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "stats/PROBDIST2.h"

namespace {

template <class T, std::size_t N>
const T& Cycle(const std::array<T, N>& values, std::size_t& i) {
  i = i + 1 == N ? 0 : i + 1;
  return values[i];
}

constexpr std::array<double, 8> Ps = {0.001, 0.02, 0.1, 0.3, 0.55, 0.8, 0.95, 0.999};

void BM_LogGammaD(benchmark::State& state) {
  constexpr std::array<double, 4> xs = {0.3, 4.5, 170.2, 99999.5};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(LogGammaD(Cycle(xs, i)));
}
BENCHMARK(BM_LogGammaD);

void BM_NormalCdfD(benchmark::State& state) {
  constexpr std::array<double, 4> zs = {-6.2, -1.3, 0.4, 2.9};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NormalCdfD(Cycle(zs, i)));
}
BENCHMARK(BM_NormalCdfD);

void BM_StudentTQuantileD(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StudentTQuantileD(Cycle(Ps, i), 18));
}
BENCHMARK(BM_StudentTQuantileD);

void BM_FQuantileD(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FQuantileD(Cycle(Ps, i), 3, 174.4));
}
BENCHMARK(BM_FQuantileD);

// One ANOVA power: k = 4 groups of 44.6, Cohen's f = .25.
void BM_NoncentralFCdf(benchmark::State& state) {
  constexpr std::array<double, 4> xs = {1.2, 2.66, 4.0, 8.0};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NoncentralFCdf(Cycle(xs, i), 3, 174.4, 11.15));
}
BENCHMARK(BM_NoncentralFCdf);

void BM_GammaQuantile(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(GammaQuantile(Cycle(Ps, i), 40));
}
BENCHMARK(BM_GammaQuantile);

// Tails at n = 10,000, p = .2 (mean 2000, sd 40), counts around the critical count.
constexpr std::array<int, 4> Counts = {1900, 1990, 2066, 2120};

void BM_BinomialUpper10000(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(BinomialUpper(Cycle(Counts, i), 10000, 0.2));
}
BENCHMARK(BM_BinomialUpper10000);

void BM_BinomialCriticalRight10000(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(BinomialCriticalRight(10000, 0.2, Cycle(Ps, i)));
}
BENCHMARK(BM_BinomialCriticalRight10000);

void BM_PoissonUpper10000(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(PoissonUpper(Cycle(Counts, i), 2000));
}
BENCHMARK(BM_PoissonUpper10000);

// n = 10,000 drawn from N = 50,000 with M = 10,000 marked (sd 36).
void BM_HyperUpper10000(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(HyperUpper(Cycle(Counts, i), 50000, 10000, 10000));
}
BENCHMARK(BM_HyperUpper10000);

void BM_HyperCriticalRight10000(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state)
    benchmark::DoNotOptimize(HyperCriticalRight(50000, 10000, 10000, Cycle(Ps, i)));
}
BENCHMARK(BM_HyperCriticalRight10000);

// A whole exact sample-size walk n = 3 ... 10,000 (H0 .2, H1 .21, right, alpha .05): the H0
// critical count and the H1 power carried by steppers, a step per n.
template <class Stepper, class Model>
void Walk(benchmark::State& state, Model h0, Model h1) {
  for (auto _ : state) {
    Stepper null(h0, 0, 3), power(h1, 0, 3);
    for (int n = 3; n < 10000; ++n) {
      while (null.Upper() > 0.05) {
        null.RaiseCount();
        power.RaiseCount();
      }
      null.AddObservation();
      power.AddObservation();
    }
    benchmark::DoNotOptimize(power.Upper());
  }
}

void BM_BinomialWalkTo10000(benchmark::State& state) {
  Walk<BinomialUpperStepper>(state, BinomialModel{0.2}, BinomialModel{0.21});
}
BENCHMARK(BM_BinomialWalkTo10000)->Unit(benchmark::kMicrosecond);

void BM_HyperWalkTo10000(benchmark::State& state) {
  Walk<HyperUpperStepper>(state, HyperModel{50000, 10000}, HyperModel{50000, 10500});
}
BENCHMARK(BM_HyperWalkTo10000)->Unit(benchmark::kMicrosecond);

}  // namespace
