#pragma once
// What every family reads from the global state: values and limits by position, the options
// chosen on the selection form, and the power of a test by its number of tails.
#include "state/Types.h"

// The value at position k (ParValues), in double and in single precision.
Double PositionValue(Integer k);
Single PositionValueSingle(Integer k);
// The entry at position k as a value, from the first value x and how the entry is given (c: 0
// the value, 1 the difference x + entry, 2 the ratio x * entry); double precision.
Double SecondPositionValue(Integer k, Double x, Integer c);
// The catalogue limits of the entry at position k.
Double PositionLow(Integer k);
Double PositionHigh(Integer k);
// The alternative chosen in the interchangeable group shown in frame `frame`.
Integer ChoiceOfGroup(Integer frame);
// Check box `box` of the design is offered and ticked.
bool BoxTicked(Integer box);

// The settings every power formula needs, read once at a family's entry point.
struct TestSettings {
  Double alpha = 0;   // significance level (position 0)
  Double power = 0;   // required power (position 1)
  Integer tails = 2;  // 1 one-sided, 2 two-sided, 3 two one-sided (equivalence)
  bool leftTail = false;
};
TestSettings ReadTestSettings();

// Estimation by a Wald interval (level at position 0, width at 1) or error bound (error level at
// 0, error at 1) with standard error se and a continuity correction c added to the half-width:
// the interval's width minus twice the half-width, or the half-width minus the error.
Double WaldEstimationResidual(Double se, Double c);

// The achieved power by the number of tails minus the required power: oneSided(leftTail),
// twoSided() or equivalence() give the power; another number of tails gives 0.
template <class OneSided, class TwoSided, class Equivalence>
Double PowerResidualByTails(const TestSettings& s, OneSided oneSided, TwoSided twoSided,
                            Equivalence equivalence) {
  Double power;
  switch (s.tails) {
    case 1: power = oneSided(s.leftTail); break;
    case 2: power = twoSided(); break;
    case 3: power = equivalence(); break;
    default: return 0;
  }
  return power - s.power;
}
