#pragma once
// The Monte Carlo Simulation window, one per session of its kind:
// running estimates of a simulated design.
#include <array>

#include "forms/Controls.h"

constexpr int MonteResultRows = 7;  // up to six analyses and the over-all row

struct FrmMonte : Form {
  FrmMonte();

  Label lblHead1;  // the design's description
  Frame fraSim;    // holds the results and the Exit button; tops below are relative to it
  Label lblSimulationNo, lblSimValue;
  Label lblSignLevel, lblPower, lblPrAccept;      // column headers
  Label lblSignEst, lblPowerEst, lblPrAcceptEst;  // " Lower   Estimate   Upper"
  // Row r belongs to analysis r + 1; with interim analyses the row after the final one is the
  // over-all row. Each estimate reads "lower   estimate   upper".
  std::array<Label, MonteResultRows> lblInterimAnalysis, lblSignEstimate, lblPowerEstimate,
      lblPrAcceptEstimate;
  CommandButton cmdExit;
  TextBox txtHide;  // covers the controls until the window is laid out for its design
};
