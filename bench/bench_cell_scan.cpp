// Every position of a grid of random designs of every computing family, solved as a table cell
// is solved (value check, search interval, root finder): the median, 99th percentile and worst
// time per cell, with the design of the worst cell.
//
//   build/bench_cell_scan                   the timing scan
//   build/bench_cell_scan --print-results   one line per cell (design, position, root, residual,
//                                           shown text), to compare two builds cell by cell
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "design/INITSMP.h"
#include "drivers/DIMCALC.h"
#include "output/DIMGNRL.h"
#include "output/NumberText.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

using Rng = std::mt19937;

constexpr int DesignCount = 3000;
constexpr std::size_t OpenTestDesignCount = 1200;
constexpr std::size_t PairDesignCount = 1200;
constexpr unsigned Seed = 20261216;
constexpr std::size_t ExactDesignCount = 300;
constexpr Integer ExactOption = 7;
constexpr Integer SignTestIndex = 14, BinomialIndex = 4, HypergeometricIndex = 5, PoissonIndex = 6;

// The settings of a design as the selection form leaves them, and its typed values.
struct Design {
  bool test = false;      // a test procedure (Student t) rather than the Normal distribution
  Integer testIndex = 0;  // 0 unpaired, 1 paired
  Integer dist = 0;       // DistIndex of a sample distribution
  bool exact = false;     // "&Exact Calculation" ticked
  Integer entry = 0;      // parameter-list entry of the Normal distribution
  Integer procedure = 0;  // 0 Test, 1 Point Estimate, 2 Conf. Interval
  Integer samples = 1, tails = 2;
  bool left = false;
  Integer choices[3] = {0, 0, 0};
  bool boxes[2] = {false, false};
  std::vector<Double> values;
};

Double Uniform(Rng& rng, Double lo, Double hi) {
  return std::uniform_real_distribution<Double>(lo, hi)(rng);
}

bool IsSampleSize(Integer index) {
  return G.ParLowLimit[index] == 3 && G.ParHighLimit[index] == 99999;
}

// Sample sizes from 3 to about 200, half of them 12 or less, where the distributions of the
// standard-deviation designs work on their exact layer; other values about their defaults.
Double RandomValue(Rng& rng, Integer index) {
  if (IsSampleSize(index)) return rng() % 2 ? Uniform(rng, 3, 12) : Uniform(rng, 12, 200);
  const Double typed = Val(G.ParDefault[index]);
  if (typed == 0) return Uniform(rng, -0.3, 0.3);
  const Double value = typed * Uniform(rng, 0.6, 1.6);
  return std::clamp(value, G.ParLowLimit[index], G.ParHighLimit[index]);
}

void ApplySettings(const Design& d) {
  G.TestSelected = ToFlag(d.test);
  G.TestIndex = d.testIndex;
  G.DistIndex = d.dist;
  G.ParListIndex = d.entry;
  G.Procedure = d.procedure;
  G.NoOfSamples = d.samples;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.left);
  G.OptionValue.fill(0);
  InitDesignOptions();
  for (Integer i = 0; i < G.NoOfChecks && i < 2; ++i)
    G.OptionValue[G.CheckOption[i]] = d.boxes[i] ? 1 : 0;
  if (d.test && d.testIndex > 1) InitDesignOptions();  // their boxes may change the groups
  if (d.exact) G.OptionValue[ExactOption] = 1;
  for (Integer k = 0; k < G.NoOfIntPar && k < 3; ++k)
    G.IntParChoice[G.IntParGroup[k]] = d.choices[k];
  FamilyParameters();
}

void ApplyDesign(const Design& d) {
  ApplySettings(d);
  for (Integer i = 0; i <= G.LastPar; ++i) G.ParValues[i] = d.values[i];
}

// The required criterion (position 1) is the one the other values achieve, when there is one.
void RequireAchievedCriterion() {
  G.CalcPar = 1;
  if (!FamilyCheck()) return;
  const CalcParRoot found = SolveCalcPar();
  if (RootAccepted(found) && !ShownAsNoValue(found.root)) G.ParValues[1] = found.root;
}

