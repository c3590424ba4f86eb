// Simulated trials per second of the log-rank time design at 200 patients per group, of the
// Poisson hazard-rate time design, of the two-sample test of exponential scales at 100 per group
// and of the unpaired t-test at three analyses (20, 40 and 60 per group at the final one, equal
// steps, the proposed plan at alpha 0.05, difference 0.5 with standard deviation 1), under H0 and
// under H1, beside the deviates per second of NormalRandom and the Poisson counts per second of
// PoissonRandom. A trial is one hypothesis's run of a simulation; a t-test trial draws at most
// 2 x (final size) deviates.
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

void NewMonteCarloSession() {
  StartUp();
  Integer newMonteCarlo = FileNewMonteCarlo;
  FileCommand(newMonteCarlo);
}

// The plan read, every analysis at level 0.05 without early acceptance, the counters cleared
// and the family set up, as OK leaves it before the first trial.
void StartRun(int analyses) {
  ReadAnalysisPlan();
  const std::size_t k = static_cast<std::size_t>(analyses);
  G.RejectH0P.assign(k + 1, 0.05f);
  G.AcceptH0P.assign(k + 1, 1.0f);
  G.AcceptH0P[k] = G.RejectH0P[k];
  G.SimCountA.assign(k + 2, 0);
  G.SimCountB.assign(k + 2, 0);
  G.SimCountC.assign(k + 1, 0);
  G.SimCountD.assign(k + 1, 0);
  SimSetup();
  SeedRandom(1);
}

// A Monte Carlo session of the design with its plan read and the family set up, as OK leaves
// it before the first trial.
void PrepareRun(int perGroup) {
  NewMonteCarloSession();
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
  StartRun(3);
}

// Trials of the prepared run under the hypothesis of the benchmark's second argument.
void RunTrials(benchmark::State& state) {
  const auto hypothesis = static_cast<Integer>(state.range(1));
  Single p = 0;
  for (auto _ : state) {
    G.CurAnalysis = 0;
    SimulateTrial(p, hypothesis);
    benchmark::DoNotOptimize(p);
  }
  state.SetItemsProcessed(state.iterations());
  state.SetLabel(hypothesis == 0 ? "H0" : "H1");
}

void BM_TTestTrials(benchmark::State& state) {
  PrepareRun(static_cast<int>(state.range(0)));
  RunTrials(state);
}
BENCHMARK(BM_TTestTrials)->ArgsProduct({{20, 40, 60}, {0, 1}});

// The common value row with the label (accelerator removed) gets the text.
void TypeCommon(const std::string& label, const std::string& text) {
  FrmShowIntPar& f = frmShowIntPar;
  for (int row = 0; row <= G.OutputLineCount; ++row) {
    std::string caption = f.lblParName[row].Caption;
    std::erase(caption, '&');
    if (caption == label) return Type(f.txtParValue[row], text);
  }
}

// The log-rank time design (hazards 0.3 and 0.2, losses 0.1, recruitment over 3, one analysis
// at 5) with perGroup patients per group: one trial draws 3 times per patient and sorts them.
void PrepareLogRankRun(int perGroup) {
  NewMonteCarloSession();
  mnuTest_Click(TestLogRank);
  MarkSelected(frmShowSmp.optInterim, 0);
  MarkSelected(frmShowSmp.optIntPar[0], 0);
  optIntPar_Click(0, 0);
  cmdOK_Click();
  TypeCommon("H1: Hazard Rate 1", "0.3");
  TypeCommon("H1: Hazard Rate 2", "0.2");
  TypeCommon("Loss Rate 1", "0.1");
  TypeCommon("Recruiting Time", "3");
  TypeCommon("Recruiting Rate", "0");
  TypeCommon("Sample Size 1", std::to_string(perGroup));
  TypeCommon("Sample Size 2 / Sample Size 1", "1");
  Type(frmShowIntPar.txtSize1[0], "5");
  StartRun(1);
}

void BM_LogRankTrials(benchmark::State& state) {
  PrepareLogRankRun(static_cast<int>(state.range(0)));
  RunTrials(state);
}
BENCHMARK(BM_LogRankTrials)->ArgsProduct({{200}, {0, 1}});

// Two Poisson hazard rates (0.5 and 0.7), a time design with two analyses at study times 50 and
// 100, study time 2 1.5 times study time 1: a trial draws two Poisson counts per analysis, with
// means from 25 (transformed rejection) up to 105; exact: the one-sample exact test of rate 0.3
// against 0.45 at study times 50 and 100, whose p-values take incomplete gamma functions.
void PreparePoissonRun(bool exact) {
  NewMonteCarloSession();
  mnuPar_Click(DistPoisson);
  SetListIndexAndClick(1);
  SelectProcedure(0);
  SelectSamples(exact ? 0 : 1);
  MarkSelected(frmShowSmp.optInterim, 1);
  MarkSelected(frmShowSmp.optIntPar[0], 0);
  optIntPar_Click(0, 0);
  if (exact) SetCheckAndClick(1, 1);
  cmdOK_Click();
  FrmShowIntPar& f = frmShowIntPar;
  if (exact) {
    TypeCommon("H0: Hazard Rate", "0.3");
    TypeCommon("H1: Hazard Rate", "0.45");
  } else {
    TypeCommon("H1: Hazard Rate 1", "0.5");
    TypeCommon("H1: Hazard Rate 2", "0.7");
  }
  for (int a = 0; a < 2; ++a) {
    Type(f.txtSize1[a], std::to_string(50 * (a + 1)));
    Type(f.txtSize2[a], "1.5");
  }
  StartRun(2);
}

void BM_PoissonHazardTrials(benchmark::State& state) {
  PreparePoissonRun(state.range(0) == 1);
  RunTrials(state);
}
BENCHMARK(BM_PoissonHazardTrials)->ArgsProduct({{0, 1}, {0, 1}});

// Poisson counts alone, by inversion (mean 10) and by transformed rejection (100, 1e6).
void BM_PoissonRandom(benchmark::State& state) {
  const double mean = static_cast<double>(state.range(0));
  SeedRandom(1);
  for (auto _ : state) benchmark::DoNotOptimize(PoissonRandom(mean));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PoissonRandom)->Arg(10)->Arg(100)->Arg(1000000);

// The two-sample test of exponential scales with the location estimated (ratio 1.5, sample
// size 2 equal to sample size 1, one analysis): a trial draws every observation of both
// samples and takes one F tail.
void PrepareExponentialScaleRun(int perGroup) {
  NewMonteCarloSession();
  mnuPar_Click(DistExponential);
  SetListIndexAndClick(2);
  SelectProcedure(0);
  SelectSamples(1);
  MarkSelected(frmShowSmp.optInterim, 0);
  cmdOK_Click();
  TypeCommon("H1: Scale 2 / Scale 1", "1.5");
  Type(frmShowIntPar.txtSize1[0], std::to_string(perGroup));
  Type(frmShowIntPar.txtSize2[0], "1");
  StartRun(1);
}

void BM_ExponentialScaleTrials(benchmark::State& state) {
  PrepareExponentialScaleRun(static_cast<int>(state.range(0)));
  RunTrials(state);
}
BENCHMARK(BM_ExponentialScaleTrials)->ArgsProduct({{100}, {0, 1}});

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
