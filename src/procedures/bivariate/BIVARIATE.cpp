#include "procedures/bivariate/BIVARIATE.h"

#include <cmath>
#include <limits>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/bivariate/CORRELATION.h"
#include "procedures/bivariate/PairSimulation.h"
#include "procedures/bivariate/REGRESSION.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTSTUD.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

using namespace cat;

enum Entry : Integer { PairedMean = 0, SdRatio = 1, CorrelationEntry = 2, Slope = 3 };

constexpr Double FisherSizeFloor = 3.00001;
constexpr Double SmallestCheckedSize = 4;
constexpr Double Unlimited = 99999;
// How close |slope| * s1 may come to s2: the residual standard deviation stays positive.
constexpr Double SlopeMargin = 0.99999;
constexpr Double Undefined = std::numeric_limits<Double>::quiet_NaN();

Integer PairEffectChoice = 0;  // H1 mean difference or slope: value, difference or ratio
Integer Sd2Choice = 2;         // standard deviation 2: value, difference or ratio
Integer RatioChoice = 1;       // Pitman-Morgan: the H1 ratio (1) or both H1 standard deviations (0)

bool Test() { return G.Procedure == 0; }
bool PointEstimate() { return G.Procedure == 1; }
bool Equivalence() { return Test() && G.NoOfTails == 3; }

// ---- Shared by the mean-difference and slope entries: the pair s1, the s2 entry, rho, n.

struct PairPositions {
  Integer sd1 = 0;   // s1, the s2 entry after it
  Integer rho = -1;  // -1: the slope test lists no correlation
  Integer size = 0;
};

PairPositions PairDesignPositions() {
  PairPositions p;
  if (Test())
    p.sd1 = Equivalence() ? 5 : 4;
  else
    p.sd1 = PointEstimate() ? 2 : 3;
  const bool slopeTest = G.ParListIndex == Slope && Test();
  p.rho = slopeTest ? -1 : p.sd1 + 2;
  p.size = slopeTest ? p.sd1 + 2 : p.sd1 + 3;
  return p;
}

struct PairValues {
  Double sd1 = 0, sd2 = 0, rho = 0, n = 0;
};

PairValues ReadPairValues(const PairPositions& p) {
  PairValues v;
  v.sd1 = PositionValue(p.sd1);
  v.sd2 = SecondPositionValue(p.sd1 + 1, v.sd1, Sd2Choice);
  v.rho = p.rho >= 0 ? PositionValue(p.rho) : 0;
  v.n = PositionValue(p.size);
  return v;
}

void StartList() {
  if (Test())
    SetParameterList({SignificanceLevel, Power});
  else if (PointEstimate())
    SetParameterList({ErrorLevel, Integer(G.NoOfTails == 1 ? UpperAbsoluteError : AbsoluteError)});
  else
    SetParameterList({ConfidenceLevel, WidthProbability, IntervalWidth});
}

// The effect entries of a test: H0 and the H1 entry, or the limits and the H1 value.
void AppendEffects(Integer h0, Integer h1, Integer h1Difference, Integer h1Ratio) {
  if (Equivalence())
    ExtendParameterList({LeftLimit, RightLimit, h1});
  else
    ExtendParameterList({h0, ChooseInt(PairEffectChoice, h1, h1Difference, h1Ratio)});
}

void AppendPairEntries(bool withRho) {
  ExtendParameterList({Sd1, ChooseInt(Sd2Choice, Sd2, Sd2Difference, Sd2Ratio)});
  if (withRho) AppendParameter(Correlation);
  AppendParameter(SampleSize);
}

// The groups: the effect choice first where a test offers one, then s2.
void ReadPairChoices() {
  const bool effectGroup = Test() && !Equivalence();
  PairEffectChoice = effectGroup ? ChoiceOfGroup(0) : 0;
  Sd2Choice = ChoiceOfGroup(effectGroup ? 1 : 0);
}

bool CheckSdPair() {
  return CheckSecondValue(PairDesignPositions().sd1, PairDesignPositions().sd1 + 1,
                          G.ParLowLimit[Sd1], G.ParHighLimit[Sd1], Sd2Choice);
}

