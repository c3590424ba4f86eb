#include "procedures/rates/POISSON.h"

#include <cmath>
#include <limits>

#include "base/Arithmetic.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/CountPValue.h"
#include "procedures/kit/ExactMode.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST2.h"
#include "stats/RANDDIST.h"

// ---- The exact one-sample test

namespace {

// The rejection region with its counts fixed: {X >= up} and/or {X <= low}; for two one-sided
// tests {up <= X <= low}.
struct Region {
  bool hasUp = false, hasLow = false;
  int up = 0, low = -1;
  Double end = 0;  // exposure at which a count next changes (the piece's end)
};

Double RegionPower(const PoissonExactTest& t, const Region& region, Double mean) {
  if (t.tails == 3) {
    if (region.up > region.low) return 0;
    return MaxDbl(0, 1 - PoissonLower(region.up - 1, mean) - PoissonUpper(region.low + 1, mean));
  }
  Double power = 0;
  if (region.hasUp) power += PoissonUpper(region.up, mean);
  if (region.hasLow) power += PoissonLower(region.low, mean);
  return power;
}

// The Poisson tails are accurate and fast for means up to about 1e7 (their passes grow like the
// square root of the mean near the count); an exact test whose critical counts need larger null
// means is not computed.
constexpr Double LargestMean = 1e7;

Double TailLevel(const PoissonExactTest& t) { return t.tails == 2 ? t.alpha / 2 : t.alpha; }

// The references of the two regions: the upper count is set by H0 (or the left limit), the lower
// one by H0 (or the right limit).
Double UpReference(const PoissonExactTest& t) { return t.tails == 3 ? t.lower : t.r0; }
Double LowReference(const PoissonExactTest& t) { return t.tails == 3 ? t.upper : t.r0; }
bool HasUp(const PoissonExactTest& t) { return t.tails != 1 || !t.leftTail; }
bool HasLow(const PoissonExactTest& t) { return t.tails != 1 || t.leftTail; }

// Where the counts of a region next change. The upper count k holds on (T_{k-1}, T_k],
// T_k = GammaQuantile(a, k) / r (P(X >= k) <= a while P(k, r T) <= a); the lower count k on
// [S_k, S_{k+1}), S_k = GammaQuantile(1 - a, k + 1) / r.
Double UpEnd(const PoissonExactTest& t, int up) {
  return GammaQuantile(TailLevel(t), up) / UpReference(t);
}
Double LowEnd(const PoissonExactTest& t, int low) {
  return GammaQuantile(1 - TailLevel(t), low + 2) / LowReference(t);
}

// The counts of the piece that starts at u, given counts found at u: a count whose piece ends
// at u (up to rounding between the critical count and the quantile) moves on.
void MoveToPieceAfter(const PoissonExactTest& t, Double u, Region& region) {
  constexpr int MaxMoves = 8;
  region.end = std::numeric_limits<Double>::infinity();
  if (region.hasUp) {
    Double end = UpEnd(t, region.up);
    for (int i = 0; i < MaxMoves && end <= u; ++i) end = UpEnd(t, ++region.up);
    region.end = MinDbl(region.end, end);
  }
  if (region.hasLow) {
    Double end = LowEnd(t, region.low);
    for (int i = 0; i < MaxMoves && end <= u; ++i) end = LowEnd(t, ++region.low);
    region.end = MinDbl(region.end, end);
  }
}

Region RegionAt(const PoissonExactTest& t, Double x) {
  const Double a = TailLevel(t);
  Region region;
  region.hasUp = HasUp(t);
  region.hasLow = HasLow(t);
  if (region.hasUp) region.up = PoissonCriticalRight(x * UpReference(t), a);
  if (region.hasLow) region.low = PoissonCriticalLeft(x * LowReference(t), a);
  return region;
}

// The exposure in (u, v] where the power with fixed counts reaches `required`, given that it is
// below at u and reached at v (bisection to relative 1e-12).
Double CrossingInPiece(const PoissonExactTest& t, const Region& region, Double required, Double u,
                       Double v) {
  if (t.tails == 1 && !t.leftTail) return GammaQuantile(required, region.up) / t.r1;
  for (int i = 0; i < 200 && v - u > 1e-12 * v; ++i) {
    const Double mid = (u + v) / 2;
    if (RegionPower(t, region, t.r1 * mid) >= required)
      v = mid;
    else
      u = mid;
  }
  return v;
}

// Two one-sided tests: P(up <= X <= low | m) rises up to the mean at which the probabilities of
// up - 1 and low are equal, ln m* = (ln Gamma(low + 1) - ln Gamma(up)) / (low - up + 1), and
// falls after it.
Double PeakExposure(const PoissonExactTest& t, const Region& region) {
  if (region.up > region.low || region.up < 1) return 0;
  const Double logMean =
      (LogGammaD(region.low + 1.0) - LogGammaD(Double(region.up))) / (region.low - region.up + 1);
  return std::exp(logMean) / t.r1;
}

Double LargestExposure(const PoissonExactTest& t) {
  return LargestMean / MaxDbl(UpReference(t), LowReference(t));
}

// An upper bound of the power anywhere on [u, v]: the counts never decrease as the exposure
// grows, the upper tail falls with its count and rises with the mean, the lower tail the
// reverse; so the upper count at u with the mean at v, and the lower count at v with the mean
// at u, bound each tail (two one-sided tests: the smaller of the two).
Double PowerBound(const PoissonExactTest& t, Double u, Double v) {
  const Region atU = RegionAt(t, u), atV = RegionAt(t, v);
  const Double up = atU.hasUp ? PoissonUpper(atU.up, t.r1 * v) : 0;
  const Double low = atV.hasLow ? PoissonLower(atV.low, t.r1 * u) : 0;
  return t.tails == 3 ? MinDbl(up, low) : up + low;
}

// The exposure from which on the power may reach `required`: from u, blocks whose bound stays
// below it are passed over, the block doubling after each pass and halving (down to minStep)
// where the bound reaches it. Saves walking the many pieces of a large count far below the answer.
Double SkipWhereBelow(const PoissonExactTest& t, Double required, Double u, Double hi,
                      Double minStep) {
  constexpr int MaxTries = 400;
  Double step = minStep;
  for (int i = 0; i < MaxTries && u < hi; ++i) {
    const Double v = MinDbl(u + step, hi);
    if (PowerBound(t, u, v) < required) {
      u = v;
      step *= 2;
    } else if (step <= minStep) {
      break;
    } else {
      step = MaxDbl(minStep, step / 4);
    }
  }
  return u;
}

}  // namespace

