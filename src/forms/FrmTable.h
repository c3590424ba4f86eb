#pragma once
// The Table window, one per session of its kind:
// the parameter to calculate over an x range for a list of z values.
#include "forms/Controls.h"

struct FrmTable : Form {
  FrmTable();

  PictureBox PicTable;           // the drawn table; grows to its full size and moves under the bars
  ScrollBar HScroll1, VScroll1;  // values in pixels: the picture's left and top edges
  CommandButton cmdEditTable;
  // The client area in twips, as the shell last reported it.
  int ScaleWidth = 0, ScaleHeight = 0;
};
