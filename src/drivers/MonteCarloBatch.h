#pragma once
// vexalor-batch on a Monte Carlo Simulation file: types the common values and the plan into
// the interim form, presses OK with a maximum number of simulations and prints the Monte Carlo
// clipboard text.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <utility>
#include <vector>

struct MonteCarloBatchOptions {
  std::vector<std::pair<std::string, std::string>> sets;  // common value label, value text
  long simulations = 10000;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> plan;  // "A1; A2; ...", each the values of one analysis row
};

// Runs the opened Monte Carlo session; returns the exit status (0 run completed, 3 plan or
// design refused, 2 wrong arguments). Refusals of the tool itself go to err.
int RunMonteCarloBatch(const MonteCarloBatchOptions& options, std::ostream& out, std::ostream& err);
