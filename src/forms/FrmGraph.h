#pragma once
// The Graph window, one per session of its kind:
// the series of a table drawn as curves.
#include "forms/Controls.h"

struct FrmGraph : Form {};
