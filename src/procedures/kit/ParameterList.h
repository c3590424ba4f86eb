#pragma once
// Filling a design's parameter list: catalogue indexes by position.
#include <initializer_list>

#include "state/Types.h"

// ParIndex(0..) from the catalogue indexes in order; LastPar is the last position filled.
void SetParameterList(std::initializer_list<Integer> catalogueIndexes);
// One more position after LastPar.
void AppendParameter(Integer catalogueIndex);
// The list continues with the given indexes after LastPar.
void ExtendParameterList(std::initializer_list<Integer> catalogueIndexes);
// Sample Size 1 and the sample-size-2 entry chosen by EffectForm (value, difference, ratio).
void AppendTwoSampleSizes();
