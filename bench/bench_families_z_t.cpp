// Time to solve one cell of a z or t design: the family's search interval, then the root finder
// on its residual, for a sample size, the power and an effect.
#include <benchmark/benchmark.h>

#include "procedures/kit/DIMROOT.h"
#include "procedures/kit/Family.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

const Family& Z = ZTestFamily;
const Family& T = StudentTFamily;

// Two-sided unpaired design with the difference given: alpha 0.05, power 0.8, H0 0, H1 0.3,
// sd 0.5, n1 = n2 = 30. The known-sigma design lists sd1 and sd2 (given as a value).
void SetDesign(bool knownSigma) {
  static bool started = false;
  if (!started) StartUp();
  started = true;
  G.TestSelected = ToFlag(!knownSigma);
  G.TestIndex = 0;
  G.DistIndex = 0;
  G.ParListIndex = 0;
  G.NoOfSamples = 2;
  G.NoOfTails = 2;
  G.LeftTail = FalseFlag;
  G.NoOfChecks = 0;
  G.NoOfIntPar = 0;
  NormalOptions();
  G.IntParChoice[1] = 1;  // H1 as the difference Mean 2 - Mean 1
  G.IntParChoice[2] = 0;
  G.IntParChoice[29] = 0;
  if (knownSigma) {
    NormalParameters();
    G.ParValues = {0.05, 0.8, 0, 0.3, 0.5, 0.5, 30, 30};
  } else {
    TParameters();
    G.ParValues = {0.05, 0.8, 0, 0.3, 0.5, 30, 30};
  }
}

void SolveCell(benchmark::State& state, const Family& family, bool knownSigma,
               Integer (*position)(bool)) {
  SetDesign(knownSigma);
  const Integer calcPar = position(knownSigma);
  G.CalcPar = calcPar;
  const auto values = G.ParValues;
  const Objective objective = [&family, calcPar](Double x) {
    G.ParValues[calcPar] = x;
    return family.residual();
  };
  for (auto _ : state) {
    G.ParValues = values;
    Double lo = G.ParLowLimit[G.ParIndex[calcPar]], hi = G.ParHighLimit[G.ParIndex[calcPar]];
    family.searchInterval(lo, hi);
    const RootResult r = FindRoot(objective, lo, hi, 0.00001, 500);
    benchmark::DoNotOptimize(r);
    state.counters["passes"] = r.passes;
  }
}

Integer SampleSize1(bool knownSigma) { return knownSigma ? 6 : 5; }
Integer PowerPosition(bool) { return 1; }
Integer EffectPosition(bool) { return 3; }

void BM_Z_SampleSize(benchmark::State& s) { SolveCell(s, Z, true, SampleSize1); }
void BM_Z_Power(benchmark::State& s) { SolveCell(s, Z, true, PowerPosition); }
void BM_Z_Effect(benchmark::State& s) { SolveCell(s, Z, true, EffectPosition); }
void BM_T_SampleSize(benchmark::State& s) { SolveCell(s, T, false, SampleSize1); }
void BM_T_Power(benchmark::State& s) { SolveCell(s, T, false, PowerPosition); }
void BM_T_Effect(benchmark::State& s) { SolveCell(s, T, false, EffectPosition); }

}  // namespace

BENCHMARK(BM_Z_SampleSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Z_Power)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Z_Effect)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_T_SampleSize)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_T_Power)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_T_Effect)->Unit(benchmark::kMicrosecond);