// Random values; for a test, ones whose power is worth planning for.
void TypeWorthwhileValues(Rng& rng, Design& d) {
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (Integer i = 2; i <= G.LastPar; ++i) G.ParValues[i] = RandomValue(rng, G.ParIndex[i]);
    G.ParValues[0] = Val(G.ParDefault[G.ParIndex[0]]);
    G.ParValues[1] = Val(G.ParDefault[G.ParIndex[1]]);
    RequireAchievedCriterion();
    if (d.procedure != 0 || (G.ParValues[1] > 0.3 && G.ParValues[1] < 0.97)) break;
  }
  d.values.assign(G.ParValues.begin(), G.ParValues.begin() + G.LastPar + 1);
}

Design RandomDesign(Rng& rng) {
  Design d;
  d.test = rng() % 4 == 0;
  d.testIndex = Integer(rng() % 2);
  d.entry = Integer(rng() % 4);
  d.procedure = d.test ? Integer(0) : Integer(rng() % 3);
  d.samples = Integer(1 + rng() % 2);
  // Estimations are one- or two-sided; intervals two-sided.
  d.tails = d.procedure == 2   ? Integer(2)
            : d.procedure == 1 ? Integer(1 + rng() % 2)
                               : Integer(1 + rng() % 3);
  d.left = d.tails != 2 && rng() % 2 == 0;
  for (Integer& c : d.choices) c = Integer(rng() % 2);
  for (bool& b : d.boxes) b = rng() % 4 == 0;
  ApplySettings(d);
  d.samples = G.NoOfSamples;  // the t tests fix their number of samples
  TypeWorthwhileValues(rng, d);
  return d;
}

// The test procedures whose computations the program defines beyond the t tests, with the
// alternatives their groups offer (frame 0, frame 1).
struct OpenTest {
  Integer index, samples, tails, alternatives0, alternatives1;
};
constexpr OpenTest OpenTests[] = {
    {2, 1, 2, 3, 3},   // ANOVA: two-sided only
    {4, 2, 0, 3, 3},   // Fisher
    {5, 1, 0, 3, 2},   // McNemar
    {6, 2, 0, 3, 3},   // Chi2
    {12, 2, 0, 3, 2},  // Wilcoxon rank-sum
    {13, 1, 0, 1, 1},  // Wilcoxon signed-rank
};

Design RandomOpenTestDesign(Rng& rng) {
  const OpenTest& t = OpenTests[rng() % std::size(OpenTests)];
  Design d;
  d.test = true;
  d.testIndex = t.index;
  d.samples = t.samples;
  d.tails = t.tails != 0 ? t.tails : Integer(1 + rng() % 2);
  d.left = d.tails == 1 && rng() % 2 == 0;
  d.choices[0] = Integer(rng() % t.alternatives0);
  d.choices[1] = Integer(rng() % t.alternatives1);
  for (bool& b : d.boxes) b = rng() % 2 == 0;
  ApplySettings(d);
  TypeWorthwhileValues(rng, d);
  return d;
}

// The correlation and regression tests and the designs of the Bivariate Normal distribution.
Design RandomPairDesign(Rng& rng) {
  Design d;
  const unsigned kind = rng() % 3;
  d.test = kind < 2;
  d.testIndex = kind == 0 ? 17 : 18;
  d.dist = d.test ? 0 : 10;
  d.entry = d.test ? Integer(0) : Integer(rng() % 4);
  // Entry 1 is a test only, entry 2 has no point estimate.
  if (!d.test && d.entry != 1)
    d.procedure = d.entry == 2 ? Integer(2 * (rng() % 2)) : Integer(rng() % 3);
  d.samples = d.test ? Integer(1 + rng() % 2) : Integer(1);
  d.tails = d.procedure == 2   ? Integer(2)
            : d.procedure == 1 ? Integer(1 + rng() % 2)
                               : Integer(1 + rng() % 3);
  if (d.testIndex == 17 && d.samples == 2 && d.tails == 3) d.tails = 2;
  d.left = d.tails == 1 && rng() % 2 == 0;
  for (Integer& c : d.choices) c = Integer(rng() % 3);
  ApplySettings(d);
  TypeWorthwhileValues(rng, d);
  return d;
}

