// Cost of solving one cell (family search interval plus root finder) of the standard-deviation
// tests and the Normal estimation procedures: a sample size, a power or probability, an effect.
#include <benchmark/benchmark.h>

#include <vector>

#include "procedures/kit/DIMROOT.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

// One table cell: the design settings, the typed values by position (index 0 upward), and calcPar,
// the position to solve.
struct Cell {
  Integer entry, procedure, samples, tails, choice0, choice1;
  std::vector<Double> values;
  Integer calcPar;
};

// StartUp resets the global state on every call. The settings are set before FamilyParameters, and
// the typed values are copied after it, so they are the last writes to ParValues.
void SetUpCell(const Cell& c) {
  StartUp();
  G.TestSelected = FalseFlag;
  G.DistIndex = 0;
  G.ParListIndex = c.entry;
  G.Procedure = c.procedure;
  G.NoOfSamples = c.samples;
  G.NoOfTails = c.tails;
  G.LeftTail = FalseFlag;
  // Only groups 30 and 31 are listed, so the two choices of a Cell land there and nowhere else.
  G.IntParGroup = {30, 31, 0, 0};
  G.IntParChoice[30] = c.choice0;
  G.IntParChoice[31] = c.choice1;
  FamilyParameters();
  for (std::size_t k = 0; k < c.values.size(); ++k) G.ParValues[k] = c.values[k];
  G.CalcPar = c.calcPar;
}

Double SolveCell() {
  // The search starts from the global limits of the parameter at CalcPar, and FamilySearchInterval
  // narrows them. An empty or inverted interval returns NoValue without calling FindRoot.
  Double lo = G.ParLowLimit[G.ParIndex[G.CalcPar]], hi = G.ParHighLimit[G.ParIndex[G.CalcPar]];
  FamilySearchInterval(lo, hi);
  if (!(lo < hi)) return NoValue;
  const RootResult r = FindRoot(
      [](Double x) {
        // Each trial writes x into the solved position before FamilyResidual reads the design.
        G.ParValues[G.CalcPar] = x;
        return FamilyResidual();
      },
      lo, hi, 0.00001, 500);
  return r.root;
}

void Solve(benchmark::State& state, const Cell& cell) {
  SetUpCell(cell);
  // Solving overwrites the solved position. Restoring the typed copy before each pass keeps every
  // pass starting from the same design, not the previous root.
  const auto typed = G.ParValues;
  for (auto _ : state) {
    G.ParValues = typed;
    benchmark::DoNotOptimize(SolveCell());
  }
}

// Standard deviation tests, entry 3.
const Cell SdSampleSize{3, 0, 1, 2, 0, 0, {0.05, 0.8, 1, 1.5, 20}, 4};
// These cells share SdSampleSize's values and differ only in the solved position: 1 (the 0.8) and
// 3 (the 1.5). Position 4, the 20, is the one SdSampleSize solves.
const Cell SdPower{3, 0, 1, 2, 0, 0, {0.05, 0.8, 1, 1.5, 20}, 1};
const Cell SdEffect{3, 0, 1, 2, 0, 0, {0.05, 0.8, 1, 1.5, 20}, 3};
const Cell SdRatioSampleSize{3, 0, 2, 2, 1, 0, {0.05, 0.8, 1, 1.5, 30, 30}, 4};
const Cell SdEquivalenceSampleSize{3, 0, 1, 3, 0, 0, {0.05, 0.8, 0.8, 1.25, 1, 200}, 5};
// Estimation: known-sd interval, t interval width probability, variance interval and error.
const Cell CiKnownSdSampleSize{0, 2, 1, 2, 0, 0, {0.95, 0.2, 0.3, 30}, 3};
const Cell CiTSampleSize{1, 2, 1, 2, 0, 0, {0.95, 0.8, 0.2, 0.3, 30}, 4};
const Cell CiTProbability{1, 2, 1, 2, 0, 0, {0.95, 0.8, 0.2, 0.3, 30}, 1};
const Cell CiTStandardDeviation{1, 2, 1, 2, 0, 0, {0.95, 0.8, 0.2, 0.3, 30}, 3};
const Cell CiVarianceRatioSampleSize{3, 2, 2, 2, 0, 0, {0.95, 0.8, 1, 60, 60}, 3};
const Cell PeVarianceError{2, 1, 1, 2, 0, 0, {0.05, 0.2, 100}, 1};

// The second argument names the benchmark, and the Cell is passed on to Solve.
BENCHMARK_CAPTURE(Solve, SdTestSampleSize, SdSampleSize);
BENCHMARK_CAPTURE(Solve, SdTestPower, SdPower);
BENCHMARK_CAPTURE(Solve, SdTestH1Sd, SdEffect);
BENCHMARK_CAPTURE(Solve, SdRatioTestSampleSize, SdRatioSampleSize);
BENCHMARK_CAPTURE(Solve, SdEquivalenceSampleSize, SdEquivalenceSampleSize);
BENCHMARK_CAPTURE(Solve, CiKnownSdSampleSize, CiKnownSdSampleSize);
BENCHMARK_CAPTURE(Solve, CiTSampleSize, CiTSampleSize);
BENCHMARK_CAPTURE(Solve, CiTProbability, CiTProbability);
BENCHMARK_CAPTURE(Solve, CiTStandardDeviation, CiTStandardDeviation);
BENCHMARK_CAPTURE(Solve, CiVarianceRatioSampleSize, CiVarianceRatioSampleSize);
BENCHMARK_CAPTURE(Solve, PeVarianceRelativeError, PeVarianceError);

}  // namespace
