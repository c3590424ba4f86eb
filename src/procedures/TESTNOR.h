#pragma once
// Normal-theory procedures: tests of means with known standard deviation, and the parts of the
// mean designs shared with the Student t procedures.

// Check boxes and interchangeable groups of the mean designs.
void NormalOptions();
