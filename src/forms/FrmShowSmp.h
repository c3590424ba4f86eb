#pragma once
// The design selection form: samples, tails, procedure, groups and options of the current design.
// A tool window that exists once; it is laid out anew for whichever session is current.
#include "forms/Controls.h"

struct FrmShowSmp : Form {
  FrmShowSmp() { Width = 5430; }
};

extern FrmShowSmp frmShowSmp;