// count designs drawn one by one by draw from the generator seeded with seed, after a fresh
// start-up.
template <class Draw>
std::vector<Design> DrawnGrid(Rng::result_type seed, std::size_t count, Draw draw) {
  StartUp();
  Rng rng(seed);
  std::vector<Design> designs;
  designs.reserve(count);
  while (designs.size() < count) designs.push_back(draw(rng));
  return designs;
}

// The grid of the open test procedures, from its own seed so that the grid above stays as it is.
std::vector<Design> OpenTestGrid() {
  return DrawnGrid(Seed + 1, OpenTestDesignCount, RandomOpenTestDesign);
}

// The grid of the correlation, regression and bivariate designs, from a seed of its own.
std::vector<Design> PairDesignGrid() {
  return DrawnGrid(Seed + 2, PairDesignCount, RandomPairDesign);
}

std::vector<Design> DesignGrid() {
  StartUp();
  Rng rng(Seed);
  std::vector<Design> designs;
  designs.reserve(DesignCount);
  while (designs.size() < DesignCount) {
    Design d = RandomDesign(rng);
    if (G.LastPar >= 1) designs.push_back(std::move(d));
  }
  return designs;
}

// Exact tests of one proportion (sign test, binomial, hypergeometric) at sample sizes from 3 to
// 10,000, with an H1 that a size of that order detects, so that solving the size steps through
// up to 10,000 exact powers.
Design RandomExactDesign(Rng& rng) {
  Design d;
  const int kind = int(rng() % 3);
  d.test = kind == 0;
  d.testIndex = d.test ? SignTestIndex : Integer(0);
  d.dist = kind == 1 ? BinomialIndex : kind == 2 ? HypergeometricIndex : Integer(0);
  d.exact = true;
  d.tails = Integer(1 + rng() % (d.test ? 2 : 3));
  d.left = d.tails == 1 && rng() % 2 == 0;
  ApplySettings(d);
  const Double n = std::floor(Uniform(rng, 3, 10000));
  const Double p0 = d.test || d.tails == 3 ? 0.5 : Uniform(rng, 0.1, 0.9);
  const Double shift = std::min(0.4, 3 * std::sqrt(p0 * (1 - p0) / n)) * (d.left ? -1 : 1);
  std::vector<Double> values = {0.05, 0.8};
  if (d.test) {
    values.push_back(p0 + shift);
  } else if (d.tails == 3) {
    values.insert(values.end(), {0.5 - std::fabs(shift), 0.5 + std::fabs(shift), 0.5});
  } else {
    values.insert(values.end(), {p0, p0 + shift});
  }
  values.push_back(n);
  if (kind == 2) values.push_back(std::floor(n * Uniform(rng, 1.2, 5)));
  for (std::size_t i = 0; i < values.size(); ++i) G.ParValues[i] = values[i];
  RequireAchievedCriterion();
  d.values.assign(G.ParValues.begin(), G.ParValues.begin() + G.LastPar + 1);
  return d;
}

std::vector<Design> ExactGrid() { return DrawnGrid(Seed + 2, ExactDesignCount, RandomExactDesign); }

const char* TestName(Integer index) {
  switch (index) {
    case 0: return "unpaired t";
    case 1: return "paired t";
    case 2: return "ANOVA";
    case 4: return "Fisher";
    case 5: return "McNemar";
    case 6: return "Chi2";
    case 12: return "rank-sum";
    case 13: return "signed-rank";
    case 14: return "sign";
    case 16: return "bioequivalence";
    case 17: return "correlation";
    case 18: return "regression";
    default: return "test";
  }
}

const char* DistName(Integer dist) {
  switch (dist) {
    case 0: return "Normal";
    case DistLogNormal: return "LogNormal";
    case DistExponential: return "Exponential";
    case BinomialIndex: return "Binomial";
    case HypergeometricIndex: return "Hypergeometric";
    case PoissonIndex: return "Poisson";
    case DistBivariate: return "Bivariate";
    default: return "distribution";
  }
}

