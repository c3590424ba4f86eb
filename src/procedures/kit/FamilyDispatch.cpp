/*
 * Routes each calculation step of the current design to the roles of its family record, looked up
 * anew from the menu row every time. The search interval clears any direct answer and the residual
 * prefers one, so an exact sample size found while narrowing becomes the solution of that same
 * search.
 */
#include "procedures/kit/FamilyDispatch.h"

#include "design/INITSMP.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/ExactMode.h"
#include "procedures/kit/Family.h"
#include "state/DIMGLOB.h"

namespace {

// The family record of the current design's menu row (a routing record as it stands).
const Family* RowFamily() {
  const DesignEntry* design = CurrentDesignEntry();
  return design != nullptr ? design->Computes : nullptr;
}

bool CheckCatalogueRanges() {
  for (Integer i = 0; i <= G.LastPar && i < MaxPositions; ++i) {
    // The calculated position is skipped, because its value is the unknown being solved for.
    if (i == G.CalcPar) continue;
    const Integer index = G.ParIndex[i];
    if (!CheckRange(i, G.ParLowLimit[index], G.ParHighLimit[index])) return false;
  }
  return true;
}

}  // namespace

const Family* CurrentFamily() { return ConcreteFamily(RowFamily()); }

void FamilyParameters() {
  const Family* row = RowFamily();
  if (row == nullptr) return;
  // describe runs on the routing record before the routed record builds its list, so ProcText is
  // set first.
  if (row->describe != nullptr) row->describe();
  ConcreteFamily(row)->parameters();
}

bool FamilyCheck() {
  if (!CheckCatalogueRanges()) return false;
  const Family* family = CurrentFamily();
  return family == nullptr || family->check();
}

void FamilySearchInterval(Double& a, Double& b) {
  ClearDirectAnswer();  // an answer found by an earlier search belongs to that search only
  if (const Family* family = CurrentFamily()) family->searchInterval(a, b);
}

Double FamilyResidual() {
  Double direct = 0;
  // A direct answer from the current search takes precedence over the family's own residual.
  if (DirectAnswerResidual(direct)) return direct;
  const Family* family = CurrentFamily();
  return family != nullptr ? family->residual() : NoValue;
}

void ResetFamilies() {
  const auto reset = [](const DesignEntry* design) {
    const Family* family = design != nullptr ? design->Computes : nullptr;
    if (family != nullptr && family->reset != nullptr) family->reset();
  };
  for (int index = 0; index <= LastTestMenuIndex; ++index) reset(TestProcedureEntry(index));
  for (int index = 0; index <= LastDistMenuIndex; ++index) reset(SampleDistributionEntry(index));
}