void LimitSdPair(Double& lo, Double& hi) {
  LimitSecondValue(lo, hi, PairDesignPositions().sd1, G.ParLowLimit[Sd1], G.ParHighLimit[Sd1],
                   Sd2Choice);
}

// H0 and H1 of a one-sample test with its effect at 2 and 3 (limits at 2, 3 and H1 at 4).
void LimitTestEffects(Double& lo, Double& hi) {
  if (Equivalence()) {
    if (G.CalcPar == 4) LimitByH0(lo, hi, (PositionValue(2) + PositionValue(3)) / 2);
    OrderLimits(2, lo, hi);
    return;
  }
  // With H1 given as a difference the power does not depend on H0.
  if (G.CalcPar == 2 && PairEffectChoice == 1) {
    lo = hi;
    return;
  }
  LimitEffectPair(lo, hi, 2, -Unlimited, Unlimited, PairEffectChoice);
}

// The H1 value and the distances to H0 (or to the limits) of a test.
struct Effect {
  Double d = 0, a1 = 0, a2 = 0;
  Double h1 = 0;
};

Effect ReadEffect() {
  Effect e;
  const Double h0 = PositionValue(2), right = PositionValue(3);
  e.h1 = Equivalence() ? PositionValue(4) : SecondPositionValue(3, h0, PairEffectChoice);
  e.d = e.h1 - h0;
  e.a1 = e.h1 - h0;
  e.a2 = right - e.h1;
  return e;
}

// Interval of a mean or slope with estimated standard error se (f degrees of freedom): the
// probability that its width stays below w, minus the required probability (Kupper & Hafner
// 1989); point estimate: its error bound minus the required error. The slope's standard error
// also varies with the covariate's sum of squares, chi-square with covariateDf degrees of
// freedom, so its squared width relative to the planned one is F(f, covariateDf) rather than
// chi-square over f (0: a spread without covariate).
Double EstimateResidual(Double se, Double f, Double covariateDf = 0) {
  if (!(se > 0) || !std::isfinite(se) || !(f > 0)) return Undefined;
  if (PointEstimate()) {
    const Double alpha = PositionValue(0);
    const Double q = G.NoOfTails == 2 ? 1 - alpha / 2 : 1 - Double(Single(alpha));
    return se * StudentTQuantile(Single(q), Single(f)) - PositionValue(1);
  }
  const Double alpha = 1 - PositionValue(0);
  const Double t = StudentTQuantile(Single(1 - alpha / 2), Single(f));
  const Double ratio = PositionValue(2) / (2 * t * se);
  const Double probability = covariateDf > 0
                                 ? FCdf(Single(ratio * ratio), Single(f), Single(covariateDf))
                                 : ChiSquareCdf(Single(f * ratio * ratio), Single(f));
  return probability - PositionValue(1);
}

// ---- Entry 0: the mean of X2 - X1.

void PairedMeanParameters() {
  ReadPairChoices();
  StartList();
  if (Test()) AppendEffects(H0MeanOfDiff, H1MeanOfDiff, H1MeanOfDiffDifference, H1MeanOfDiffRatio);
  AppendPairEntries(true);
}

bool PairedMeanCheck() { return CheckSdPair() && (!Equivalence() || CheckOrder(3)); }

void PairedMeanSearchInterval(Double& lo, Double& hi) {
  if (Test()) LimitTestEffects(lo, hi);
  LimitSdPair(lo, hi);
}

Double PairedMeanResidual() {
  const PairValues v = ReadPairValues(PairDesignPositions());
  const Double se = PairDifferenceSd(v.sd1, v.sd2, v.rho) / std::sqrt(v.n);
  if (!Test()) return EstimateResidual(se, v.n - 1);
  if (!(se > 0) || !std::isfinite(se) || !(v.n > 1)) return Undefined;
  const Effect e = ReadEffect();
  return TPowerResidual(ReadTestSettings(), Single(e.d), Single(se), Single(e.a1), Single(e.a2),
                        Single(v.n - 1));
}

// ---- Entry 1: the ratio s2 / s1 (Pitman-Morgan).

