#pragma once
// The interim-analysis form: the analysis plan of a Monte Carlo Simulation.
// A tool window that exists once; it is laid out anew for whichever session is current.
#include "forms/Controls.h"

struct FrmShowIntPar : Form {};

extern FrmShowIntPar frmShowIntPar;