namespace {

// The power at m = 3, 4, ... in turn for the sample-size search: the critical counts never
// decrease as the exposure grows, so they are carried and raised only as far as needed.
class PoissonPowerSeries {
 public:
  explicit PoissonPowerSeries(const PoissonExactTest& t) : t_(t) {}
  Double operator()(int m) {
    if (!started_) {
      region_ = RegionAt(t_, m);
      started_ = true;
    }
    const Double a = TailLevel(t_), up0 = m * UpReference(t_), low0 = m * LowReference(t_);
    // A count that has to move far (a large mean per unit) is searched afresh.
    constexpr int MaxRaises = 32;
    if (region_.hasUp) {
      int raises = 0;
      while (raises++ < MaxRaises && PoissonUpper(region_.up, up0) > a) ++region_.up;
      if (raises > MaxRaises) region_.up = PoissonCriticalRight(up0, a);
    }
    if (region_.hasLow) {
      int raises = 0;
      while (raises++ < MaxRaises && PoissonLower(region_.low + 1, low0) <= a) ++region_.low;
      if (raises > MaxRaises) region_.low = PoissonCriticalLeft(low0, a);
    }
    return RegionPower(t_, region_, m * t_.r1);
  }

 private:
  PoissonExactTest t_;
  Region region_;
  bool started_ = false;
};

}  // namespace

Double PoissonExactPower(const PoissonExactTest& t, Double x) {
  if (!(x <= LargestExposure(t))) return std::numeric_limits<Double>::quiet_NaN();
  return RegionPower(t, RegionAt(t, x), x * t.r1);
}

