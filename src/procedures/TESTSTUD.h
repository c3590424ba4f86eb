#pragma once
// Student t procedures: the unpaired and paired t tests and the Normal "mean (std.dev.
// unknown)" test.
#include "state/Types.h"

void TParameters();
bool TCheck();
void TSearchInterval(Double& lo, Double& hi);
Double TResidual();
