#pragma once
// The Graph window, one per session of its kind:
// the series of a table drawn as curves.
#include "forms/Controls.h"

struct FrmGraph : Form {
  TextBox txtHide;  // covers the controls until the window is laid out for its design
};
