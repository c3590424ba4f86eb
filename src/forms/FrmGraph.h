#pragma once
// The Graph window, one per session of its kind:
// the series of a table drawn as curves.
#include "forms/Controls.h"

struct FrmGraph : Form {
  FrmGraph();

  TextBox txtHide;             // covers the window until a graph has been drawn
  CommandButton cmdEditGraph;  // "&Edit Graph": opens the format dialog
  PictureBox picPlot;          // the graph
};
