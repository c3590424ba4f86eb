#pragma once
// The Normal distribution designs: Test designs routed to their families, and the point
// estimates and confidence intervals.
#include "state/Types.h"

void NormalDistParameters();
bool NormalDistCheck();
void NormalDistSearchInterval(Double& lo, Double& hi);
Double NormalDistResidual();