// Positions after the H0 entries: the H1 ratio or both H1 standard deviations, rho, n.
Integer RatioH1Position() { return Equivalence() ? 4 : 3; }
Integer RatioRhoPosition() { return RatioH1Position() + (RatioChoice == 1 ? 1 : 2); }
Integer RatioSizePosition() { return RatioRhoPosition() + 1; }

void SdRatioParameters() {
  RatioChoice = ChoiceOfGroup(0);
  SetParameterList({SignificanceLevel, Power});
  if (Equivalence())
    ExtendParameterList({LeftRatioLimit, RightRatioLimit});
  else
    AppendParameter(H0SdRatio);
  if (RatioChoice == 1)
    AppendParameter(H1SdRatio2);
  else
    ExtendParameterList({H1Sd1, H1Sd2});
  ExtendParameterList({Correlation, SampleSize});
}

bool CheckKnownSize(Integer pos) {
  return G.CalcPar == pos || CheckRange(pos, SmallestCheckedSize, Unlimited);
}

bool SdRatioCheck() {
  return CheckKnownSize(RatioSizePosition()) && (!Equivalence() || CheckOrder(3));
}

void SdRatioSearchInterval(Double& lo, Double& hi) {
  if (Equivalence()) {
    const Double middle = std::sqrt(PositionValue(2) * PositionValue(3));
    if (RatioChoice == 1 && G.CalcPar == 4) LimitByH0(lo, hi, middle);
    if (RatioChoice == 0 && (G.CalcPar == 4 || G.CalcPar == 5)) LimitSdRatio2(lo, hi, middle, 3, 0);
    OrderLimits(2, lo, hi);
  } else {
    LimitSdRatio(lo, hi, 2, RatioChoice);
  }
  // The power depends on rho squared: -rho is the other solution.
  if (G.CalcPar == RatioRhoPosition()) lo = MaxDbl(lo, 0);
  if (G.CalcPar == RatioSizePosition()) lo = MaxDbl(lo, FisherSizeFloor);
}

// Fisher's z of the (U, V) correlation for the H1 ratio against the H0 ratio r0.
Double PitmanMorganZ(Double ratio, Double r0, Double rho) {
  return std::atanh(PitmanMorganCorrelation(ratio / r0, rho));
}

Double SdRatioResidual() {
  const TestSettings s = ReadTestSettings();
  const Integer h1 = RatioH1Position();
  const Double ratio =
      RatioChoice == 1 ? PositionValue(h1) : PositionValue(h1 + 1) / PositionValue(h1);
  const Double rho = PositionValue(RatioRhoPosition());
  const Double se = FisherZStandardError(PositionValue(RatioSizePosition()));
  if (Equivalence()) {
    const Double zL = PitmanMorganZ(ratio, PositionValue(2), rho);
    const Double zR = PitmanMorganZ(ratio, PositionValue(3), rho);
    if (!std::isfinite(zL - zR + se)) return Undefined;
    return ZPowerEquiv(s, zL, -zR, 0, se, se, se) - s.power;
  }
  const Double z = PitmanMorganZ(ratio, PositionValue(2), rho);
  if (!std::isfinite(z + se)) return Undefined;
  return ZPowerResidual(s, z, 0, se, se);
}

// ---- Entry 2, confidence interval: the Fisher-z interval of rho (width at 1, rho, n).

constexpr Integer IntervalWidthPos = 1, IntervalRhoPos = 2, IntervalSizePos = 3;

void CorrelationIntervalParameters() {
  SetParameterList({ConfidenceLevel, IntervalWidth, Correlation, SampleSize});
}

bool CorrelationIntervalCheck() { return CheckKnownSize(IntervalSizePos); }

void CorrelationIntervalSearchInterval(Double& lo, Double& /*hi*/) {
  // The width is the same for -rho.
  if (G.CalcPar == IntervalRhoPos) lo = MaxDbl(lo, 0);
  if (G.CalcPar == IntervalSizePos) lo = MaxDbl(lo, FisherSizeFloor);
}