std::string Describe(const Design& d, Integer calcPar) {
  char head[200];
  std::snprintf(head, sizeof head,
                "%s entry %d proc %d samples %d tails %d%s choices %d%d%d boxes %d%d; solve %d;",
                d.test ? TestName(d.testIndex) : DistName(d.dist), d.entry, d.procedure, d.samples,
                d.tails, d.left ? " left" : "", d.choices[0], d.choices[1], d.choices[2],
                d.boxes[0], d.boxes[1], calcPar);
  std::string text = head;
  for (Double v : d.values) text += " " + ShortestText(v);
  return text;
}

// One cell of a set-up design: the check and the search of the table and Calculation drivers.
CalcParRoot SolveCell(Integer calcPar) {
  G.CalcPar = calcPar;
  if (!FamilyCheck()) return {NoValue, NoValue};
  return SolveCalcPar();
}

std::string ShownText(const CalcParRoot& found) {
  const Double x = RootAccepted(found) ? found.root : NoValue;
  return ShownAsNoValue(x) ? "-" : Format(x, FormatForMagnitude(x));
}

void PrintResults(const std::vector<Design>& grid) {
  for (const Design& d : grid) {
    for (Integer k = 0; k < Integer(d.values.size()); ++k) {
      ApplyDesign(d);
      const CalcParRoot found = SolveCell(k);
      std::printf("%s root %.17g residual %.17g shown %s\n", Describe(d, k).c_str(), found.root,
                  found.residual, ShownText(found).c_str());
    }
  }
}

// The fastest of a few solves, so that a cell is not charged for the machine's interruptions.
double MicrosecondsPerCell(const Design& d, Integer calcPar) {
  using Clock = std::chrono::steady_clock;
  double best = 1e300;
  for (int run = 0; run < 5; ++run) {
    ApplyDesign(d);
    const auto start = Clock::now();
    benchmark::DoNotOptimize(SolveCell(calcPar));
    best = std::min(best, std::chrono::duration<double, std::micro>(Clock::now() - start).count());
  }
  return best;
}

