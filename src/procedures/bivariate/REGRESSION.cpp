#include "procedures/bivariate/REGRESSION.h"

#include <cmath>
#include <limits>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

// Two samples keep two residual degrees of freedom at least (the t routines fail near 0).
constexpr Double SizeFloor = 3;
constexpr Double Unlimited = 99999;

Integer H1Choice = 0;           // one sample: H1 slope as value, difference or ratio
Integer Slope2Choice = 2;       // two samples: slope 2 as value, difference (then alone) or ratio
Integer CovariateSdChoice = 2;  // two samples: covariate sd 2 as value, difference or ratio

bool Equivalence() { return G.NoOfTails == 3; }
bool DifferenceOnly() { return Slope2Choice == 1; }

// Where the design's values stand; the effect entries start at position 2.
struct Positions {
  Integer sigma = 0;   // residual standard deviation
  Integer sigmaX = 0;  // covariate sd (1); the sd-2 entry follows for two samples
  Integer size = 0;    // sample size (1); the size-2 entry follows for two samples
  Integer h1 = 0;      // H1 slope, H1 difference, or slope 1 with the slope-2 entry after it
};

Positions DesignPositions() {
  Positions p;
  p.h1 = Equivalence() ? 4 : 3;
  p.sigma = TwoSamples() && !DifferenceOnly() ? p.h1 + 2 : p.h1 + 1;
  p.sigmaX = p.sigma + 1;
  p.size = TwoSamples() ? p.sigmaX + 2 : p.sigmaX + 1;
  return p;
}

void RegressionParameters() {
  if (OneSample()) {
    H1Choice = ChoiceOfGroup(0);
    if (Equivalence())
      SetParameterList({SignificanceLevel, Power, LeftLimit, RightLimit, H1Slope});
    else
      SetParameterList({SignificanceLevel, Power, H0Slope,
                        ChooseInt(H1Choice, H1Slope, H1SlopeDifference, H1SlopeRatio)});
    ExtendParameterList({ResidualSd, CovariateSd, SampleSize});
    return;
  }
  Slope2Choice = ChoiceOfGroup(0);
  CovariateSdChoice = ChoiceOfGroup(1);
  G.EffectForm = ChoiceOfGroup(2);
  if (Equivalence())
    SetParameterList({SignificanceLevel, Power, LeftLimit, RightLimit});
  else
    SetParameterList({SignificanceLevel, Power, H0SlopeDifference});
  if (DifferenceOnly())
    AppendParameter(H1Slope2Difference);
  else
    ExtendParameterList(
        {H1Slope1, ChooseInt(Slope2Choice, H1Slope2, H1Slope2Difference, H1Slope2Ratio)});
  ExtendParameterList(
      {ResidualSd, CovariateSd1,
       ChooseInt(CovariateSdChoice, CovariateSd2, CovariateSd2Difference, CovariateSd2Ratio)});
  AppendTwoSampleSizes();
}

bool RegressionCheck() {
  const Positions p = DesignPositions();
  if (TwoSamples()) {
    if (!CheckSecondValue(p.sigmaX, p.sigmaX + 1, G.ParLowLimit[CovariateSd1],
                          G.ParHighLimit[CovariateSd1], CovariateSdChoice) ||
        !CheckSecondValue(p.size, p.size + 1, G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm))
      return false;
  }
  return !Equivalence() || CheckOrder(3);
}

// The H1 difference of slopes (two samples) from the entries at h1 (and h1 + 1).
Double SlopeDifference(const Positions& p) {
  if (DifferenceOnly()) return PositionValue(p.h1);
  const Double slope1 = PositionValue(p.h1);
  return SecondPositionValue(p.h1 + 1, slope1, Slope2Choice) - slope1;
}

void OneSampleEffectInterval(Double& lo, Double& hi) {
  if (Equivalence()) {
    if (G.CalcPar == 4) LimitByH0(lo, hi, (PositionValue(2) + PositionValue(3)) / 2);
    return;
  }
  // With H1 given as a difference the power does not depend on H0.
  if (G.CalcPar == 2 && H1Choice == 1) {
    lo = hi;
    return;
  }
  LimitEffectPair(lo, hi, 2, -Unlimited, Unlimited, H1Choice);
}

