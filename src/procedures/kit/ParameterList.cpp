/*
 * Builds ParIndex position by position from catalogue indexes, with LastPar marking the last
 * filled position.
 */
#include "procedures/kit/ParameterList.h"

#include "output/DIMGNRL.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

void SetParameterList(std::initializer_list<Integer> catalogueIndexes) {
  // The value -1 makes the first append fill position 0.
  G.LastPar = -1;
  ExtendParameterList(catalogueIndexes);
}

void AppendParameter(Integer catalogueIndex) {
  // A list never outgrows the positions of a design.
  if (G.LastPar + 1 >= MaxPositions) return;
  ++G.LastPar;
  G.ParIndex[G.LastPar] = catalogueIndex;
}

void ExtendParameterList(std::initializer_list<Integer> catalogueIndexes) {
  for (Integer index : catalogueIndexes) AppendParameter(index);
}

void AppendTwoSampleSizes() {
  // Sample Size 1 comes first, then the size-2 entry that EffectForm picks.
  ExtendParameterList(
      {cat::SampleSize1, ChooseInt(G.EffectForm, cat::SampleSize2, cat::SampleSize2Difference,
                                   cat::SampleSize2Ratio)});
}
