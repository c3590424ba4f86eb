#pragma once
// Normal-theory procedures: tests of means with known standard deviation, and the parts of the
// mean designs shared with the Student t procedures.

// Check boxes and interchangeable groups of the mean designs.
void NormalOptions();
#include "state/Types.h"

// Parameter list of the mean designs: ParIndex, LastPar, the effect and sd choices, EffectForm.
void NormalParameters();
// Own value checks of the mean designs.
bool NormalCheck();
// Narrows [lo, hi] for the parameter to calculate.
void NormalSearchInterval(Double& lo, Double& hi);
// Power of the z test minus the required power.
Double NormalResidual();