Double CorrelationIntervalResidual() {
  const Double width = FisherIntervalWidth(PositionValue(IntervalRhoPos),
                                           PositionValue(IntervalSizePos), 1 - PositionValue(0));
  return PositionValue(IntervalWidthPos) - width;
}

// ---- Entry 3: the slope of X2 on X1.

void SlopeParameters() {
  ReadPairChoices();
  StartList();
  if (Test()) AppendEffects(H0Slope, H1Slope, H1SlopeDifference, H1SlopeRatio);
  AppendPairEntries(!Test());
}

// The largest |slope| that s1 and s2 allow.
Double SlopeBound(const PairValues& v) { return SlopeMargin * v.sd2 / v.sd1; }

Integer SlopeH1Position() { return Equivalence() ? 4 : 3; }

// The bounds [-b, b] on the slope as bounds on its entry (value, difference from or ratio to
// H0); false when the entry is not bounded (a ratio to H0 = 0).
bool SlopeEntryBounds(Double b, Double& lo, Double& hi) {
  const Double h0 = PositionValue(2);
  const Integer c = Equivalence() ? 0 : PairEffectChoice;
  lo = -b;
  hi = b;
  if (c == 1) {
    lo -= h0;
    hi -= h0;
  } else if (c == 2) {
    if (h0 == 0) return false;
    lo = -b / std::fabs(h0);
    hi = b / std::fabs(h0);
  }
  return true;
}

bool SlopeCheck() {
  if (!CheckSdPair()) return false;
  if (!Test()) return true;
  if (Equivalence() && !CheckOrder(3)) return false;
  const PairPositions p = PairDesignPositions();
  Double lo = 0, hi = 0;
  if (!SlopeEntryBounds(SlopeBound(ReadPairValues(p)), lo, hi)) return true;
  const Integer sd2 = p.sd1 + 1;
  if (Equivalence()) return CheckDerived(SlopeH1Position(), lo, hi, {p.sd1, sd2});
  return CheckDerived(SlopeH1Position(), lo, hi, {2, p.sd1, sd2});
}

// s1 calculated: |slope| s1 < margin s2, with s2 the s2 entry's value at s1.
void LimitSd1BySlope(Double slope, Double entry, Double& lo, Double& hi) {
  const Double a = std::fabs(slope);
  switch (Sd2Choice) {
    case 0:
      if (a > 0) hi = MinDbl(hi, SlopeMargin * entry / a);
      break;
    case 1:
      if (a > SlopeMargin) {
        if (entry <= 0)
          lo = hi;
        else
          hi = MinDbl(hi, SlopeMargin * entry / (a - SlopeMargin));
      } else if (a < SlopeMargin && entry < 0) {
        lo = MaxDbl(lo, -SlopeMargin * entry / (SlopeMargin - a));
      }
      break;
    default:
      lo = hi;  // se = sqrt(e^2 - slope^2) / sqrt(n - 1) does not depend on s1
      break;
  }
}

void LimitBySlopeBound(Double& lo, Double& hi) {
  const PairPositions p = PairDesignPositions();
  const PairValues v = ReadPairValues(p);
  const Integer h1 = SlopeH1Position();
  if (G.CalcPar == h1) {
    Double blo = 0, bhi = 0;
    if (SlopeEntryBounds(SlopeBound(v), blo, bhi)) {
      lo = MaxDbl(lo, blo);
      hi = MinDbl(hi, bhi);
    }
    return;
  }
  const Double b = SlopeBound(v), entry = PositionValue(h1);
  if (G.CalcPar == 2 && !Equivalence()) {
    if (PairEffectChoice == 1) {
      lo = MaxDbl(lo, -b - entry);
      hi = MinDbl(hi, b - entry);
    } else if (PairEffectChoice == 2 && entry != 0) {
      lo = MaxDbl(lo, -b / std::fabs(entry));
      hi = MinDbl(hi, b / std::fabs(entry));
    }
    return;
  }
  const Double slope = ReadEffect().h1;
  if (G.CalcPar == p.sd1) LimitSd1BySlope(slope, PositionValue(p.sd1 + 1), lo, hi);
  if (G.CalcPar == p.sd1 + 1) {
    const Double least = std::fabs(slope) * v.sd1 / SlopeMargin;
    lo = MaxDbl(lo, Sd2Choice == 0 ? least : Sd2Choice == 1 ? least - v.sd1 : least / v.sd1);
  }
}

