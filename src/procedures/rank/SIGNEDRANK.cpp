/*
 * Plans the Wilcoxon signed-rank test as a z test on the signed-rank statistic, with level, power,
 * effect and sample size at positions 0 to 3. Only the effect's search interval is narrowed, and
 * box 0 turns on the continuity correction.
 */
#include "procedures/rank/SIGNEDRANK.h"

#include <cmath>

#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"

namespace {

using namespace cat;

constexpr Integer EffectPos = 2, SizePos = 3;

void SignedRankParameters() {
  SetParameterList({SignificanceLevel, Power, H1ProbPairSumPositive, SampleSize});
}

void SignedRankSearchInterval(Double& lo, Double& hi) {
  if (G.CalcPar == EffectPos) LimitByH0(lo, hi, 0.5);
}

Double SignedRankResidual() {
  const Double n = PositionValue(SizePos);
  // For example, n = 20 gives s0 = sqrt(717.5) = 26.8 and, with effect 0.6, a mean shift of 210 ×
  // 0.1 = 21.
  const Double s0 = std::sqrt(n * (n + 1) * (2 * n + 1) / 24);
  const Double d = n * (n + 1) / 2 * (PositionValue(EffectPos) - 0.5);
  // The same standard error serves under H0 and H1.
  return ZPowerResidual(ReadTestSettings(), d, BoxTicked(0) ? 0.5 : 0, s0, s0);
}

}  // namespace

const Family SignedRankFamily{.parameters = SignedRankParameters,
                              .check = NoFurtherCheck,
                              .searchInterval = SignedRankSearchInterval,
                              .residual = SignedRankResidual};
