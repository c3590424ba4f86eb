#pragma once
// The Normal sample distribution: routes its tests to the mean and standard-deviation families
// and sets up its point estimates and confidence intervals.

// Check boxes and interchangeable groups of the Normal distribution's designs.
void NormalDistOptions();
