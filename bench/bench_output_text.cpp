// Output text assembly: centring and column padding of long lines (a pasted title of many
// thousand characters must not make a copy to the clipboard take seconds).
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "output/DIMPRINTCOPY.h"
#include "platform/CharacterSurface.h"

namespace {

void BM_CentreShortLineOnLongReference(benchmark::State& state) {
  CharacterSurface surface;
  const std::string reference(static_cast<std::size_t>(state.range(0)), 'W');
  for (auto _ : state)
    benchmark::DoNotOptimize(PadToWidth(surface, reference, "Title", " ", PadMode::BothSides));
}
BENCHMARK(BM_CentreShortLineOnLongReference)->Arg(100)->Arg(10000)->Arg(100000);

void BM_PadColumnToLongestLine(benchmark::State& state) {
  CharacterSurface surface;
  for (auto _ : state) {
    std::vector<std::string> texts{"Power:", std::string(std::size_t(state.range(0)), 'W'), ""};
    PadColumn(surface, texts, " ");
    benchmark::DoNotOptimize(texts);
  }
}
BENCHMARK(BM_PadColumnToLongestLine)->Arg(100)->Arg(10000)->Arg(100000);

}  // namespace