Double PoissonExactExposure(const PoissonExactTest& t, Double required, Double lo, Double hi) {
  // Each piece holds one count; the walk's length is about the expected count at the answer.
  constexpr int MaxPieces = 200000;
  if (!(t.r1 > 0) || !(UpReference(t) > 0) || !(LowReference(t) > 0)) return -1;
  // About one piece: the counts move by one per 1/r of exposure.
  const Double minStep = 1 / (UpReference(t) + LowReference(t));
  Double u = MaxDbl(lo, 0);
  hi = MinDbl(hi, LargestExposure(t));
  for (int piece = 0; piece < MaxPieces && u < hi; ++piece) {
    u = SkipWhereBelow(t, required, u, hi, minStep);
    if (!(u < hi)) break;
    Region region = RegionAt(t, u);
    MoveToPieceAfter(t, u, region);
    if (RegionPower(t, region, t.r1 * u) >= required) return u;
    Double top = MinDbl(region.end, hi);
    if (t.tails == 3) {
      const Double peak = PeakExposure(t, region);
      if (peak > u && peak < top) top = peak;
    }
    if (RegionPower(t, region, t.r1 * top) >= required)
      return CrossingInPiece(t, region, required, u, top);
    if (!(region.end > u)) return -1;  // no progress: the quantiles failed
    u = region.end;
  }
  return -1;
}

// ---- The family

