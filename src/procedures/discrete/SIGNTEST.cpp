/*
 * Computes the power and sample size of the sign test, where the count of positive signs is
 * binomial with p = 0.5 under H0. The residual takes the exact binomial power or a normal
 * approximation, with or without continuity correction. The list holds level 0, power 1, the H1
 * probability 2 and the size 3.
 */
#include "procedures/discrete/SIGNTEST.h"

#include <cmath>

#include "procedures/discrete/ExactTailPower.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/ExactMode.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

constexpr Integer EffectPos = 2, SizePos = 3;
constexpr Double Null = 0.5;

ExactTest<BinomialModel> SignExactTest() {
  const TestSettings s = ReadTestSettings();
  ExactTest<BinomialModel> t;
  t.tails = s.tails;
  t.leftTail = s.leftTail;
  t.alpha = s.alpha;
  t.h0 = {Null};
  const BinomialModel h1{PositionValue(EffectPos)};
  // H1 is one binomial, so the weight stays 0 and no mixture stepper is built.
  t.h1 = {h1, h1};
  return t;
}

void SignTestParameters() {
  SetParameterList({SignificanceLevel, Power, H1ProbSamplePositive, SampleSize});
}

void SignTestSearchInterval(Double& lo, Double& hi) {
  if (G.CalcPar == EffectPos) LimitByH0(lo, hi, Null);
  if (MethodInForce() != CountMethod::Exact) return;
  if (G.CalcPar == 0) lo = hi;  // the level moves the critical counts: the power only jumps
  LimitExactSize(SizePos, PositionValue(1), lo, hi, ExactPowerSeries(SignExactTest()));
}

Double SignTestResidual() {
  const TestSettings s = ReadTestSettings();
  // Any other tails setting gives residual 0.
  if (s.tails != 1 && s.tails != 2) return 0;
  const Double p = PositionValue(EffectPos), n = PositionValue(SizePos);
  switch (MethodInForce()) {
    case CountMethod::Exact: return ExactPower(SignExactTest(), ExactCount(n)) - s.power;
    case CountMethod::Continuity:
      // Count scale: the shift is n(p - 0.5), the H0 SD is sqrt(n)/2 and the H1 SD is sqrt(np(1 -
      // p)). For n = 100 and p = 0.6 these are 10, 5 and about 4.90.
      return ZPowerResidual(s, n * (p - Null), 0.5, std::sqrt(n) / 2, std::sqrt(n * p * (1 - p)));
    default:
      return ZPowerResidual(s, n * (p - Null), 0, std::sqrt(n) / 2, std::sqrt(n * p * (1 - p)));
  }
}

}  // namespace

const Family SignTestFamily{.parameters = SignTestParameters,
                            .check = NoFurtherCheck,
                            .searchInterval = SignTestSearchInterval,
                            .residual = SignTestResidual};
