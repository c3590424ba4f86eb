// Cost of one search on a cheap residual, so that the root finder's own overhead shows.
#include <benchmark/benchmark.h>

#include <cmath>

#include "procedures/kit/DIMROOT.h"

namespace {

void BM_FindRootSmoothResidual(benchmark::State& state) {
  const Objective powerLike = [](Double n) { return 0.8 - (1 - std::exp(-n / 20)); };
  for (auto _ : state) {
    RootResult r = FindRoot(powerLike, 2, 500, 0.00001, 500);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindRootSmoothResidual);

void BM_FindRootNoSignChange(benchmark::State& state) {
  const Objective neverZero = [](Double x) { return x * x + 1; };
  for (auto _ : state) {
    RootResult r = FindRoot(neverZero, -1, 3, 0.00001, 500);
    benchmark::DoNotOptimize(r);
  }
}
BENCHMARK(BM_FindRootNoSignChange);

}  // namespace
