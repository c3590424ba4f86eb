#pragma once
// Session records and file helpers shared by the file and batch tests.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

#include "state/DIMGLOB.h"

// A Calculation record of the two-sided unpaired t test as the program stores it.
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
  r.CalcPar = 1;
  r.XPar = 2;
  r.ZPar = 0;
  r.XParIndex = -1;
  r.ZParIndex = -1;
  r.LastPar = 4;
  r.ValueText = {"0.05", "0.8", "1", "1", "20"};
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
      : path(std::filesystem::temp_directory_path() / ("vexalor-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(path);
    std::filesystem::create_directories(path);
  }
  ~ScratchDirectory() { std::filesystem::remove_all(path); }
  std::string File(const std::string& name) const { return (path / name).string(); }

  std::filesystem::path path;
};
