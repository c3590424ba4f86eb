// Confidence intervals of simulated trials for the Monte Carlo engine.
#include <cmath>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/normal/NormalEstimation.h"
#include "procedures/normal/PARNORM.h"
#include "procedures/normal/TESTS2.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

enum Entry : Integer { MeanSdKnown = 0, MeanSdUnknown = 1, SdMeanKnown = 2, SdMeanUnknown = 3 };

struct Interval {
  Double lower = 0, upper = 0, truth = 0;
};

// The summary of one simulated sample.
struct SampleSums {
  Double n, sum, sumsq;
  Double Mean() const { return sum / n; }
  // Sum of squares about the mean.
  Double CentredSquares() const { return sumsq - sum * sum / n; }
  // Sum of squares about a known mean h0.
  Double SquaresAbout(Double h0) const { return sumsq - 2 * h0 * sum + n * h0 * h0; }
};

Interval AroundEstimate(Double estimate, Double halfWidth, Double truth) {
  return Interval{estimate - halfWidth, estimate + halfWidth, truth};
}

// The samples and the parameter-list entry of the design simulated.
struct IntervalDesign {
  bool two = false;
  Integer entry = 0;
};

Interval MeanInterval(const IntervalDesign& d, const SampleSums& s1, const SampleSums& s2,
                      Double h0, Double sd1, Double sd2, Double alpha) {
  const bool two = d.two;
  const Double estimate = two ? s2.Mean() - s1.Mean() : s1.Mean();
  if (d.entry == MeanSdKnown) {
    const Double z = NormalQuantile(Single(1 - alpha / 2));
    const Double se = two ? std::sqrt(sd2 * sd2 / s2.n + sd1 * sd1 / s1.n) : sd1 / std::sqrt(s1.n);
    return AroundEstimate(estimate, z * se, h0);
  }
  const Double f = two ? s1.n + s2.n - 2 : s1.n - 1;
  const Double squares = s1.CentredSquares() + (two ? s2.CentredSquares() : 0);
  const Double s = std::sqrt(squares / f);
  const Double t = StudentTQuantile(Single(1 - alpha / 2), Single(f));
  const Double spread = two ? std::sqrt(1 / s2.n + 1 / s1.n) : 1 / std::sqrt(s1.n);
  return AroundEstimate(estimate, t * s * spread, h0);
}

// Variance of one sample, or the ratio of the variances of sample 2 to sample 1, about the
// known mean h0 or about the sample means.
Interval VarianceInterval(const IntervalDesign& d, const SampleSums& s1, const SampleSums& s2,
                          Double h0, Double sd1, Double sd2, Double alpha) {
  const bool meanKnown = d.entry == SdMeanKnown;
  auto squares = [&](const SampleSums& s) {
    return meanKnown ? s.SquaresAbout(h0) : s.CentredSquares();
  };
  const Single f1 = SdDegreesOfFreedom(s1.n, meanKnown);
  if (!d.two) {
    const ScaleLimits l = ScaleLawLimits(false, squares(s1), f1, 0, alpha);
    return Interval{l.lower, l.upper, sd1 * sd1};
  }
  const Single f2 = SdDegreesOfFreedom(s2.n, meanKnown);
  const ScaleLimits l =
      ScaleLawLimits(true, (squares(s2) / f2) / (squares(s1) / f1), f1, f2, alpha);
  // Without its own standard deviation sample 2 is drawn with that of sample 1.
  const Double sdOf2 = sd2 > 0 ? sd2 : sd1;
  const Double ratio = sdOf2 / sd1;
  return Interval{l.lower, l.upper, ratio * ratio};
}

// Each sample needs an observation, and an estimated spread at least one degree of freedom.
bool EnoughObservations(const IntervalDesign& d, Integer n1, Integer n2) {
  if (n1 < 1 || (d.two && n2 < 1)) return false;
  switch (d.entry) {
    case MeanSdUnknown: return (d.two ? n1 + n2 - 2 : n1 - 1) >= 1;
    case SdMeanUnknown: return n1 >= 2 && (!d.two || n2 >= 2);
    default: return true;
  }
}

}  // namespace

void IntervalSimSetup(Single& h0, Single& sd1, Single& sd2, Single& w) {
  h0 = 0;
  switch (G.ParListIndex) {
    case MeanSdKnown:
      w = Single(PositionValue(1));
      sd1 = Single(PositionValue(2));
      if (TwoSamples()) sd2 = SecondValue(3, sd1, EstimationSdChoice());
      break;
    case MeanSdUnknown:
      w = Single(PositionValue(2));
      sd1 = Single(PositionValue(3));
      break;
    default:
      w = Single(PositionValue(2));
      sd1 = 1;
      break;
  }
}

void IntervalSimulate(Integer n1, Integer n2, Single sum1, Single sum2, Single sumsq1,
                      Single sumsq2, Single h0, Single sd1, Single sd2, Single level, Long& covered,
                      Single& width) {
  const IntervalDesign d{TwoSamples(), G.ParListIndex};
  if (!EnoughObservations(d, n1, n2)) {
    width = Single(NoValue);
    return;
  }
  const Double alpha = 1 - Double(level);
  const SampleSums s1{Double(n1), sum1, sumsq1}, s2{Double(n2), sum2, sumsq2};
  const Interval i = d.entry >= SdMeanKnown ? VarianceInterval(d, s1, s2, h0, sd1, sd2, alpha)
                                            : MeanInterval(d, s1, s2, h0, sd1, sd2, alpha);
  width = Single(i.upper - i.lower);
  covered = i.lower < i.truth && i.truth < i.upper ? 1 : 0;
}
