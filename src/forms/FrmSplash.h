#pragma once
// The splash window: greets the user at start-up and tells how to begin.
#include "forms/Controls.h"

struct FrmSplash : Form {
  Frame Frame1;
  Control imgLogo;  // the program's logo picture
  Label lblVersion;
  Label lblPlatform;
  Label lblHelp;
};

extern FrmSplash frmSplash;
