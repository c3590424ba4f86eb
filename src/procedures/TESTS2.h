#pragma once
// Tests of one standard deviation and of the ratio of two.

// Interchangeable groups of the standard-deviation tests.
void SdOptions();
