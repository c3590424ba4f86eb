/*
 * Turns an observed count statistic into a p-value by NoOfTails and LeftTail, read from G at each
 * call: the z route shrinks the difference by the continuity correction and reads normal tail
 * areas, the exact route combines tail probabilities its caller computes.
 */
#include "procedures/kit/CountPValue.h"

#include <cmath>

#include "base/Arithmetic.h"
#include "platform/Platform.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST2.h"

namespace {

Double RightP(Double D, Double se, bool keep) {
  // With no spread the test is degenerate: it rejects (0) only when the difference lies strictly
  // above 0 and keep is false; a NaN difference also gives 1.
  if (se <= 0) return keep || !(D > 0) ? 1 : 0;
  return 1 - NormalCdfD(D / se);
}
Double LeftP(Double D, Double se, bool keep) { return RightP(-D, se, keep); }

// The magnitude shrinks by c but never past 0 and keeps its sign: D = -1.3 with c = 0.5 gives
// -0.8, while D = 0.3 gives 0.
Double Corrected(Double D, Double c) { return std::copysign(MaxDbl(0, std::fabs(D) - c), D); }

}  // namespace

Double TailsZPValue(Double D, Double se, bool keep) {
  switch (G.NoOfTails) {
    case 1: return IsTrue(G.LeftTail) ? LeftP(D, se, keep) : RightP(D, se, keep);
    case 2: return se <= 0 ? (keep || D == 0 ? 1 : 0) : 2 * (1 - NormalCdfD(std::fabs(D) / se));
    default: return 1;
  }
}

Double CountZPValue(const CountZTest& t) {
  const auto difference = [&](Double reference) { return Corrected(t.observed - reference, t.c); };
  if (G.NoOfTails == 3)
    return MaxDbl(RightP(difference(t.lower), t.se(t.lower), t.keep),
                  LeftP(difference(t.upper), t.se(t.upper), t.keep));
  return TailsZPValue(difference(t.h0), t.se(t.h0), t.keep);
}

Double ExactTailsPValue(const std::function<Double(Double reference, bool upper)>& tail, Double h0,
                        Double lower, Double upper) {
  if (G.NoOfTails == 3) return MaxDbl(tail(lower, true), tail(upper, false));
  if (G.NoOfTails == 2) return MinDbl(1, 2 * MinDbl(tail(h0, true), tail(h0, false)));
  return tail(h0, !IsTrue(G.LeftTail));
}

void RefuseCountSimulation() {
  MsgBox("Simulation is not available for this design.", MsgButtons::OK, MsgIcon::Exclamation, "");
  G.AbortFlag = TrueFlag;
}
