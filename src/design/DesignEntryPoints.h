#pragma once
// Entry points of the design selection that the session bookkeeping and the menus call.
#include "state/Types.h"

// Sets the selection form up for the chosen or restored design.
void InitDesign();

// Rebuilds the design, parameter set and value texts of Sessions(CurSession) and lays the
// session window out for it; starts with RestoreDesign.
void RestoreSession();

// Click of mnuTest(index) / mnuPar(index): starts a design from the menu entry.
void PickTestProcedure(Integer index);
void PickSampleDistribution(Integer index);
