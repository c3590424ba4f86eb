#pragma once
// The table/graph parameter form: x range, z values and fixed parameters of a series.
// A tool window that exists once; it is laid out anew for whichever session is current.
#include <array>

#include "forms/Controls.h"

// Rows of fixed parameters: every position but y, x and z of the largest design.
constexpr int ParFormFixedRows = 10;

struct FrmShowPar : Form {
  FrmShowPar();

  // Roles 0 y, 1 x, 2 z: the label above and the list of the design's positions.
  std::array<Label, 3> lblYXZParLabel;
  std::array<ListBox, 3> cbYXZPar;
  Label lblXmin, lblXmax, lblXStep;
  TextBox txtXminValue, txtXmaxValue, txtXstepValue;
  Label lblZValue;
  TextBox txtZValue;
  std::array<Label, ParFormFixedRows> lblParLabel;
  std::array<TextBox, ParFormFixedRows> txtParValue;
  CommandButton cmdOK;  // "Cancel" while a series runs
  Label lblProgress;
  ProgressBar pgrProgress;
  TextBox txtHide;  // covers the controls until the form is laid out
};

extern FrmShowPar frmShowPar;
