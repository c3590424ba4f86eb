#pragma once
// Exact calculation of the count-based tests (binomial, hypergeometric, Poisson): the boxes in
// force, integer inputs, and the sample-size search by first crossing. The exact power is a
// saw-tooth in the sample size, so the answer is the smallest integer whose power reaches the
// requirement; the search finds it by stepping and hands it to the root finder as a direct
// answer (a residual linear in the calculated value with its zero there).
#include <functional>

#include "state/Types.h"

// The method the ticked boxes select: a box counts only where the design offers it, and of two
// ticked boxes "&Exact Calculation" (option 7) wins over "Arc Si&ne Transformation" (2), which
// wins over "&Continuity Correction" (1). Where the design has no arc-sine method, its box is
// passed over (arcSineApplies false).
enum class CountMethod { Plain, Continuity, ArcSine, Exact };
CountMethod MethodInForce(bool arcSineApplies = true);

// A sample size or population size entering an exact computation: Int(x + 0.5), kept within
// [0, 2^30] so that no count overflows (NaN gives 0).
int ExactCount(Double x);

// The exact power at the integer sample size m, called for m, m + 1, ... in turn (a stepping
// implementation may carry its critical counts from one call to the next).
using PowerOfSize = std::function<Double(int m)>;

// The sample size at position pos is calculated: steps m = ceil(lo), lo + 1, ... up to
// min(hi, 100000) to the first m whose power reaches `required`, and sets it as the direct
// answer; none reaches it: [lo, hi] is made empty. Does nothing for another position.
void LimitExactSize(Integer pos, Double required, Double& lo, Double& hi,
                    const PowerOfSize& powerOfSize);

// The search rule computed the answer x itself: [lo, hi] becomes a small interval around it and
// the residual of the calculated position becomes (x - x*) / max(1, |x*|) until the next search
// interval is set up.
void SetDirectAnswer(Double answer, Double& lo, Double& hi);
void ClearDirectAnswer();
// The direct residual at the calculated position's current value, when a direct answer is set.
bool DirectAnswerResidual(Double& residual);
