#pragma once
// The output window: a modal preview of a Calculation or a Monte Carlo Simulation drawn as it
// will be copied or printed. Created on demand, unloaded by any of its buttons.
#include "forms/Controls.h"

struct FrmOutput : Form {
  FrmOutput();

  PictureBox picOutput;          // grows to the output's full size and moves under the bars
  ScrollBar HScroll1, VScroll1;  // values in pixels: the picture's left and top edges
  CommandButton cmdEditOutput, cmdCancel;
  // Share the last button slot; the command that opens the window shows one of them.
  CommandButton cmdCopyOutput, cmdPrintOutput;
  // The client area in twips, as the shell last reported it.
  int ScaleWidth = 0, ScaleHeight = 0;
};

extern FrmOutput frmOutput;
