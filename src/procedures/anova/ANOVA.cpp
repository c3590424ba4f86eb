#include "procedures/anova/ANOVA.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST2.h"

namespace {

using namespace cat;

constexpr Integer EffectPos = 2, SigmaPos = 3, GroupsPos = 4, Size1Pos = 5, SizeKPos = 6;
// The effect and the standard deviation are searched only up to this non-centrality: the
// power there differs from 1 by less than 1E-07 for up to about 100 groups, and the Poisson
// mixture of the non-central F needs terms in proportion to its square root.
constexpr Double MaxNonCentrality = 1e4;
// The stepping over the number of groups looks at most this far for where the power turns.
constexpr Integer MaxGroupSteps = 1000;

AnovaEffect EffectKind = AnovaEffect::SdOfMeans;

// Non-centrality of the least favourable configuration for the kind of effect.
Double NonCentrality(const AnovaDesign& d) {
  const Double total = d.n1 + (d.k - 1) * d.nk;
  const Double e = d.effect / d.sigma;
  switch (d.kind) {
    case AnovaEffect::SdOfMeans: return total * e * e;
    case AnovaEffect::MaxDifference: return e * e * d.n1 * d.nk / (d.n1 + d.nk);
    case AnovaEffect::MinDifference: return e * e * d.n1 * (d.k - 1) * d.nk / total;
  }
  return 0;
}

AnovaDesign ReadDesign() {
  AnovaDesign d;
  d.kind = EffectKind;
  d.effect = PositionValue(EffectPos);
  d.sigma = PositionValue(SigmaPos);
  d.k = PositionValue(GroupsPos);
  d.n1 = PositionValue(Size1Pos);
  d.nk = SecondPositionValue(SizeKPos, d.n1, G.EffectForm);
  return d;
}

void AnovaParameters() {
  EffectKind = static_cast<AnovaEffect>(ChoiceOfGroup(0));
  G.EffectForm = ChoiceOfGroup(1);
  SetParameterList(
      {SignificanceLevel, Power,
       ChooseInt(ChoiceOfGroup(0), H1SdOfMeans, H1MaxMeanDifference, H1MinMeanDifference),
       StandardDeviation, NoOfGroups, SampleSize1,
       ChooseInt(G.EffectForm, SampleSizeK, SampleSizeKDifference, SampleSizeKRatio)});
}

bool AnovaCheck() {
  return CheckSecondValue(Size1Pos, SizeKPos, G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm);
}

// Where the power of a changing number of groups stops moving in its initial direction: it
// rises and then falls for the smallest difference, and may dip before rising for the standard
// deviation of the means. Beyond the turn there is at most one root.
Double GroupsWherePowerTurns(AnovaDesign d, Double alpha) {
  const bool rising = d.kind == AnovaEffect::MinDifference;
  d.k = 2;
  Double power = AnovaPower(alpha, d);
  for (Integer step = 0; step < MaxGroupSteps; ++step) {
    d.k += 1;
    const Double next = AnovaPower(alpha, d);
    if (rising ? next <= power : next >= power) return d.k - 1;
    power = next;
  }
  return d.k;
}

// The non-centrality grows with the square of effect / sigma: the effect stays below, sigma
// above, the value that reaches MaxNonCentrality.
void LimitNonCentrality(Double& lo, Double& hi) {
  AnovaDesign d = ReadDesign();
  d.effect = 1;
  d.sigma = 1;
  const Double perUnit = NonCentrality(d);
  if (!(perUnit > 0)) return;
  const Double ratio = std::sqrt(MaxNonCentrality / perUnit);
  if (G.CalcPar == EffectPos)
    hi = MinDbl(hi, ratio * PositionValue(SigmaPos));
  else
    lo = MaxDbl(lo, PositionValue(EffectPos) / ratio);
}

void AnovaSearchInterval(Double& lo, Double& hi) {
  if (G.CalcPar == EffectPos || G.CalcPar == SigmaPos)
    LimitNonCentrality(lo, hi);
  else if (G.CalcPar == Size1Pos)
    LimitSize1(SizeKPos, lo, hi);
  else if (G.CalcPar == SizeKPos)
    LimitSize2(Size1Pos, lo, hi);
  else if (G.CalcPar == GroupsPos && EffectKind != AnovaEffect::MaxDifference)
    lo = MaxDbl(lo, GroupsWherePowerTurns(ReadDesign(), PositionValue(0)));
}

Double AnovaResidual() {
  const TestSettings s = ReadTestSettings();
  if (s.tails != 2) return 0;
  return AnovaPower(s.alpha, ReadDesign()) - s.power;
}

void ResetEffectKind() { EffectKind = AnovaEffect::SdOfMeans; }

}  // namespace

Double AnovaPower(Double alpha, const AnovaDesign& d) {
  const Double f1 = d.k - 1, f2 = d.n1 + (d.k - 1) * d.nk - d.k;
  const Double critical = FQuantileD(1 - alpha, f1, f2);
  return 1 - NoncentralFCdf(critical, f1, f2, NonCentrality(d));
}

const Family AnovaFamily{.parameters = AnovaParameters,
                         .check = AnovaCheck,
                         .searchInterval = AnovaSearchInterval,
                         .residual = AnovaResidual,
                         .reset = ResetEffectKind};
