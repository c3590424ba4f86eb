// Time per call of the distribution routines and deviates per second of NormalRandom.
// Arguments cycle through a small table so that no call is folded away or always takes the same
// branch.
#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>

#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/RANDDIST.h"

namespace {

// Steps the caller's index before reading, so a counter that starts at 0 first returns values[1]
// and wraps from N - 1 back to values[0]. Each benchmark keeps its own counter.
template <class T, std::size_t N>
const T& Cycle(const std::array<T, N>& values, std::size_t& i) {
  i = i + 1 == N ? 0 : i + 1;
  return values[i];
}

// Arguments on both sides of zero, from -3.1 to 4.2, and probabilities from 0.001 to 0.999. Later
// benchmarks reuse these, so the same inputs feed the distribution and quantile routines.
constexpr std::array<Single, 8> Zs = {-3.1f, -1.7f, -0.4f, 0.05f, 0.8f, 1.96f, 2.6f, 4.2f};
constexpr std::array<Single, 8> Ps = {0.001f, 0.02f, 0.1f, 0.3f, 0.55f, 0.8f, 0.95f, 0.999f};

void BM_NormalCdf(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NormalCdf(Cycle(Zs, i)));
}
BENCHMARK(BM_NormalCdf);

void BM_NormalQuantile(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(NormalQuantile(Cycle(Ps, i)));
}
BENCHMARK(BM_NormalQuantile);

// The first argument of NormalUpper chooses the direction. With 1, z is read and p is written, so
// p needs no starting value.
void BM_NormalUpperTail(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    Single z = Cycle(Zs, i), p;
    NormalUpper(1, z, p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_NormalUpperTail);

// With 2 the roles swap: p is read and z is written, so the uninitialised z is an output only.
void BM_NormalUpperQuantile(benchmark::State& state) {
  std::size_t i = 0;
  for (auto _ : state) {
    Single z, p = Cycle(Ps, i);
    NormalUpper(2, z, p);
    benchmark::DoNotOptimize(z);
  }
}
BENCHMARK(BM_NormalUpperQuantile);

// The arguments run from 0.5 to 55.5, so both small and large arguments of LogGammaStirling are
// timed.
void BM_LogGammaStirling(benchmark::State& state) {
  constexpr std::array<Single, 6> xs = {0.5f, 1.5f, 3.2f, 7.7f, 12.0f, 55.5f};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(LogGammaStirling(Cycle(xs, i)));
}
BENCHMARK(BM_LogGammaStirling);

void BM_IncompleteBeta(benchmark::State& state) {
  struct Args {
    Single x, p, q;
  };
  // Each entry gives x, p and q in the order IncompleteBeta takes them. The shape parameters go
  // from 0.5 up to 15 and from below to above each other.
  constexpr std::array<Args, 6> args = {{{0.3f, 2, 3},
                                         {0.7f, 4, 6},
                                         {0.9f, 5, 0.5f},
                                         {0.2f, 0.5f, 12},
                                         {0.5f, 15, 15},
                                         {0.95f, 2.5f, 1}}};
  std::size_t i = 0;
  for (auto _ : state) {
    const Args& a = Cycle(args, i);
    benchmark::DoNotOptimize(IncompleteBeta(a.x, a.p, a.q));
  }
}
BENCHMARK(BM_IncompleteBeta);

void BM_StudentTCdf(benchmark::State& state) {
  constexpr std::array<Single, 5> fs = {3, 9, 24, 60, 400};
  // Two counters over arrays of 8 and 5 values. Because 8 and 5 share no factor, the (z, f) pairs
  // repeat only every 40 calls, not every 5.
  std::size_t i = 0, j = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StudentTCdf(Cycle(Zs, i), Cycle(fs, j)));
}
BENCHMARK(BM_StudentTCdf);

void BM_StudentTQuantile(benchmark::State& state) {
  constexpr std::array<Single, 5> fs = {3, 9, 24, 60, 400};
  std::size_t i = 0, j = 0;
  for (auto _ : state) benchmark::DoNotOptimize(StudentTQuantile(Cycle(Ps, i), Cycle(fs, j)));
}
BENCHMARK(BM_StudentTQuantile);

void BM_NoncentralTCdf(benchmark::State& state) {
  constexpr std::array<Single, 5> fs = {3, 9, 24, 60, 400};
  std::size_t i = 0, j = 0;
  // Only z and the degrees of freedom cycle; the third argument stays 1.5 on every call.
  for (auto _ : state) benchmark::DoNotOptimize(NoncentralTCdf(Cycle(Zs, i), Cycle(fs, j), 1.5f));
}
BENCHMARK(BM_NoncentralTCdf);

