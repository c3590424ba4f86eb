#pragma once
// The Calculation window, one per session of its kind:
// solves one chosen parameter of the design from the others.
#include <array>

#include "forms/Controls.h"

// Positions 0 to 12 of a design, two to a row.
constexpr int CalcWindowPositions = 13;

struct FrmCalc : Form {
  FrmCalc();

  Label lblHead1;  // the design's description
  // One button and one value field per position; the button makes its position the one to
  // calculate.
  std::array<CommandButton, CalcWindowPositions> cmdParLabel;
  std::array<TextBox, CalcWindowPositions> txtParValue;
  TextBox txtHide;  // covers the controls until the window is laid out for its design
};
