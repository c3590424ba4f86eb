#pragma once
// Runs vexalor-batch in the test process, or as its own program, on .dim files the test writes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

#include "drivers/BatchRun.h"
#include "drivers/SessionFormat.h"
#include "support/SessionRecords.h"

struct BatchResult {
  int status = -1;
  std::string out;
  std::string err;
};

class BatchTest : public ::testing::Test {
 protected:
  static BatchResult Run(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    BatchResult result;
    result.status = RunBatch(args, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
  }

  // The same through the program, with its exit status and its two output streams.
  BatchResult RunProgram(const std::vector<std::string>& args) const {
    std::string command = Quoted(VEXALOR_BATCH_PROGRAM);
    for (const std::string& arg : args) command += " " + Quoted(arg);
    const std::string outFile = dir.File("stdout.txt");
    const std::string errFile = dir.File("stderr.txt");
    command += " >" + Quoted(outFile) + " 2>" + Quoted(errFile);
    BatchResult result;
    const int raw = std::system(command.c_str());
    result.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
    result.out = ReadWholeFile(outFile);
    result.err = ReadWholeFile(errFile);
    return result;
  }

  std::string FileWith(const SessionRec& rec, const std::string& name = "session.dim") const {
    const std::string path = dir.File(name);
    WriteWholeFile(path, EncodeSessionRecord(rec).bytes);
    return path;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  // The first line of the output that holds the text (at its start when atStart), split at its
  // tabs: a row of a Monte Carlo report.
  static std::vector<std::string> TabCells(const std::string& out, const std::string& text,
                                           bool atStart) {
    for (const std::string& line : Lines(out)) {
      const std::size_t at = line.find(text);
      if (at == std::string::npos || (atStart && at != 0)) continue;
      std::vector<std::string> cells;
      std::istringstream in(line);
      for (std::string cell; std::getline(in, cell, '\t');) cells.push_back(cell);
      return cells;
    }
    ADD_FAILURE() << "no row " << text << " in\n" << out;
    return {};
  }

  ScratchDirectory dir{"batch"};

 private:
  static std::string Quoted(const std::string& arg) {
    std::string quoted = "'";
    for (char c : arg) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return quoted + "'";
  }
};