// Tail of the exact series (n up to 40) and of Wilson-Hilferty (n = 60).
void BM_ChiSquareUpperTail(benchmark::State& state) {
  const Integer n = static_cast<Integer>(state.range(0));
  constexpr std::array<Single, 5> xs = {0.5f, 3, 9, 20, 45};
  std::size_t i = 0;
  for (auto _ : state) {
    Single x = Cycle(xs, i), p;
    // Mode 1 again: x is read and the tail probability is written to p. The degrees of freedom
    // come from Arg.
    ChiSquareUpper(1, n, x, p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_ChiSquareUpperTail)->Arg(5)->Arg(40)->Arg(60);

// Quantile by bisection (n = 7) and in closed form (n = 2).
void BM_ChiSquareUpperQuantile(benchmark::State& state) {
  const Integer n = static_cast<Integer>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) {
    Single x, p = Cycle(Ps, i);
    // Mode 2: p is read and the quantile is written to x.
    ChiSquareUpper(2, n, x, p);
    benchmark::DoNotOptimize(x);
  }
}
BENCHMARK(BM_ChiSquareUpperQuantile)->Arg(2)->Arg(7);

void BM_ChiSquareCdf(benchmark::State& state) {
  const Single f = static_cast<Single>(state.range(0));
  constexpr std::array<Single, 5> xs = {0.5f, 3, 9, 20, 45};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ChiSquareCdf(Cycle(xs, i), f));
}
BENCHMARK(BM_ChiSquareCdf)->Arg(6)->Arg(30);

void BM_ChiSquareQuantile(benchmark::State& state) {
  const Single f = static_cast<Single>(state.range(0));
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(ChiSquareQuantile(Cycle(Ps, i), f));
}
BENCHMARK(BM_ChiSquareQuantile)->Arg(6)->Arg(30);

void BM_FUpperTail(benchmark::State& state) {
  const Integer nu1 = static_cast<Integer>(state.range(0)),
                nu2 = static_cast<Integer>(state.range(1));
  constexpr std::array<Single, 5> Fs = {0.3f, 0.9f, 1.6f, 2.8f, 5.5f};
  std::size_t i = 0;
  for (auto _ : state) {
    Single F = Cycle(Fs, i), p;
    // The three Arg pairs pit small against small, small against very large, and very large
    // against small degrees of freedom.
    FUpper(1, nu1, nu2, F, p);
    benchmark::DoNotOptimize(p);
  }
}
BENCHMARK(BM_FUpperTail)->Args({5, 10})->Args({7, 1000})->Args({999, 10});

void BM_FCdf(benchmark::State& state) {
  const Single f1 = static_cast<Single>(state.range(0)), f2 = static_cast<Single>(state.range(1));
  constexpr std::array<Single, 5> Fs = {0.3f, 0.9f, 1.6f, 2.8f, 5.5f};
  std::size_t i = 0;
  for (auto _ : state) benchmark::DoNotOptimize(FCdf(Cycle(Fs, i), f1, f2));
}
BENCHMARK(BM_FCdf)->Args({5, 10})->Args({20, 300});

// Both degrees of freedom above 10 take the closed form; otherwise FUpper's bisection runs.
void BM_FQuantile(benchmark::State& state) {
  const Single f1 = static_cast<Single>(state.range(0)), f2 = static_cast<Single>(state.range(1));
  std::size_t i = 0;
  for (auto _ : state) {
    // Fresh non-const copies are made on every pass. Whatever FQuantile does with a and b
    // therefore cannot carry into the next call.
    Single a = f1, b = f2;
    benchmark::DoNotOptimize(FQuantile(Cycle(Ps, i), a, b));
  }
}
BENCHMARK(BM_FQuantile)
    ->Args({20, 30})
    ->Args({5, 10})
    ->Args({3, 60})
    ->Args({10, 1000})
    ->Args({999, 10})
    ->Unit(benchmark::kMicrosecond);

void BM_NormalRandom(benchmark::State& state) {
  const auto deviates = static_cast<std::size_t>(state.range(0));
  // A fixed seed gives every run the same sequence of deviates.
  SeedRandom(1);
  // NormalRandom takes no arguments. The size of G.XValues (deviates + 1) is the only input set up
  // here.
  G.XValues.assign(deviates + 1, 0.0f);
  for (auto _ : state) {
    // The deviates are written to global storage, not returned. ClobberMemory makes those writes
    // count as observed.
    NormalRandom();
    benchmark::ClobberMemory();
  }
  // Items are iterations times deviates, so the reported rate is deviates per second. For example,
  // 2000 iterations at Arg(1000) count 2,000,000 items.
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * deviates));
}
BENCHMARK(BM_NormalRandom)->Arg(1)->Arg(20)->Arg(1000);

}  // namespace
