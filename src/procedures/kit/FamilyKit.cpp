/*
 * Reads the design's values, catalogue limits, options and test settings from G by position, and
 * holds the residual of Wald estimation designs.
 */
#include "procedures/kit/FamilyKit.h"

#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

Double PositionValue(Integer k) { return G.ParValues[k]; }
Single PositionValueSingle(Integer k) { return static_cast<Single>(G.ParValues[k]); }
Double SecondPositionValue(Integer k, Double x, Integer c) {
  const Double entry = G.ParValues[k];
  // With x = 10 and entry 3: c = 1 gives 13, c = 2 gives 30, and any other c gives 3.
  return c == 1 ? x + entry : c == 2 ? x * entry : entry;
}

Double PositionLow(Integer k) { return G.ParLowLimit[G.ParIndex[k]]; }
Double PositionHigh(Integer k) { return G.ParHighLimit[G.ParIndex[k]]; }

Integer ChoiceOfGroup(Integer frame) { return G.IntParChoice[G.IntParGroup[frame]]; }

bool BoxTicked(Integer box) {
  return box >= 0 && box < G.NoOfChecks && G.OptionValue[G.CheckOption[box]] == 1;
}

TestSettings ReadTestSettings() {
  return TestSettings{G.ParValues[0], G.ParValues[1], G.NoOfTails, IsTrue(G.LeftTail)};
}

Double WaldEstimationResidual(Double se, Double c) {
  const Double level = G.ParValues[0];
  if (G.Procedure == 2)
    return G.ParValues[1] - 2 * (NormalQuantile(Single(1 - (1 - level) / 2)) * se + c);
  // Position 0 is an error level here: 0.05 gives q = 0.975 when two-sided and 0.95 otherwise.
  const Double q = G.NoOfTails == 2 ? 1 - level / 2 : 1 - Double(Single(level));
  return NormalQuantile(Single(q)) * se + c - G.ParValues[1];
}