void SlopeSearchInterval(Double& lo, Double& hi) {
  LimitSdPair(lo, hi);
  if (!Test()) {
    // The residual standard deviation depends on rho squared.
    if (G.CalcPar == PairDesignPositions().rho) lo = MaxDbl(lo, 0);
    return;
  }
  LimitTestEffects(lo, hi);
  LimitBySlopeBound(lo, hi);
}

Double SlopeResidual() {
  const PairValues v = ReadPairValues(PairDesignPositions());
  if (!Test()) {
    const Double sdResidual = v.sd2 * std::sqrt(1 - v.rho * v.rho);
    return EstimateResidual(OneSampleSlopeError(sdResidual, v.sd1, v.n).se, v.n - 2, v.n - 1);
  }
  const Effect e = ReadEffect();
  const Double variance = v.sd2 * v.sd2 - e.h1 * e.h1 * v.sd1 * v.sd1;
  if (!(variance > 0)) return Undefined;
  const SlopeError error = OneSampleSlopeError(std::sqrt(variance), v.sd1, v.n);
  return SlopePowerResidual(ReadTestSettings(), e.d, e.a1, e.a2, error);
}

// ---- Simulation (tests of every entry, the intervals of the mean difference and the slope).

// What the simulated p-values test against: H0, or the equivalence limits.
struct SimulatedTest {
  Double h0 = 0, lower = 0, upper = 0;
};
SimulatedTest SimTest;

void KeepSimulatedTest(Double h0) {
  SimTest.h0 = h0;
  SimTest.lower = Equivalence() ? PositionValue(2) : 0;
  SimTest.upper = Equivalence() ? PositionValue(3) : 0;
}

// H0 draws from the first law, H1 (and every interval) from the second.
void MarkHypotheses(SimDesign& design) {
  design.h0 = Test() ? 0 : 1;
  design.h1 = 1;
  design.widthLimit = Test() ? 0 : Single(PositionValue(2));
}

bool SimulatesProcedure() { return !PointEstimate(); }

// Coverage of the interval centre +- t se, which holds the true value strictly inside.
void TakeInterval(Double centre, Double halfWidth, Double truth, SimWork& work) {
  work.covered = centre - halfWidth < truth && truth < centre + halfWidth ? 1 : 0;
  work.width = Single(2 * halfWidth);
}

Double IntervalQuantile(Single level, Double f) {
  return StudentTQuantile(Single(1 - (1 - Double(level)) / 2), Single(f));
}

void PairedMeanSimSetup(SimDesign& design) {
  const PairValues v = ReadPairValues(PairDesignPositions());
  PairLaw h1{v.sd1, v.sd2, v.rho, 0};
  PairLaw h0 = h1;
  if (Test()) {
    const Effect e = ReadEffect();
    h1.mu = e.h1;
    h0.mu = PositionValue(2);
    KeepSimulatedTest(PositionValue(2));
  }
  SetPairLaws(h0, h1);
  MarkHypotheses(design);
}

Single PairedMeanPValue(Integer n1, Integer, const SimDesign&, const SimWork& work) {
  if (n1 < 2) return 1;
  const PairMoments m = ReadPairMoments(n1, work);
  const Double variance = MaxDbl(0, (m.sxx + m.syy - 2 * m.sxy) / (m.n - 1));
  return TTestPValue(Single(m.mean2 - m.mean1), Single(SimTest.h0),
                     Single(std::sqrt(variance / m.n)), Single(SimTest.lower),
                     Single(SimTest.upper), Single(m.n - 1));
}

void PairedMeanSimInterval(Integer n1, Integer, const SimDesign&, Single level, SimWork& work) {
  if (n1 < 2) {
    work.width = Single(Unlimited);
    return;
  }
  const PairMoments m = ReadPairMoments(n1, work);
  const Double se = std::sqrt(MaxDbl(0, (m.sxx + m.syy - 2 * m.sxy) / (m.n - 1)) / m.n);
  TakeInterval(m.mean2 - m.mean1, IntervalQuantile(level, m.n - 1) * se, 0, work);
}

