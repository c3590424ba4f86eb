#pragma once
// Largest error of a routine over a grid of arguments, kept with the arguments where it occurred
// so that a failing envelope names the point. A NaN counts as an infinite error.
#include <cmath>
#include <initializer_list>
#include <limits>
#include <ostream>
#include <vector>

struct WorstError {
  double error = 0;
  std::vector<double> at;

  void Add(double err, std::initializer_list<double> args) {
    if (std::isnan(err)) err = std::numeric_limits<double>::infinity();
    if (err > error || at.empty()) {
      error = err;
      at.assign(args);
    }
  }
  void AddAbsolute(double got, double expected, std::initializer_list<double> args) {
    Add(std::fabs(got - expected), args);
  }
  void AddRelative(double got, double expected, std::initializer_list<double> args) {
    Add(std::fabs(got - expected) / std::fabs(expected), args);
  }
};

inline std::ostream& operator<<(std::ostream& os, const WorstError& w) {
  os << "worst error " << w.error << " at (";
  for (std::size_t i = 0; i < w.at.size(); ++i) os << (i ? ", " : "") << w.at[i];
  return os << ")";
}
