#pragma once
// A calculated table put straight into the globals: y = Power over x = Sample Size 1 for z =
// Significance Level, on a character surface (one unit per character and per line).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/DIMPRINTCOPY.h"
#include "platform/CharacterSurface.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"
#include "support/RecordingPlatform.h"

class TableLayout : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    G.LastPar = 2;
    G.ParIndex[0] = 0;  // S&ignificance Level
    G.ParIndex[1] = 1;  // &Power
    G.ParIndex[2] = 4;  // Sample Size &1
    G.CalcPar = 1;
    G.XPar = 2;
    G.ZPar = 0;
    G.TitleLines = {"Design", "Power as a function of Sample Size 1 and Significance Level."};
    G.TableDecimals = 2;
  }

  // x values 10, 20, ...; z values 0.01, 0.02, ...; cell (x i, z j) = i / 10 + j / 100.
  static void Fill(int rows, int columns) {
    G.XValues.assign(1, 0.0f);
    G.ZValues.assign(1, 0.0f);
    G.YValues.assign(rows + 1, std::vector<Single>(columns + 1, 0.0f));
    for (int i = 1; i <= rows; ++i) G.XValues.push_back(10.0f * i);
    for (int j = 1; j <= columns; ++j) G.ZValues.push_back(0.01f * j);
    for (int i = 1; i <= rows; ++i)
      for (int j = 1; j <= columns; ++j) G.YValues[i][j] = i / 10.0f + j / 100.0f;
    G.YMin = G.YValues[1][1];
    G.YMax = G.YValues[rows][columns];
    G.ResultValid = TrueFlag;
  }

  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t p = text.find("\r\n"); p != std::string::npos; p = text.find("\r\n", start)) {
      lines.push_back(text.substr(start, p - start));
      start = p + 2;
    }
    lines.push_back(text.substr(start));
    return lines;
  }

  RecordingPlatform platform;
  CharacterSurface surface;
};