// Pitman-Morgan: s1 = 1 or the H1 s1, s2 the ratio times s1 (under H0 the H0 ratio, or the left
// limit).
Double SimRatio0 = 1;

void SdRatioSimSetup(SimDesign& design) {
  const Integer h1 = RatioH1Position();
  const Double sd1 = RatioChoice == 1 ? 1 : PositionValue(h1);
  const Double sd2 = RatioChoice == 1 ? PositionValue(h1) : PositionValue(h1 + 1);
  const Double rho = PositionValue(RatioRhoPosition());
  SimRatio0 = PositionValue(2);
  KeepSimulatedTest(SimRatio0);
  SetPairLaws({sd1, SimRatio0 * sd1, rho, 0}, {sd1, sd2, rho, 0});
  MarkHypotheses(design);
}

// t of the correlation of U = X1 + X2 / r0 and V = X2 / r0 - X1: positive when s2 / s1 > r0.
Double PitmanMorganT(const PairMoments& m, Double r0) {
  const Double a = 1 / r0;
  const Double suu = m.sxx + 2 * a * m.sxy + a * a * m.syy;
  const Double svv = m.sxx - 2 * a * m.sxy + a * a * m.syy;
  const Double suv = a * a * m.syy - m.sxx;
  const Double r = suv / std::sqrt(suu * svv);
  if (!std::isfinite(r) || std::fabs(r) >= 1) return r > 0 ? Unlimited : -Unlimited;
  return r * std::sqrt(m.n - 2) / std::sqrt(1 - r * r);
}

Single SdRatioPValue(Integer n1, Integer, const SimDesign&, const SimWork& work) {
  if (n1 < 3) return 1;
  const PairMoments m = ReadPairMoments(n1, work);
  const Double f = m.n - 2;
  switch (G.NoOfTails) {
    case 1: return TTailPValue(PitmanMorganT(m, SimRatio0), f, IsTrue(G.LeftTail));
    case 2: return TTwoSidedPValue(PitmanMorganT(m, SimRatio0), f);
    default:
      return MaxSng(TTailPValue(PitmanMorganT(m, SimTest.lower), f, false),
                    TTailPValue(PitmanMorganT(m, SimTest.upper), f, true));
  }
}

// Slope: s1 and s2 from the list with rho = b s1 / s2; under H0 the slope b0 (or the left limit)
// with the residual standard deviation kept. Intervals: rho from the list.
Double SimTrueSlope = 0;

PairLaw SlopeLaw(Double sd1, Double sdResidual, Double slope) {
  const Double sd2 = std::sqrt(sdResidual * sdResidual + slope * slope * sd1 * sd1);
  return {sd1, sd2, slope * sd1 / sd2, 0};
}

void SlopeSimSetup(SimDesign& design) {
  const PairValues v = ReadPairValues(PairDesignPositions());
  if (Test()) {
    const Double slope = ReadEffect().h1, h0 = PositionValue(2);
    const Double sdResidual = std::sqrt(MaxDbl(0, v.sd2 * v.sd2 - slope * slope * v.sd1 * v.sd1));
    KeepSimulatedTest(h0);
    SetPairLaws(SlopeLaw(v.sd1, sdResidual, h0), SlopeLaw(v.sd1, sdResidual, slope));
  } else {
    const PairLaw law{v.sd1, v.sd2, v.rho, 0};
    SimTrueSlope = v.rho * v.sd2 / v.sd1;
    SetPairLaws(law, law);
  }
  MarkHypotheses(design);
}

struct FittedSlope {
  Double slope = 0, se = 0, f = 0;
};

FittedSlope FitSlope(Integer n, const SimWork& work) {
  const PairMoments m = ReadPairMoments(n, work);
  FittedSlope fit;
  fit.f = m.n - 2;
  fit.slope = m.sxy / m.sxx;
  const Double s2 = MaxDbl(0, (m.syy - fit.slope * m.sxy) / fit.f);
  fit.se = std::sqrt(s2 / m.sxx);
  return fit;
}

