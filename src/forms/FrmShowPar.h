#pragma once
// The table/graph parameter form: x range, z values and fixed parameters of a series.
// A tool window that exists once; it is laid out anew for whichever session is current.
#include "forms/Controls.h"

struct FrmShowPar : Form {};

extern FrmShowPar frmShowPar;