namespace {

using namespace cat;

constexpr Integer H0HazardRate = 63, H0HazardRateDifference = 64, H1HazardRate = 81,
                  H1HazardRateDifference = 43, H1HazardRateRatio = 44, HazardLeftLimit = 75,
                  HazardRightLimit = 76, HazardDifferenceLeftLimit = 77,
                  HazardDifferenceRightLimit = 78, H0PoissonMean = 161, H1PoissonMean = 162,
                  PoissonSampleSize = 163, PoissonSampleSize1 = 164, PoissonSampleSize2 = 165,
                  MeanLeftLimit = 166, MeanRightLimit = 167, H1PoissonMean1 = 168,
                  H1PoissonMean2 = 169, StudyTime = 170, StudyTime1 = 171, StudyTime2 = 172,
                  StudyTime2Difference = 173, StudyTime2Ratio = 174, PoissonMean = 175,
                  PoissonMean1 = 176, PoissonMean2 = 177, PoissonMean2Difference = 178,
                  PoissonMean2Ratio = 179, HazardRate = 180, HazardRate1 = 181, HazardRate2 = 182,
                  HazardRate2Difference = 183, HazardRate2Ratio = 184;

Integer RateChoice = 0;  // group 0 or 4 (one sample), 1 or 5 (two samples)

bool Test() { return G.Procedure == 0; }
bool Equivalence() { return Test() && G.NoOfTails == 3; }
bool Pairs() { return G.NoOfSamples == 2; }
bool HazardRates() { return G.ParListIndex == 1; }

// The first rate of the design (one-sample tests of tails 1, 2: H0, with the H1 entry after it).
Integer RatePosition() { return Equivalence() ? 4 : Test() && Pairs() ? 3 : 2; }
// The exposure (sample size or study time), with the entry of sample 2 after it.
Integer ExposurePosition() { return Pairs() ? G.LastPar - 1 : G.LastPar; }

struct RateValues {
  Double r0 = 0;                // one sample: H0 rate; two samples: the H0 difference
  Double lower = 0, upper = 0;  // equivalence limits (two samples: of the difference)
  Double r1 = 0, r2 = 0;        // one sample: H1 rate (estimation: the rate) in r1
  Double x1 = 0, x2 = 0;        // exposures
};

RateValues ReadRateValues() {
  RateValues v;
  const Integer r = RatePosition(), x = ExposurePosition();
  if (Equivalence()) {
    v.lower = PositionValue(2);
    v.upper = PositionValue(3);
  } else if (Test()) {
    v.r0 = PositionValue(2);
  }
  if (Test() && !Pairs() && !Equivalence()) {
    v.r1 = SecondPositionValue(3, v.r0, RateChoice);
  } else {
    v.r1 = PositionValue(r);
    if (Pairs()) v.r2 = SecondPositionValue(r + 1, v.r1, RateChoice);
  }
  v.x1 = PositionValue(x);
  if (Pairs()) v.x2 = SecondPositionValue(x + 1, v.x1, G.EffectForm);
  return v;
}

CountMethod Method() { return MethodInForce(false); }

// The continuity correction 1/2 on a count, on the rate scale.
Double Correction(const RateValues& v) {
  if (Method() != CountMethod::Continuity) return 0;
  return Pairs() ? (1 / v.x1 + 1 / v.x2) / 2 : 1 / (2 * v.x1);
}

Double RateSE(Double rate, Double exposure) { return std::sqrt(MaxDbl(0, rate) / exposure); }

PoissonExactTest ExactTestOf(const TestSettings& s, const RateValues& v) {
  return PoissonExactTest{s.tails, s.leftTail, s.alpha, v.r0, v.lower, v.upper, v.r1};
}

// Exact tests: the mean design counts whole units.
Double ExactExposure(Double x) { return HazardRates() ? x : ExactCount(x); }

Double OneSamplePower(const TestSettings& s, const RateValues& v) {
  if (Method() == CountMethod::Exact)
    return PoissonExactPower(ExactTestOf(s, v), ExactExposure(v.x1));
  const Double x = v.x1, c = Correction(v), s1 = RateSE(v.r1, x);
  if (s.tails == 3)
    return ZPowerEquiv(s, v.r1 - v.lower, v.upper - v.r1, c, RateSE(v.lower, x), RateSE(v.upper, x),
                       s1);
  return ZPowerSE(s, v.r1 - v.r0, c, RateSE(v.r0, x), s1);
}

Double TwoSamplePower(const TestSettings& s, const RateValues& v) {
  const Double se = std::sqrt(MaxDbl(0, v.r1) / v.x1 + MaxDbl(0, v.r2) / v.x2);
  const Double c = Correction(v), d = v.r2 - v.r1;
  if (s.tails == 3) return ZPowerEquiv(s, d - v.lower, v.upper - d, c, se, se, se);
  return ZPowerSE(s, d - v.r0, c, se, se);
}

Double EstimationResidual(const RateValues& v) {
  Double variance = MaxDbl(0, v.r1) / v.x1;
  if (Pairs()) variance += MaxDbl(0, v.r2) / v.x2;
  return WaldEstimationResidual(std::sqrt(variance), Correction(v));
}

// ---- Parameter lists

Integer RateEntry(Integer value, Integer difference, Integer ratio) {
  return ChooseInt(RateChoice, value, difference, ratio);
}

void TestParameters() {
  SetParameterList({SignificanceLevel, Power});
  const bool hazard = HazardRates();
  if (!Pairs() && Equivalence()) {
    ExtendParameterList({hazard ? HazardLeftLimit : MeanLeftLimit,
                         hazard ? HazardRightLimit : MeanRightLimit,
                         hazard ? H1HazardRate : H1PoissonMean});
  } else if (!Pairs()) {
    ExtendParameterList({hazard ? H0HazardRate : H0PoissonMean,
                         hazard ? RateEntry(H1HazardRate, H1HazardRateDifference, H1HazardRateRatio)
                                : RateEntry(H1PoissonMean, H1MeanDifference, H1MeanRatio)});
  } else {
    if (Equivalence())
      ExtendParameterList({hazard ? HazardDifferenceLeftLimit : LeftLimit,
                           hazard ? HazardDifferenceRightLimit : RightLimit});
    else
      AppendParameter(hazard ? H0HazardRateDifference : H0Difference);
    ExtendParameterList({hazard ? H1HazardRate1 : H1PoissonMean1,
                         hazard
                             ? RateEntry(H1HazardRate2, H1HazardRate2Difference, H1HazardRate2Ratio)
                             : RateEntry(H1PoissonMean2, H1Difference, H1Mean2Ratio)});
  }
}

void EstimationParameters() {
  const bool interval = G.Procedure == 2;
  SetParameterList(
      {interval ? ConfidenceLevel : ErrorLevel,
       interval ? IntervalWidth : (G.NoOfTails == 1 ? UpperAbsoluteError : AbsoluteError)});
  const bool hazard = HazardRates();
  if (!Pairs()) {
    AppendParameter(hazard ? HazardRate : PoissonMean);
    return;
  }
  ExtendParameterList({hazard ? HazardRate1 : PoissonMean1,
                       hazard
                           ? RateEntry(HazardRate2, HazardRate2Difference, HazardRate2Ratio)
                           : RateEntry(PoissonMean2, PoissonMean2Difference, PoissonMean2Ratio)});
}

void ExposureParameters() {
  const bool hazard = HazardRates();
  if (!Pairs()) {
    AppendParameter(hazard ? StudyTime : PoissonSampleSize);
    return;
  }
  ExtendParameterList(
      {hazard ? StudyTime1 : PoissonSampleSize1,
       hazard
           ? ChooseInt(G.EffectForm, StudyTime2, StudyTime2Difference, StudyTime2Ratio)
           : ChooseInt(G.EffectForm, PoissonSampleSize2, SampleSize2Difference, SampleSize2Ratio)});
}

void PoissonParameters() {
  if (HazardRates())
    G.ProcText = Pairs() ? "Hazard Rate2 - Hazard Rate1" : "Hazard Rate";
  else
    G.ProcText = Pairs() ? "Mean2 - Mean1" : "Mean";
  const bool rateGroup = Pairs() || (Test() && !Equivalence());
  RateChoice = rateGroup ? ChoiceOfGroup(0) : 0;
  if (Pairs()) G.EffectForm = ChoiceOfGroup(1);
  if (Test())
    TestParameters();
  else
    EstimationParameters();
  ExposureParameters();
}

// ---- Checks and search intervals

bool PoissonCheck() {
  if (Test() && !Pairs() && !Equivalence())
    return CheckSecondValue(2, 3, PositionLow(2), PositionHigh(2), RateChoice);
  if (Equivalence() && !CheckOrder(3)) return false;
  if (!Pairs()) return true;
  const Integer r = RatePosition(), x = ExposurePosition();
  return CheckSecondValue(r, r + 1, PositionLow(r), PositionHigh(r), RateChoice) &&
         CheckSecondValue(x, x + 1, PositionLow(x), PositionHigh(x), G.EffectForm);
}

void RateInterval(Double& lo, Double& hi) {
  const Integer r = RatePosition();
  if (!Test()) {
    if (Pairs()) LimitSecondValue(lo, hi, 2, PositionLow(2), PositionHigh(2), RateChoice);
    return;
  }
  if (!Pairs() && !Equivalence()) {
    LimitEffectPair(lo, hi, 2, PositionLow(2), PositionHigh(2), RateChoice);
  } else if (!Pairs()) {
    if (G.CalcPar == r) LimitByH0(lo, hi, (PositionValue(2) + PositionValue(3)) / 2);
    OrderLimits(2, lo, hi);
  } else if (!Equivalence()) {
    LimitEffectPair2(lo, hi, PositionValue(2), 2, PositionLow(3), PositionHigh(3), RateChoice);
  } else {
    if (G.CalcPar == r || G.CalcPar == r + 1)
      LimitEffectPair2(lo, hi, (PositionValue(2) + PositionValue(3)) / 2, 3, PositionLow(r),
                       PositionHigh(r), RateChoice);
    OrderLimits(2, lo, hi);
  }
}

void ExposureInterval(Double& lo, Double& hi) {
  if (!Pairs()) return;
  const Integer x = ExposurePosition();
  if (HazardRates()) {
    LimitSecondValue(lo, hi, x, PositionLow(x), PositionHigh(x), G.EffectForm);
  } else if (G.CalcPar == x) {
    LimitSize1(x + 1, lo, hi);
  } else if (G.CalcPar == x + 1) {
    LimitSize2(x, lo, hi);
  }
}

// The level, H0 and the equivalence limits move the critical counts: the exact power only
// jumps in them. The exposure is found by the first crossing.
void ExactInterval(Double& lo, Double& hi) {
  if (G.CalcPar == 0 || G.CalcPar == 2 || (Equivalence() && G.CalcPar == 3)) {
    lo = hi;
    return;
  }
  const Integer x = ExposurePosition();
  if (G.CalcPar != x || !(lo <= hi)) return;
  const TestSettings s = ReadTestSettings();
  const PoissonExactTest t = ExactTestOf(s, ReadRateValues());
  if (!HazardRates()) {
    hi = MinDbl(hi, std::floor(LargestExposure(t)));
    // No size below the first block whose power bound reaches the target can reach it.
    lo = MaxDbl(lo, std::floor(SkipWhereBelow(t, s.power, lo, hi, 1)));
    LimitExactSize(x, s.power, lo, hi, PoissonPowerSeries(t));
    return;
  }
  const Double answer = PoissonExactExposure(t, s.power, lo, hi);
  if (answer < 0)
    lo = hi;
  else
    SetDirectAnswer(answer, lo, hi);
}

void PoissonSearchInterval(Double& lo, Double& hi) {
  RateInterval(lo, hi);
  ExposureInterval(lo, hi);
  if (Test() && !Pairs() && Method() == CountMethod::Exact) ExactInterval(lo, hi);
}

Double PoissonResidual() {
  const RateValues v = ReadRateValues();
  if (!Test()) return EstimationResidual(v);
  const TestSettings s = ReadTestSettings();
  if (s.tails < 1 || s.tails > 3) return 0;
  return (Pairs() ? TwoSamplePower(s, v) : OneSamplePower(s, v)) - s.power;
}

void ResetPoissonChoices() { RateChoice = 0; }

// ---- Simulation: the counts of sample 1 and 2 in SimWork's sum1 and sum2. Per analysis the
// mean design adds the counts of the new units; the hazard-rate design (a time design) adds the
// events between the last study time and this one.

struct SimulationPlan {
  RateValues v;  // the H0 rate (two samples: difference) and the limits
  CountMethod method = CountMethod::Plain;
  Double rate[2][2] = {};  // [hypothesis][sample]
};
SimulationPlan Plan;

void PoissonSimSetup(SimDesign& design) {
  if (!Test()) return RefuseCountSimulation();
  Plan = SimulationPlan{};
  Plan.v = ReadRateValues();
  Plan.method = Method();
  const RateValues& v = Plan.v;
  // Under H0 at the left limit for two one-sided tests; a negative shifted rate counts nothing.
  const Double h0 = Equivalence() ? v.lower : v.r0;
  if (Pairs()) {
    Plan.rate[0][0] = v.r1;
    Plan.rate[0][1] = MaxDbl(0, v.r1 + h0);
    Plan.rate[1][0] = v.r1;
    Plan.rate[1][1] = v.r2;
  } else {
    Plan.rate[0][0] = h0;
    Plan.rate[1][0] = v.r1;
  }
  design.h0 = 0;
  design.h1 = 1;
}

// The events of a sample up to study time t, counted so far up to `counted`.
Single EventsUntil(Double rate, Double t, Double& counted) {
  const Double events = PoissonRandom(rate * MaxDbl(0, t - counted));
  counted = MaxDbl(counted, t);
  return Single(events);
}

void PoissonSimGenerate(Integer d1, Integer d2, Single hypothesis, const SimDesign&,
                        SimWork& work) {
  const Double* rate = Plan.rate[hypothesis > 0.5f ? 1 : 0];
  if (HazardRates()) {
    work.sum1 += EventsUntil(rate[0], work.time, work.countedTime1);
    if (Pairs()) work.sum2 += EventsUntil(rate[1], work.time2, work.countedTime2);
    return;
  }
  work.sum1 += Single(PoissonRandom(d1 * rate[0]));
  if (Pairs()) work.sum2 += Single(PoissonRandom(d2 * rate[1]));
}

Double OneSamplePValue(Double count, Double x) {
  const RateValues& v = Plan.v;
  if (Plan.method == CountMethod::Exact) {
    const int k = ExactCount(count);
    return ExactTailsPValue(
        [&](Double reference, bool upper) {
          return upper ? PoissonUpper(k, x * reference) : PoissonLower(k, x * reference);
        },
        v.r0, v.lower, v.upper);
  }
  const Double c = Plan.method == CountMethod::Continuity ? 1 / (2 * x) : 0;
  return CountZPValue({count / x, v.r0, v.lower, v.upper, c,
                       [x](Double reference) { return RateSE(reference, x); }});
}

// The Wald test: a standard error of 0 (no events in either sample) says nothing.
Double TwoSamplePValue(Double count1, Double x1, Double count2, Double x2) {
  const RateValues& v = Plan.v;
  const Double se = std::sqrt(count1 / (x1 * x1) + count2 / (x2 * x2));
  const Double c = Plan.method == CountMethod::Continuity ? (1 / x1 + 1 / x2) / 2 : 0;
  return CountZPValue(
      {count2 / x2 - count1 / x1, v.r0, v.lower, v.upper, c, [se](Double) { return se; }, true});
}

// Exposures: the cumulative sample sizes, or the study times of the analysis.
Single PoissonSimPValue(Integer n1, Integer n2, const SimDesign&, const SimWork& work) {
  const Double x1 = HazardRates() ? work.time : n1, x2 = HazardRates() ? work.time2 : n2;
  if (!(x1 > 0) || (Pairs() && !(x2 > 0))) return 1;
  return Single(Pairs() ? TwoSamplePValue(work.sum1, x1, work.sum2, x2)
                        : OneSamplePValue(work.sum1, x1));
}

}  // namespace

const Family PoissonFamily{.parameters = PoissonParameters,
                           .check = PoissonCheck,
                           .searchInterval = PoissonSearchInterval,
                           .residual = PoissonResidual,
                           .simSetup = PoissonSimSetup,
                           .simGenerate = PoissonSimGenerate,
                           .simPValue = PoissonSimPValue,
                           .reset = ResetPoissonChoices};
