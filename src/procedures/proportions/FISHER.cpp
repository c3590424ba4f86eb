#include "procedures/proportions/FISHER.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

constexpr Integer Proportion1Pos = 2, Proportion2Pos = 3, Size1Pos = 4, Size2Pos = 5;

Integer Proportion2Choice = 0;

Double FisherResidual() {
  return TwoProportionResidual(ReadTestSettings(), ReadTwoProportions(), true);
}

void ResetProportion2Choice() { Proportion2Choice = 0; }

}  // namespace

void FisherParameters() {
  Proportion2Choice = ChoiceOfGroup(0);
  G.EffectForm = ChoiceOfGroup(1);
  SetParameterList({SignificanceLevel, Power, H1Proportion1,
                    ChooseInt(Proportion2Choice, H1Proportion2, H1Proportion2Difference,
                              H1Proportion2Ratio)});
  AppendTwoSampleSizes();
}

bool FisherCheck() {
  return CheckSecondValue(Proportion1Pos, Proportion2Pos, G.ParLowLimit[H1Proportion1],
                          G.ParHighLimit[H1Proportion1], Proportion2Choice) &&
         CheckSecondValue(Size1Pos, Size2Pos, G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm);
}

void FisherSearchInterval(Double& lo, Double& hi) {
  LimitEffectPair(lo, hi, Proportion1Pos, G.ParLowLimit[H1Proportion1],
                  G.ParHighLimit[H1Proportion1], Proportion2Choice);
  if (G.CalcPar == Size1Pos) LimitSize1(Size2Pos, lo, hi);
  else if (G.CalcPar == Size2Pos) LimitSize2(Size1Pos, lo, hi);
}

TwoProportions ReadTwoProportions() {
  TwoProportions v;
  v.p1 = PositionValue(Proportion1Pos);
  v.p2 = SecondPositionValue(Proportion2Pos, v.p1, Proportion2Choice);
  v.n1 = PositionValue(Size1Pos);
  v.n2 = SecondPositionValue(Size2Pos, v.n1, G.EffectForm);
  return v;
}

Double TwoProportionResidual(const TestSettings& s, const TwoProportions& v, bool corrected) {
  const Double pooled = (v.n1 * v.p1 + v.n2 * v.p2) / (v.n1 + v.n2);
  const Double inverseSizes = 1 / v.n1 + 1 / v.n2;
  const Double s0 = std::sqrt(pooled * (1 - pooled) * inverseSizes);
  const Double s1 = std::sqrt(v.p1 * (1 - v.p1) / v.n1 + v.p2 * (1 - v.p2) / v.n2);
  const Double c = corrected ? inverseSizes / 2 : 0;
  return ZPowerResidual(s, v.p2 - v.p1, c, s0, s1);
}

const Family FisherFamily{.parameters = FisherParameters,
                          .check = FisherCheck,
                          .searchInterval = FisherSearchInterval,
                          .residual = FisherResidual,
                          .simSetup = nullptr,
                          .simGenerate = nullptr,
                          .simPValue = nullptr,
                          .simInterval = nullptr,
                          .reset = ResetProportion2Choice};
