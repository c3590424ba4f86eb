#pragma once
// Student t procedures: the unpaired and paired t tests and the Normal "mean (std.dev.
// unknown)" test, whose standard deviation is estimated from the data.
#include "state/Types.h"

// Samples and options of the t tests, then the groups of the mean designs.
void TOptions();

void TParameters();
bool TCheck();
void TSearchInterval(Double& lo, Double& hi);
Double TResidual();
