#include "procedures/kit/FamilyKit.h"

#include "state/DIMGLOB.h"

Double PositionValue(Integer k) { return G.ParValues[k]; }
Single PositionValueSingle(Integer k) { return static_cast<Single>(G.ParValues[k]); }
Double PositionLow(Integer k) { return G.ParLowLimit[G.ParIndex[k]]; }
Double PositionHigh(Integer k) { return G.ParHighLimit[G.ParIndex[k]]; }

Integer ChoiceOfGroup(Integer frame) { return G.IntParChoice[G.IntParGroup[frame]]; }

bool BoxTicked(Integer box) {
  return box >= 0 && box < G.NoOfChecks && G.OptionValue[G.CheckOption[box]] == 1;
}

TestSettings ReadTestSettings() {
  return TestSettings{G.ParValues[0], G.ParValues[1], G.NoOfTails, IsTrue(G.LeftTail)};
}
