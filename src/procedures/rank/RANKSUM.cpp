/*
 * Plans the Wilcoxon rank-sum test as a z test. Box 0 ("ordered categories") chooses between an
 * odds-ratio effect with a category entry and a P(Y > X) effect without it. The category entry
 * shifts both sample-size positions by one. RankSumParameters sets Ordered, CategoryChoice and the
 * size form, which every other function here reads, so it must run first.
 */
#include "procedures/rank/RANKSUM.h"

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

constexpr Integer EffectPos = 2;

bool Ordered = false;
// Ordered categories: the sum of cubed average proportions (0) or the number of categories of
// equal average proportion (1).
Integer CategoryChoice = 1;

// The sample sizes follow the effect, and the category entry when the categories are ordered.
Integer Size1Pos() { return Ordered ? 4 : 3; }
// Without ordering the sizes sit at 3 and 4, and with it at 4 and 5.
Integer Size2Pos() { return Size1Pos() + 1; }

void RankSumParameters() {
  Ordered = BoxTicked(0);
  G.EffectForm = ChoiceOfGroup(0);
  if (Ordered) {
    CategoryChoice = ChoiceOfGroup(1);
    SetParameterList({SignificanceLevel, Power, H1OddsRatio,
                      CategoryChoice == 0 ? SumOfAverageProportionsCubed : NumberOfCategories});
  } else {
    SetParameterList({SignificanceLevel, Power, H1ProbSample2AboveSample1});
  }
  AppendTwoSampleSizes();
}

bool RankSumCheck() {
  return CheckSecondValue(Size1Pos(), Size2Pos(), G.ParLowLimit[SampleSize1],
                          G.ParHighLimit[SampleSize1], G.EffectForm);
}

void RankSumSearchInterval(Double& lo, Double& hi) {
  if (G.CalcPar == EffectPos)
    LimitByH0(lo, hi, Ordered ? 1 : 0.5);
  else if (G.CalcPar == Size1Pos())
    LimitSize1(Size2Pos(), lo, hi);
  else if (G.CalcPar == Size2Pos())
    LimitSize2(Size1Pos(), lo, hi);
}

Double RankSumResidual() {
  const TestSettings s = ReadTestSettings();
  const Double n1 = PositionValue(Size1Pos());
  const Double n2 = SecondPositionValue(Size2Pos(), n1, G.EffectForm);
  if (Ordered) {
    const Double entry = PositionValue(3);
    // k categories of equal proportion give k cubes of 1/k, summing to 1/k². For example, 4
    // categories give 0.0625.
    const Double cubes = CategoryChoice == 0 ? entry : 1 / (entry * entry);
    // Standard error of the log odds ratio, used under both H0 and H1, so the effect enters as its
    // logarithm.
    const Double se = 1 / std::sqrt(n1 * n2 * (1 - cubes) / (3 * (n1 + n2)));
    return ZPowerResidual(s, std::log(PositionValue(EffectPos)), 0, se, se);
  }
  // Mann-Whitney U against its exact null moments.
  const Double s0 = std::sqrt(n1 * n2 * (n1 + n2 + 1) / 12);
  // The effect moves U's mean by n1 n2 (P - 0.5). For example, n1 = n2 = 10 with P = 0.6 gives d =
  // 10 and s0 = sqrt(175) = 13.2.
  return ZPowerResidual(s, n1 * n2 * (PositionValue(EffectPos) - 0.5), 0, s0, s0);
}

void ResetChoices() {
  Ordered = false;
  CategoryChoice = 1;
}

}  // namespace

const Family RankSumFamily{.parameters = RankSumParameters,
                           .check = RankSumCheck,
                           .searchInterval = RankSumSearchInterval,
                           .residual = RankSumResidual,
                           .reset = ResetChoices};
