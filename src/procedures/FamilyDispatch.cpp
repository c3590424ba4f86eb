/*
 * Routes the steps of a calculation (building the parameter list, checking values, narrowing the
 * search interval, computing the residual) to the procedure family of the design selected in G.
 * CurrentFamily chooses the record again on each call, so every step follows the selection current
 * at that moment. Where no family fits, the parameter and interval steps do nothing, the check
 * passes once the catalogue ranges hold, and the residual is NoValue.
 */
#include "procedures/FamilyDispatch.h"

#include "procedures/CHECKSEARCH.h"
#include "procedures/PARNORM.h"
#include "procedures/TESTSTUD.h"
#include "state/DIMGLOB.h"

namespace {

// The entry points of one procedure family. A new family adds one record here and one line
// to CurrentFamily.
struct FamilyRoutines {
  void (*parameters)();
  bool (*check)();
  void (*searchInterval)(Double& lo, Double& hi);
  Double (*residual)();
};

constexpr FamilyRoutines StudentT{TParameters, TCheck, TSearchInterval, TResidual};
constexpr FamilyRoutines NormalDist{NormalDistParameters, NormalDistCheck,
                                    NormalDistSearchInterval, NormalDistResidual};

// Menu indexes of the designs that have a family.
enum TestMenu : Integer { UnpairedT = 0, PairedT = 1 };
enum DistMenu : Integer { NormalDistribution = 0 };

// Unpaired and paired t tests share the Student t family. Other test indexes, and every
// distribution but the Normal, have no family.
const FamilyRoutines* CurrentFamily() {
  if (IsTrue(G.TestSelected)) {
    if (G.TestIndex == UnpairedT || G.TestIndex == PairedT) return &StudentT;
  } else if (G.DistIndex == NormalDistribution) {
    return &NormalDist;
  }
  return nullptr;
}

bool CheckCatalogueRanges() {
  // Checks each listed position up to LastPar, capped by MaxPositions, and skips the one being
  // calculated. The limits come from the catalogue entry that ParIndex names, not from the
  // position itself.
  for (Integer i = 0; i <= G.LastPar && i < MaxPositions; ++i) {
    if (i == G.CalcPar) continue;
    const Integer index = G.ParIndex[i];
    if (!CheckRange(i, G.ParLowLimit[index], G.ParHighLimit[index])) return false;
  }
  return true;
}

}  // namespace

void FamilyParameters() {
  if (const FamilyRoutines* family = CurrentFamily()) family->parameters();
}

bool FamilyCheck() {
  // The catalogue ranges are checked first, so a family's own check only ever sees values inside
  // their limits.
  if (!CheckCatalogueRanges()) return false;
  const FamilyRoutines* family = CurrentFamily();
  return family == nullptr || family->check();
}

void FamilySearchInterval(Double& a, Double& b) {
  if (const FamilyRoutines* family = CurrentFamily()) family->searchInterval(a, b);
}

Double FamilyResidual() {
  const FamilyRoutines* family = CurrentFamily();
  return family != nullptr ? family->residual() : NoValue;
}
