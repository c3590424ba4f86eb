/*
 * Runs proportion designs for a finite population by passing the binomial procedures a kind that
 * marks the design finite. The kind also supplies an exact one-sample test built from
 * hypergeometric models. Each family entry forwards to the Proportion functions with that kind.
 * HyperExactTest turns every proportion into a count of marked units in population N1 before the
 * tail steppers compute power.
 */
#include "procedures/discrete/HYPERGEOM.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/discrete/BINOMIAL.h"
#include "procedures/discrete/ExactTailPower.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "state/CatalogueIndex.h"

namespace {

constexpr Integer SampleSizeN = 14, SampleSizeOne = 39, SampleSizeTwo = 42;

// Marked units of a population of N with proportion p: Int(N p + 0.5).
HyperModel RoundedModel(int N, Double p) { return {N, ExactCount(N * p)}; }

ExactTest<HyperModel> HyperExactTest(const ProportionValues& v) {
  const TestSettings s = ReadTestSettings();
  // Only N1 is used, because the exact test has one sample.
  const int N = ExactCount(v.N1);
  ExactTest<HyperModel> t;
  t.tails = s.tails;
  t.leftTail = s.leftTail;
  t.alpha = s.alpha;
  t.h0 = RoundedModel(N, v.p0);
  t.lower = RoundedModel(N, v.lower);
  t.upper = RoundedModel(N, v.upper);
  // H1 between the neighbouring integer counts, so that the power is continuous in p1.
  const Double marked = MaxDbl(0, MinDbl(N, N * v.p1));
  const int below = static_cast<int>(std::floor(marked));
  t.h1 = {HyperModel{N, below}, HyperModel{N, below < N ? below + 1 : below}};
  t.weight = marked - below;
  return t;
}

Double HyperExactPower(const ProportionValues& v, int m) {
  return ExactPower(HyperExactTest(v), m);
}

PowerOfSize HyperExactSeries(const ProportionValues& v) {
  return ExactPowerSeries<HyperModel>(HyperExactTest(v));
}

// finite places the population sizes after the sample sizes and corrects each variance.
const ProportionKind Hypergeometric{.finite = true,
                                    .oneSampleSize = SampleSizeN,
                                    .sampleSize1 = SampleSizeOne,
                                    .sampleSize2 = SampleSizeTwo,
                                    .exactPower = HyperExactPower,
                                    .exactSeries = HyperExactSeries};

void HypergeometricParameters() { ProportionParameters(Hypergeometric); }
bool HypergeometricCheck() { return ProportionCheck(Hypergeometric); }
void HypergeometricSearchInterval(Double& lo, Double& hi) {
  ProportionSearchInterval(Hypergeometric, lo, hi);
}
Double HypergeometricResidual() { return ProportionResidual(Hypergeometric); }
void HypergeometricSimSetup(SimDesign& design) { ProportionSimSetup(Hypergeometric, design); }

}  // namespace

const Family HypergeometricFamily{.parameters = HypergeometricParameters,
                                  .check = HypergeometricCheck,
                                  .searchInterval = HypergeometricSearchInterval,
                                  .residual = HypergeometricResidual,
                                  .simSetup = HypergeometricSimSetup,
                                  .simGenerate = ProportionSimGenerate,
                                  .simPValue = ProportionSimPValue,
                                  .reset = ResetProportionChoices};
