#pragma once
// The Calculation window, one per session of its kind:
// solves one chosen parameter of the design from the others.
#include "forms/Controls.h"

struct FrmCalc : Form {
  TextBox txtHide;  // covers the controls until the window is laid out for its design
};
