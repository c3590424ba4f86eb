#pragma once
// The Table window, one per session of its kind:
// the parameter to calculate over an x range for a list of z values.
#include "forms/Controls.h"

struct FrmTable : Form {};
