#pragma once
// The interim-analysis form: the analysis plan of a Monte Carlo Simulation.
// A tool window that exists once; it is laid out anew for whichever session is current.
#include <array>

#include "forms/Controls.h"

constexpr int IntParCommonRows = 11;   // values that stay the same at every analysis
constexpr int IntParAnalysisRows = 6;  // up to five interim analyses and the final one

struct FrmShowIntPar : Form {
  // The form as designed: every row visible, designed captions, empty boxes.
  FrmShowIntPar();

  std::array<Label, IntParCommonRows> lblParName;
  std::array<TextBox, IntParCommonRows> txtParValue;
  Line lnLine1;
  Label lblSize1, lblSize2, lblRejectH0, lblAcceptH0;
  std::array<Label, IntParAnalysisRows> lblAnalysis;
  std::array<TextBox, IntParAnalysisRows> txtSize1, txtSize2, txtRejectH0, txtAcceptH0;
  Line lnLine2;
  Label lblMaxNoOfSim;
  TextBox txtMaxNoOfSim;
  CommandButton cmdOK;
  TextBox txtHide;  // covers the controls until the form is laid out
};

extern FrmShowIntPar frmShowIntPar;
