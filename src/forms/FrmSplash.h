#pragma once
// The splash window: greets the user at start-up and tells how to begin.
#include "forms/Controls.h"

struct FrmSplash : Form {};

extern FrmSplash frmSplash;
