#pragma once
// The Monte Carlo Simulation window, one per session of its kind:
// running estimates of a simulated design.
#include "forms/Controls.h"

struct FrmMonte : Form {
  TextBox txtHide;  // covers the controls until the window is laid out for its design
};