void TwoSampleEffectInterval(Double& lo, Double& hi) {
  if (Equivalence()) {
    const Double middle = (PositionValue(2) + PositionValue(3)) / 2;
    if (DifferenceOnly()) {
      if (G.CalcPar == 4) LimitByH0(lo, hi, middle);
    } else if (G.CalcPar == 4 || G.CalcPar == 5) {
      // Only here: the rule's row for its own position p = 3 would move the right limit.
      LimitEffectPair2(lo, hi, middle, 3, -Unlimited, Unlimited, Slope2Choice);
    }
    return;
  }
  if (!DifferenceOnly()) {
    LimitEffectPair2(lo, hi, PositionValue(2), 2, -Unlimited, Unlimited, Slope2Choice);
  } else if (G.CalcPar == 2) {
    LimitByH1(lo, hi, PositionValue(3));
  } else if (G.CalcPar == 3) {
    LimitByH0(lo, hi, PositionValue(2));
  }
}

void RegressionSearchInterval(Double& lo, Double& hi) {
  const Positions p = DesignPositions();
  if (OneSample()) {
    OneSampleEffectInterval(lo, hi);
    if (G.CalcPar == p.size) lo = MaxDbl(lo, SizeFloor);
  } else {
    TwoSampleEffectInterval(lo, hi);
    LimitSecondValue(lo, hi, p.sigmaX, G.ParLowLimit[CovariateSd1], G.ParHighLimit[CovariateSd1],
                     CovariateSdChoice);
    LimitSizeMin(p.size, p.size + 1, SizeFloor, lo, hi);
  }
  if (Equivalence()) OrderLimits(2, lo, hi);
}

Double RegressionResidual() {
  const Positions p = DesignPositions();
  const Double sigma = PositionValue(p.sigma), sigmaX = PositionValue(p.sigmaX);
  const Double n = PositionValue(p.size);
  SlopeError e;
  Double h1 = 0;
  if (OneSample()) {
    e = OneSampleSlopeError(sigma, sigmaX, n);
    h1 = Equivalence() ? PositionValue(4) : SecondPositionValue(3, PositionValue(2), H1Choice);
  } else {
    e = TwoSampleSlopeError(sigma, sigmaX,
                            SecondPositionValue(p.sigmaX + 1, sigmaX, CovariateSdChoice), n,
                            SecondPositionValue(p.size + 1, n, G.EffectForm));
    h1 = SlopeDifference(p);
  }
  const Double h0 = PositionValue(2), right = PositionValue(3);
  return SlopePowerResidual(ReadTestSettings(), h1 - h0, h1 - h0, right - h1, e);
}

void ResetChoices() {
  H1Choice = 0;
  Slope2Choice = 2;
  CovariateSdChoice = 2;
}

}  // namespace

SlopeError OneSampleSlopeError(Double sigma, Double sigmaX, Double n) {
  return {sigma / (sigmaX * std::sqrt(n - 1)), n - 2};
}

SlopeError TwoSampleSlopeError(Double sigma, Double sigmaX1, Double sigmaX2, Double n1, Double n2) {
  const Double v = 1 / ((n1 - 1) * sigmaX1 * sigmaX1) + 1 / ((n2 - 1) * sigmaX2 * sigmaX2);
  return {sigma * std::sqrt(v), n1 + n2 - 4};
}

Double SlopePowerResidual(const TestSettings& s, Double d, Double a1, Double a2,
                          const SlopeError& e) {
  if (!(e.se > 0) || !std::isfinite(e.se) || !(e.df > 0) || !std::isfinite(d + a1 + a2))
    return std::numeric_limits<Double>::quiet_NaN();
  return TPowerResidual(s, Single(d), Single(e.se), Single(a1), Single(a2), Single(e.df));
}

const Family RegressionTestFamily{.parameters = RegressionParameters,
                                  .check = RegressionCheck,
                                  .searchInterval = RegressionSearchInterval,
                                  .residual = RegressionResidual,
                                  .reset = ResetChoices};
