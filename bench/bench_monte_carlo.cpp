// Simulated trials per second of the unpaired t-test at three analyses (20, 40 and 60 per group
// at the final one, equal steps, the proposed plan at alpha 0.05, difference 0.5 with standard
// deviation 1), under H0 and under H1, beside the deviates per second of NormalRandom. A trial
// is one hypothesis's run of a simulation; it draws at most 2 x (final size) deviates.
#include <benchmark/benchmark.h>

#include <string>

#include "design/DIMINIT.h"
#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "drivers/MonteCarloEngine.h"
#include "drivers/MonteCarloForms.h"
#include "drivers/SETOTHER.h"
#include "forms/FrmShowIntPar.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "stats/RANDDIST.h"

namespace {

void Type(TextBox& box, const std::string& text) {
  box.Text = text;
  IntParText_Change(box);
}

// A Monte Carlo session of the design with its plan read and the family set up, as OK leaves
// it before the first trial.
void PrepareRun(int perGroup) {
  StartUp();
  Integer newMonteCarlo = FileNewMonteCarlo;
  FileCommand(newMonteCarlo);
  mnuTest_Click(TestUnpairedT);
  MarkSelected(frmShowSmp.optInterim, 2);
  cmdOK_Click();
  FrmShowIntPar& f = frmShowIntPar;
  Type(f.txtParValue[1], "0.5");  // H1 difference
  Type(f.txtParValue[2], "1");    // standard deviation
  for (int a = 0; a < 3; ++a) {
    Type(f.txtSize1[a], std::to_string(perGroup * (a + 1) / 3));
    Type(f.txtSize2[a], "1");
  }
  ReadAnalysisPlan();
  G.RejectH0P.assign(4, 0.05f);
  G.AcceptH0P.assign(4, 1.0f);
  G.AcceptH0P[3] = G.RejectH0P[3];
  G.SimCountA.assign(5, 0);
  G.SimCountB.assign(5, 0);
  G.SimCountC.assign(4, 0);
  G.SimCountD.assign(4, 0);
  SimSetup();
  SeedRandom(1);
}

void BM_TTestTrials(benchmark::State& state) {
  const auto perGroup = static_cast<int>(state.range(0));
  const auto hypothesis = static_cast<Integer>(state.range(1));
  PrepareRun(perGroup);
  Single p = 0;
  for (auto _ : state) {
    G.CurAnalysis = 0;
    SimulateTrial(p, hypothesis);
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(hypothesis == 0 ? "H0" : "H1");
}
BENCHMARK(BM_TTestTrials)->ArgsProduct({{20, 40, 60}, {0, 1}});

// The deviates alone, drawn as the t generator draws them (one sample's increment per call).
void BM_NormalRandomDeviates(benchmark::State& state) {
  const auto deviates = static_cast<std::size_t>(state.range(0));
  SeedRandom(1);
  G.XValues.assign(deviates + 1, 0.0f);
  for (auto _ : state) {
    NormalRandom();
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * deviates));
}
BENCHMARK(BM_NormalRandomDeviates)->Arg(20);

}  // namespace
