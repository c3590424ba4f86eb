#pragma once
// Session records and file helpers shared by the file and batch tests.
#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "state/DIMGLOB.h"

// A Calculation record of the two-sided unpaired t test as the program stores it: positions
// significance level, power, H0 and H1 difference, standard deviation, sample size 1 and the
// ratio of sample size 2 to sample size 1; the power is the parameter to calculate.
inline SessionRec UnpairedTCalculation() {
  SessionRec r;
  r.Kind = KindCalculation;
  r.WinIndex = 1;
  r.Caption = "Calculation 1";
  r.TestSelected = TrueFlag;
  r.TestIndex = 0;
  r.TestName = "Student's unpaired t-test";
  r.NoOfSamples = 2;
  r.NoOfTails = 2;
  r.NoOfIntPar = 2;
  r.IntParGroup = {1, 2, 0, 0};
  r.IntParChoice[1] = 1;
  r.IntParChoice[2] = 2;
  r.NoOfChecks = 2;
  r.CheckOption = {0, 5, 0};
  r.CalcPar = 1;
  r.XPar = 2;
  r.ZPar = 0;
  r.XParIndex = 61;
  r.ZParIndex = 0;
  r.LastPar = 6;
  r.ValueText = {"0.05", "0.8", "0", "0.5", "1", "20", "1"};
  return r;
}

// A Table record of the same test: the power over sample size 1 from 10 to 50 by 10 for the H1
// differences 0.5 and 0.8, with a standard deviation of 1.
inline SessionRec UnpairedTTable() {
  SessionRec r = UnpairedTCalculation();
  r.Kind = KindTable;
  r.Caption = "Table 1";
  r.XPar = 5;
  r.ZPar = 3;
  r.XParIndex = 4;
  r.ZParIndex = 62;
  r.Xmin = "10";
  r.Xmax = "50";
  r.Xstep = "10";
  r.Zvalues = "0.5 0.8";
  r.FontName = "Arial";
  r.FontSize = "9";
  r.FontBold = 1;
  r.TableColumns = 4;
  r.TableDecimals = -1;
  return r;
}

inline std::string ReadWholeFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteWholeFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A fresh, empty directory for one test, removed at the end.
class ScratchDirectory {
 public:
  explicit ScratchDirectory(const std::string& name)
      : path(std::filesystem::temp_directory_path() /
             ("vexalor-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }

  std::filesystem::path path;
};

// A Monte Carlo Simulation record of the same t-test with two interim analyses: difference 0.5
// with standard deviation 1, 60 per group at the final analysis.
inline SessionRec UnpairedTMonteCarlo() {
  SessionRec r = UnpairedTCalculation();
  r.Kind = KindMonteCarlo;
  r.Caption = "Monte Carlo Simulation 1";
  r.NoOfInterim = 2;
  r.NoOfChecks = 0;
  r.CheckOption = {0, 0, 0};
  r.ValueText = {"0.05", "0.8", "0", "0.5", "1", "60", "1"};
  return r;
}
