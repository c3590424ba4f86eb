#pragma once
// The Normal sample distribution: routes its tests to the mean and standard-deviation families
// and sets up its point estimates and confidence intervals.
#include "state/Types.h"

// Check boxes and interchangeable groups of the Normal distribution's designs.
void NormalDistOptions();

void NormalDistParameters();
bool NormalDistCheck();
void NormalDistSearchInterval(Double& lo, Double& hi);
Double NormalDistResidual();