Single SlopePValue(Integer n1, Integer, const SimDesign&, const SimWork& work) {
  if (n1 < 3) return 1;
  const FittedSlope fit = FitSlope(n1, work);
  return TTestPValue(Single(fit.slope), Single(SimTest.h0), Single(fit.se), Single(SimTest.lower),
                     Single(SimTest.upper), Single(fit.f));
}

void SlopeSimInterval(Integer n1, Integer, const SimDesign&, Single level, SimWork& work) {
  if (n1 < 3) {
    work.width = Single(Unlimited);
    return;
  }
  const FittedSlope fit = FitSlope(n1, work);
  TakeInterval(fit.slope, IntervalQuantile(level, fit.f) * fit.se, SimTrueSlope, work);
}

// ---- The records and the routing.

const Family PairedMeanFamily{.parameters = PairedMeanParameters,
                              .check = PairedMeanCheck,
                              .searchInterval = PairedMeanSearchInterval,
                              .residual = PairedMeanResidual,
                              .simSetup = PairedMeanSimSetup,
                              .simGenerate = GeneratePairs,
                              .simPValue = PairedMeanPValue,
                              .simInterval = PairedMeanSimInterval,
                              .simApplies = SimulatesProcedure};

const Family SdRatioFamily{.parameters = SdRatioParameters,
                           .check = SdRatioCheck,
                           .searchInterval = SdRatioSearchInterval,
                           .residual = SdRatioResidual,
                           .simSetup = SdRatioSimSetup,
                           .simGenerate = GeneratePairs,
                           .simPValue = SdRatioPValue};

const Family CorrelationIntervalFamily{.parameters = CorrelationIntervalParameters,
                                       .check = CorrelationIntervalCheck,
                                       .searchInterval = CorrelationIntervalSearchInterval,
                                       .residual = CorrelationIntervalResidual};

const Family SlopeFamily{.parameters = SlopeParameters,
                         .check = SlopeCheck,
                         .searchInterval = SlopeSearchInterval,
                         .residual = SlopeResidual,
                         .simSetup = SlopeSimSetup,
                         .simGenerate = GeneratePairs,
                         .simPValue = SlopePValue,
                         .simInterval = SlopeSimInterval,
                         .simApplies = SimulatesProcedure};

const Family* RoutedFamily() {
  switch (G.ParListIndex) {
    case SdRatio: return &SdRatioFamily;
    case CorrelationEntry: return Test() ? &CorrelationTestFamily : &CorrelationIntervalFamily;
    case Slope: return &SlopeFamily;
    default: return &PairedMeanFamily;
  }
}

void Describe() {
  static const char* const Texts[] = {"Mean2 - Mean1", "Std.Dev.2 / Std.Dev.1",
                                      "Correlation Coefficient", "Regression Coefficient"};
  const Integer entry = G.ParListIndex;
  G.ProcText = entry >= 0 && entry <= 3 ? Texts[entry] : "";
}

void ResetChoices() {
  PairEffectChoice = 0;
  Sd2Choice = 2;
  RatioChoice = 1;
  if (CorrelationTestFamily.reset != nullptr) CorrelationTestFamily.reset();
}

}  // namespace

Double PairDifferenceSd(Double sd1, Double sd2, Double rho) {
  return std::sqrt(sd1 * sd1 + sd2 * sd2 - 2 * rho * sd1 * sd2);
}

Double PitmanMorganCorrelation(Double k, Double rho) {
  const Double k2 = k * k;
  return (k2 - 1) / std::sqrt((1 + k2) * (1 + k2) - 4 * rho * rho * k2);
}

Double FisherIntervalWidth(Double rho, Double n, Double alpha) {
  const Double h = NormalQuantile(Single(1 - alpha / 2)) * FisherZStandardError(n);
  const Double z = std::atanh(rho);
  return std::tanh(z + h) - std::tanh(z - h);
}

const Family BivariateFamily{.route = RoutedFamily, .describe = Describe, .reset = ResetChoices};
