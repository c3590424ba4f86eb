#pragma once
// The About box: the program's name and version, shown from the Help menu.
#include "forms/Controls.h"

struct FrmAboutBox : Form {
  Control pic_ApplicationIcon;
  Label lbl_ProgName;
  Label lbl_Version;
  Control linSeparator;  // a horizontal line: Left, Top and Width
  CommandButton cmd_OK;
};

extern FrmAboutBox frmAboutBox;