void ScanEveryCell(benchmark::State& state, const std::vector<Design>& designs) {
  std::vector<double> times;
  std::string worstDesign;
  for (auto _ : state) {
    times.clear();
    double worst = -1;
    for (const Design& d : designs) {
      for (Integer k = 0; k < Integer(d.values.size()); ++k) {
        const double us = MicrosecondsPerCell(d, k);
        times.push_back(us);
        if (us > worst) {
          worst = us;
          worstDesign = Describe(d, k);
        }
      }
    }
  }
  std::sort(times.begin(), times.end());
  const auto at = [&](double q) { return times[std::size_t(q * double(times.size() - 1))]; };
  state.counters["cells"] = double(times.size());
  state.counters["median_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["worst_us"] = times.back();
  state.SetLabel("worst: " + worstDesign);
}
// Log Normal, Exponential (every entry and procedure) and Bioequivalence designs, from their own
// seed.
constexpr std::size_t TransformedDesignCount = 900;

Design RandomTransformedDesign(Rng& rng) {
  Design d;
  const Integer kind = Integer(rng() % 5);
  d.test = kind == 0;
  d.testIndex = TestBioequivalence;
  d.dist = kind <= 2 ? DistLogNormal : DistExponential;
  d.entry = d.dist == DistLogNormal ? Integer(rng() % 2) : Integer(rng() % 3);
  d.procedure = d.test ? Integer(0) : Integer(rng() % 3);
  d.samples = d.test || (d.dist == DistExponential && d.entry == 0) ? 1 : Integer(1 + rng() % 2);
  d.tails = d.test             ? Integer(3)
            : d.procedure == 2 ? Integer(2)
            : d.procedure == 1 ? Integer(1 + rng() % 2)
                               : Integer(1 + rng() % 3);
  d.left = d.tails != 2 && rng() % 2 == 0;
  for (Integer& c : d.choices) c = Integer(rng() % 2);
  for (bool& b : d.boxes) b = rng() % 4 == 0;
  ApplySettings(d);
  for (int attempt = 0; attempt < 20; ++attempt) {
    for (Integer i = 2; i <= G.LastPar; ++i) G.ParValues[i] = RandomValue(rng, G.ParIndex[i]);
    G.ParValues[0] = Val(G.ParDefault[G.ParIndex[0]]);
    G.ParValues[1] = Val(G.ParDefault[G.ParIndex[1]]);
    RequireAchievedCriterion();
    if (d.procedure != 0 || (G.ParValues[1] > 0.3 && G.ParValues[1] < 0.97)) break;
  }
  d.values.assign(G.ParValues.begin(), G.ParValues.begin() + G.LastPar + 1);
  return d;
}

std::vector<Design> TransformedGrid() {
  return DrawnGrid(Seed + 2, TransformedDesignCount, RandomTransformedDesign);
}

void BM_EveryCellOfTheDesignGrid(benchmark::State& state) { ScanEveryCell(state, DesignGrid()); }
BENCHMARK(BM_EveryCellOfTheDesignGrid)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EveryCellOfTheOpenTests(benchmark::State& state) { ScanEveryCell(state, OpenTestGrid()); }
BENCHMARK(BM_EveryCellOfTheOpenTests)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EveryCellOfThePairDesigns(benchmark::State& state) {
  ScanEveryCell(state, PairDesignGrid());
}
BENCHMARK(BM_EveryCellOfThePairDesigns)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_EveryCellOfTheExactTests(benchmark::State& state) { ScanEveryCell(state, ExactGrid()); }
BENCHMARK(BM_EveryCellOfTheExactTests)->Iterations(1)->Unit(benchmark::kMillisecond);

// One exact design of distribution dist (list entry, tails) solved for position 4 again and
// again; the label shows the solution.
void ExactCell(benchmark::State& state, Integer dist, Integer entry, Integer tails,
               std::vector<Double> values) {
  StartUp();
  Design d;
  d.dist = dist;
  d.entry = entry;
  d.tails = tails;
  d.exact = true;
  ApplySettings(d);
  d.values = std::move(values);
  for (auto _ : state) {
    ApplyDesign(d);
    benchmark::DoNotOptimize(SolveCell(4));
  }
  ApplyDesign(d);
  state.SetLabel("solved " + ShownText(SolveCell(4)));
}

// The exact sample size of the one-sample binomial test where it is largest here: about 10,000.
void BM_ExactBinomialSizeNear10000(benchmark::State& state) {
  ExactCell(state, BinomialIndex, 0, 2, {0.05, 0.8, 0.5, 0.514, 0});
}
BENCHMARK(BM_ExactBinomialSizeNear10000)->Unit(benchmark::kMicrosecond);

void BM_ExactHypergeometricSizeNear10000(benchmark::State& state) {
  ExactCell(state, HypergeometricIndex, 0, 2, {0.05, 0.8, 0.5, 0.5125, 0, 50000});
}
BENCHMARK(BM_ExactHypergeometricSizeNear10000)->Unit(benchmark::kMicrosecond);

void BM_EveryCellOfTheTransformedDesigns(benchmark::State& state) {
  ScanEveryCell(state, TransformedGrid());
}
BENCHMARK(BM_EveryCellOfTheTransformedDesigns)->Iterations(1)->Unit(benchmark::kMillisecond);

// The exact Poisson tests: the sample size of a mean (stepped, about 7,000 units) and the study
// time of a hazard rate (the walk over the pieces of the critical counts, about 7,000 events).
void BM_ExactPoissonSizeNear7000(benchmark::State& state) {
  ExactCell(state, PoissonIndex, 0, 1, {0.05, 0.8, 1, 1.03, 0});
}
BENCHMARK(BM_ExactPoissonSizeNear7000)->Unit(benchmark::kMicrosecond);
void BM_ExactPoissonStudyTimeTwoSided(benchmark::State& state) {
  ExactCell(state, PoissonIndex, 1, 2, {0.05, 0.8, 0.3, 0.31, 0});
}
BENCHMARK(BM_ExactPoissonStudyTimeTwoSided)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1 && std::strcmp(argv[1], "--print-results") == 0) {
    PrintResults(DesignGrid());
    PrintResults(OpenTestGrid());
    PrintResults(PairDesignGrid());
    PrintResults(ExactGrid());
    PrintResults(TransformedGrid());
    return 0;
  }
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
