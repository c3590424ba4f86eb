#pragma once
// Simulated trials of the current design through its family's simulation roles, as the Monte
// Carlo engine runs them: the effect of the hypothesis from the family's set-up, each trial in
// two looks of about half its sizes, the generator seeded with a fixed value.
#include "procedures/kit/Family.h"
#include "state/Types.h"

// Adds one trial's observations of sizes n1 and n2 in two looks of about half each.
void DrawInTwoLooks(const Family& family, Integer n1, Integer n2, Single effect,
                    const SimDesign& design, SimWork& work);

// Share of `trials` trials of sizes n1 and n2 whose final p-value is below alpha, under H1 or H0.
double TwoLookRejectionRate(const Family& family, bool h1, Integer n1, Integer n2, double alpha,
                            int trials);
