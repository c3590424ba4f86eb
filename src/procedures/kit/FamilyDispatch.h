#pragma once
// The family roles of the current design (TestSelected, TestIndex, DistIndex), looked up in its
// menu row. Designs without a family list no parameters, pass every check beyond the catalogue
// ranges and have no value (residual 99999).
#include "state/Types.h"

struct Family;

// The concrete family of the current design (its row's record, routed by the design's
// options), or nullptr while its computations are open. The Monte Carlo engine takes the
// simulation roles from here.
const Family* CurrentFamily();

// The family's parameter list: ParIndex, LastPar, ProcText and the family's own variables.
void FamilyParameters();
// Catalogue ranges of every known position first (stopping at the first failure), then the
// family's own check.
bool FamilyCheck();
// The family may narrow [a, b].
void FamilySearchInterval(Double& a, Double& b);
// The design's residual at the current ParValues.
Double FamilyResidual();
// Every family's own choices back to their start values (start-up).
void ResetFamilies();
