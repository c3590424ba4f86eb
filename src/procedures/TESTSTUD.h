#pragma once
// Student t procedures: tests of means whose standard deviation is estimated from the data.

// Samples and options of the t tests, then the groups of the mean designs.
void TOptions();
