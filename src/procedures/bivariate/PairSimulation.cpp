/*
 * Holds the H0 and H1 laws a family's setup sets, adds pairs drawn from one of them to the running
 * sums of a SimWork, and turns those sums into means and centred sums, with Student t p-values for
 * the tests built on them.
 */
#include "procedures/bivariate/PairSimulation.h"

#include <cmath>

#include "procedures/kit/Family.h"
#include "procedures/normal/TESTNOR.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

PairLaw Laws[2];

}  // namespace

void SetPairLaws(const PairLaw& h0, const PairLaw& h1) {
  Laws[0] = h0;
  Laws[1] = h1;
}

void GeneratePairs(Integer d1, Integer, Single hypothesis, const SimDesign&, SimWork& work) {
  if (d1 <= 0) return;
  // Hypothesis values above 0.5 pick the H1 law, the rest the H0 law.
  const PairLaw& law = Laws[hypothesis > 0.5f ? 1 : 0];
  const Double spread = std::sqrt(1 - law.rho * law.rho);
  DrawNormalDeviates(Integer(2 * d1));
  for (Integer i = 1; i <= d1; ++i) {
    // The 2 d1 deviates are indexed from 1: pair i uses deviates 2i - 1 and 2i.
    const Double z1 = G.XValues[2 * i - 1], z2 = G.XValues[2 * i];
    const Double x1 = law.sd1 * z1, x2 = law.mu + law.sd2 * (law.rho * z1 + spread * z2);
    work.sum1 += Single(x1);
    work.sum2 += Single(x2);
    work.sumsq1 += Single(x1 * x1);
    work.sumsq2 += Single(x2 * x2);
    work.sumxy += Single(x1 * x2);
  }
}

PairMoments ReadPairMoments(Integer n, const SimWork& work) {
  PairMoments m;
  if (n <= 0) return m;
  m.n = n;
  m.mean1 = work.sum1 / m.n;
  m.mean2 = work.sum2 / m.n;
  // Centred sums come from the raw sums as sum of squares minus n times the squared mean.
  m.sxx = work.sumsq1 - m.n * m.mean1 * m.mean1;
  m.syy = work.sumsq2 - m.n * m.mean2 * m.mean2;
  m.sxy = work.sumxy - m.n * m.mean1 * m.mean2;
  return m;
}

Single TTailPValue(Double t, Double f, bool leftTail) {
  const Single below = StudentTCdf(Single(t), Single(f));
  return leftTail ? below : 1 - below;
}

Single TTwoSidedPValue(Double t, Double f) {
  return 2 * (1 - StudentTCdf(Single(std::fabs(t)), Single(f)));
}
