/*
 * Plans tests and estimates for one binomial proportion or the difference of two, with a
 * finite-population variant sampled without replacement when ProportionKind.finite is set.
 * ProportionParameters lays out the entries and stores the group choices, ReadProportionValues
 * reads the entries back into a ProportionValues record, and check, search interval, residual and
 * simulation all work from that record. Test power comes from a normal approximation (plain,
 * continuity corrected or arc sine) or from the kind's exact callbacks; estimation uses the Wald
 * standard error. The simulation shares one SimulationPlan filled by ProportionSimSetup. Binomial
 * and BinomialFamily at the end bind the shared routines to sampling with replacement.
 */
#include "procedures/discrete/BINOMIAL.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/discrete/ExactTailPower.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/CountPValue.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/PROBDIST2.h"
#include "stats/RANDDIST.h"

// Turns a bound on a second value into a bound on its entry in form c: the difference form
// subtracts the first value, the ratio form divides by it, any other form keeps the value.
// Example: N2 = 600 and n1 = 200 in ratio form give 3.
Double ChooseSecond(Integer c, Double value, Double first) {
  return c == 1 ? value - first : c == 2 ? value / first : value;
}

namespace {

using namespace cat;

// Catalogue indices of the entries this file names itself; they index G.ParLowLimit and
// G.ParHighLimit and fill the parameter list.
constexpr Integer H0Proportion = 35, H1Proportion = 83, H1ProportionDifference = 40,
                  H1ProportionRatio = 41, OneSampleLeftLimit = 47, OneSampleRightLimit = 48,
                  H0ProportionDifference = 51, DifferenceLeftLimit = 71, DifferenceRightLimit = 72,
                  Proportion = 102, Proportion1 = 103, Proportion2 = 104,
                  Proportion2Difference = 105, Proportion2Ratio = 106, PopulationSize = 31,
                  PopulationSize1 = 196, PopulationSize2 = 197, PopulationSize2Difference = 198,
                  PopulationSize2Ratio = 199;

// The choices of the groups, read when the list is built.
Integer H1Choice = 0;        // group 11 (one sample) or 12 (two samples)
// Read only for two samples of a finite kind; otherwise it keeps its last value, which
// ResetProportionChoices sets back to 2.
Integer PopulationForm = 2;  // group 25

// Procedure 0 is the test; other values are estimation, with 2 the interval.
bool Test() { return G.Procedure == 0; }
bool Equivalence() { return Test() && G.NoOfTails == 3; }
bool Pairs() { return G.NoOfSamples == 2; }

// The first proportion of the design: the one-sample H1 proportion or the estimated proportion;
// for two samples proportion 1, whose entry for proportion 2 follows it.
Integer Proportion1Position() {
  // Positions count from 0 after level and power (or level and width): estimation puts the
  // proportion at 2, a test puts it after H0 at 3, or after the two limits at 4.
  if (!Test()) return 2;
  return Equivalence() ? 4 : 3;
}

// Clamping p to [0, 1] keeps sqrt and asin defined; on this scale the variance is about 1 / n.
// Example: p = 0.5 gives 2 asin(0.7071) = pi / 2.
Double Phi(Double p) { return 2 * std::asin(std::sqrt(MaxDbl(0, MinDbl(1, p)))); }

// Binomial variance of a proportion from n units, scaled by the finite-population factor f.
Double Variance(Double p, Double n, Double f) { return p * (1 - p) * f / n; }

// (N - n)/(N - 1): the share of the variance a sample without replacement keeps.
Double FinitePopulationFactor(Double n, Double N) { return N > 1 ? (N - n) / (N - 1) : 0; }

// The arc sine is no method of the two-sample equivalence test (its box is disabled there).
CountMethod Method() { return MethodInForce(!(Pairs() && Equivalence())); }

Double Correction(CountMethod m, const ProportionValues& v) {
  if (m != CountMethod::Continuity) return 0;
  // One sample: 1 / (2 n). Two samples: the mean of 1 / n1 and 1 / n2, so n1 = 50 and n2 = 100
  // give 0.015.
  return Pairs() ? (1 / v.n1 + 1 / v.n2) / 2 : 1 / (2 * v.n1);
}

Double OneSamplePower(const ProportionKind& kind, const TestSettings& s, const ProportionValues& v,
                      CountMethod m) {
  // The exact route needs the kind's callback and hands it the sample size as a whole count from
  // ExactCount.
  if (m == CountMethod::Exact && kind.exactPower != nullptr)
    return kind.exactPower(v, ExactCount(v.n1));
  const Double n = v.n1, f = v.f1;
  if (m == CountMethod::ArcSine) {
    // On the arc-sine scale the standard error is 1 / sqrt(n) under both hypotheses, with no
    // correction and no finite-population factor.
    const Double se = 1 / std::sqrt(n);
    if (s.tails == 3)
      return ZPowerEquiv(s, Phi(v.p1) - Phi(v.lower), Phi(v.upper) - Phi(v.p1), 0, se, se, se);
    return ZPowerSE(s, Phi(v.p1) - Phi(v.p0), 0, se, se);
  }
  // The plain and continuity routes take the H0 standard error at p0, or at each limit for
  // equivalence, and the H1 standard error at p1.
  const Double c = Correction(m, v), s1 = std::sqrt(Variance(v.p1, n, f));
  if (s.tails == 3)
    return ZPowerEquiv(s, v.p1 - v.lower, v.upper - v.p1, c, std::sqrt(Variance(v.lower, n, f)),
                       std::sqrt(Variance(v.upper, n, f)), s1);
  return ZPowerSE(s, v.p1 - v.p0, c, std::sqrt(Variance(v.p0, n, f)), s1);
}

Double TwoSamplePower(const TestSettings& s, const ProportionValues& v, CountMethod m) {
  // Arc sine serves tails 1 and 2 only; the H0 difference shifts proportion 1 before the
  // transform, so p1 = 0.3 and p0 = 0.1 compare Phi(p2) with Phi(0.4).
  if (m == CountMethod::ArcSine && s.tails != 3) {
    const Double se = std::sqrt(1 / v.n1 + 1 / v.n2);
    return ZPowerSE(s, Phi(v.p2) - Phi(v.p1 + v.p0), 0, se, se);
  }
  const Double c = Correction(m, v), d = v.p2 - v.p1;
  // One unpooled standard error at the H1 proportions serves under H0 and H1 alike.
  const Double se = std::sqrt(Variance(v.p1, v.n1, v.f1) + Variance(v.p2, v.n2, v.f2));
  if (s.tails == 3) return ZPowerEquiv(s, d - v.lower, v.upper - d, c, se, se, se);
  return ZPowerSE(s, d - v.p0, c, se, se);
}

// The Wald interval's standard error (both samples where there are two).
Double WaldStandardError(const ProportionValues& v) {
  Double variance = Variance(v.p1, v.n1, v.f1);
  if (Pairs()) variance += Variance(v.p2, v.n2, v.f2);
  return std::sqrt(variance);
}

Double EstimationResidual(const ProportionValues& v) {
  // The Wald width carries the continuity correction only when that method is in force.
  return WaldEstimationResidual(WaldStandardError(v), Correction(Method(), v));
}

// ---- Search intervals

// A calculated estimation proportion is kept at or below 1/2 (p and 1 - p give the same width).
void KeepEstimateBelowHalf(Double& hi) {
  const Integer p1 = Proportion1Position();
  if (G.CalcPar == p1) hi = MinDbl(hi, 0.5);
  if (!Pairs() || G.CalcPar != p1 + 1) return;
  const Double first = PositionValue(p1);
  switch (H1Choice) {
    case 0: hi = MinDbl(hi, 0.5); break;
    case 1: hi = MinDbl(hi, 0.5 - first); break;
    case 2:
      if (first > 0) hi = MinDbl(hi, 0.5 / first);
      break;
  }
}

// The midpoint of the equivalence limits, on the arc-sine scale where that is the method.
Double EquivalenceMidpoint(const ProportionValues& v, CountMethod m) {
  // The arc-sine midpoint averages asin(sqrt p) of the limits and maps it back: limits 0.1 and 0.5
  // give (0.6435 + 1.5708) / 4 = 0.5536 and sin squared 0.276, below the plain 0.3.
  if (m != CountMethod::ArcSine) return (v.lower + v.upper) / 2;
  const Double s = std::sin((Phi(v.lower) + Phi(v.upper)) / 4);
  return s * s;
}

void OneSampleTestInterval(const ProportionKind& kind, const ProportionValues& v, Double& lo,
                           Double& hi) {
  const CountMethod m = Method();
  if (Equivalence()) {
    if (G.CalcPar == 4) LimitByH0(lo, hi, EquivalenceMidpoint(v, m));
    OrderLimits(2, lo, hi);
  } else {
    LimitEffectPair(lo, hi, 2, G.ParLowLimit[H0Proportion], G.ParHighLimit[H0Proportion], H1Choice);
  }
  // Without the exact method the bracket is complete here.
  if (m != CountMethod::Exact) return;
  // The level, H0 and the limits move the critical counts: the power only jumps in them.
  const Integer size = ProportionSizePosition();
  // Calculated level (0), H0 or left limit (2), right limit (3) or population size: setting lo =
  // hi leaves no interval, because the exact power only jumps as these change.
  if (G.CalcPar == 0 || G.CalcPar == 2 || (Equivalence() && G.CalcPar == 3) ||
      (kind.finite && G.CalcPar == size + 1)) {
    lo = hi;
    return;
  }
  // A calculated size is bracketed from the exact power series against the required power at
  // position 1.
  if (G.CalcPar == size && kind.exactSeries != nullptr)
    LimitExactSize(size, PositionValue(1), lo, hi, kind.exactSeries(v));
}

void TwoSampleTestInterval(Double& lo, Double& hi) {
  // l8 and h8 are the range of proportion 1, passed as the proportion limits.
  const Double l8 = G.ParLowLimit[H1Proportion1], h8 = G.ParHighLimit[H1Proportion1];
  if (!Equivalence()) {
    LimitEffectPair2(lo, hi, PositionValue(2), 2, l8, h8, H1Choice);
    return;
  }
  // In equivalence a calculated proportion 1 (4) or proportion-2 entry (5) is bracketed with the
  // limits' midpoint in place of the H0 difference.
  if (G.CalcPar == 4 || G.CalcPar == 5)
    LimitEffectPair2(lo, hi, (PositionValue(2) + PositionValue(3)) / 2, 3, l8, h8, H1Choice);
  OrderLimits(2, lo, hi);
}

}  // namespace

// Estimation: 3 for one sample, 4 for two; test: one sample 4, or 5 with equivalence; two samples
// 5, or 6 with equivalence, each just after the entries ProportionParameters lays out before the
// size.
Integer ProportionSizePosition() {
  if (!Test()) return Pairs() ? 4 : 3;
  if (Pairs()) return Equivalence() ? 6 : 5;
  return Equivalence() ? 5 : 4;
}

// The population entry follows the last size entry.
Integer ProportionPopulationPosition() { return ProportionSizePosition() + (Pairs() ? 2 : 1); }

Integer PopulationChoice() { return PopulationForm; }

void ResetProportionChoices() {
  H1Choice = 0;
  PopulationForm = 2;
}

void ProportionParameters(const ProportionKind& kind) {
  G.ProcText = Pairs() ? "Proportion2 - Proportion1" : "Proportion";
  // Groups are read in order: H1 form, then for two samples the size form, then for a finite kind
  // the population form.
  H1Choice = ChoiceOfGroup(0);
  if (Pairs()) {
    G.EffectForm = ChoiceOfGroup(1);
    if (kind.finite) PopulationForm = ChoiceOfGroup(2);
  }
  const Integer h1Entry =
      Pairs() ? ChooseInt(H1Choice, H1Proportion2, H1Proportion2Difference, H1Proportion2Ratio)
              : ChooseInt(H1Choice, H1Proportion, H1ProportionDifference, H1ProportionRatio);
  // Each test branch lays out H0 (or the two limits) before the H1 entries, matching
  // Proportion1Position.
  if (Test()) {
    SetParameterList({SignificanceLevel, Power});
    if (!Pairs() && Equivalence())
      ExtendParameterList({OneSampleLeftLimit, OneSampleRightLimit, H1Proportion});
    else if (!Pairs())
      ExtendParameterList({H0Proportion, h1Entry});
    else if (Equivalence())
      ExtendParameterList({DifferenceLeftLimit, DifferenceRightLimit, H1Proportion1, h1Entry});
    else
      ExtendParameterList({H0ProportionDifference, H1Proportion1, h1Entry});
  } else {
    // Procedure 2 plans an interval width at a confidence level; the other estimation procedure
    // plans an absolute error, one-sided with one tail.
    const bool interval = G.Procedure == 2;
    SetParameterList(
        {interval ? ConfidenceLevel : ErrorLevel,
         interval ? IntervalWidth : (G.NoOfTails == 1 ? UpperAbsoluteError : AbsoluteError)});
    if (Pairs())
      ExtendParameterList(
          {Proportion1, ChooseInt(H1Choice, Proportion2, Proportion2Difference, Proportion2Ratio)});
    else
      AppendParameter(Proportion);
  }
  if (!Pairs()) {
    AppendParameter(kind.oneSampleSize);
    if (kind.finite) AppendParameter(PopulationSize);
    return;
  }
  ExtendParameterList({kind.sampleSize1, ChooseInt(G.EffectForm, kind.sampleSize2,
                                                   SampleSize2Difference, SampleSize2Ratio)});
  if (kind.finite)
    ExtendParameterList(
        {PopulationSize1, ChooseInt(PopulationForm, PopulationSize2, PopulationSize2Difference,
                                    PopulationSize2Ratio)});
}

// Fields the design lacks keep their ProportionValues defaults, such as the limits outside
// equivalence or p2 and n2 for one sample.
ProportionValues ReadProportionValues(const ProportionKind& kind) {
  ProportionValues v;
  const Integer p1 = Proportion1Position(), n = ProportionSizePosition();
  if (Test() && !Pairs() && !Equivalence()) {
    v.p0 = PositionValue(2);
    v.p1 = SecondPositionValue(3, v.p0, H1Choice);
  } else {
    if (Equivalence()) {
      v.lower = PositionValue(2);
      v.upper = PositionValue(3);
    } else if (Test()) {
      v.p0 = PositionValue(2);
    }
    v.p1 = PositionValue(p1);
    // Proportion 2, size 2 and population 2 are read relative to their first values in their
    // chosen forms.
    if (Pairs()) v.p2 = SecondPositionValue(p1 + 1, v.p1, H1Choice);
  }
  v.n1 = PositionValue(n);
  if (Pairs()) v.n2 = SecondPositionValue(n + 1, v.n1, G.EffectForm);
  if (kind.finite) {
    const Integer N = ProportionPopulationPosition();
    v.N1 = PositionValue(N);
    // Each factor is taken from its own sample and population after both are read.
    v.f1 = FinitePopulationFactor(v.n1, v.N1);
    if (Pairs()) {
      v.N2 = SecondPositionValue(N + 1, v.N1, PopulationForm);
      v.f2 = FinitePopulationFactor(v.n2, v.N2);
    }
  }
  return v;
}

bool ProportionCheck(const ProportionKind& kind) {
  const Integer p1 = Proportion1Position(), n = ProportionSizePosition();
  // The first failing check returns false and skips the rest.
  if (Test() && !Pairs() && !Equivalence()) {
    if (!CheckSecondValue(2, 3, G.ParLowLimit[H0Proportion], G.ParHighLimit[H0Proportion],
                          H1Choice))
      return false;
  } else if (Pairs()) {
    const Integer reference = Test() ? H1Proportion1 : Proportion1;
    if (!CheckSecondValue(p1, p1 + 1, G.ParLowLimit[reference], G.ParHighLimit[reference],
                          H1Choice))
      return false;
    // With arc sine and an H0 difference, p1 + p0 enters Phi, so the difference at 2 must stay
    // within the range of proportion 1 shifted down by p1.
    if (Test() && !Equivalence() && Method() == CountMethod::ArcSine) {
      const Double first = PositionValue(p1);
      if (!CheckDerived(2, G.ParLowLimit[H1Proportion1] - first,
                        G.ParHighLimit[H1Proportion1] - first, {p1}))
        return false;
    }
    if (!CheckSecondValue(n, n + 1, G.ParLowLimit[kind.sampleSize1],
                          G.ParHighLimit[kind.sampleSize1], G.EffectForm))
      return false;
  }
  if (Equivalence() && !CheckOrder(3)) return false;
  // Sampling without replacement also needs each sample no larger than its population.
  return !kind.finite ||
         CheckSamplesWithinPopulations(n, ProportionPopulationPosition(), Pairs(), PopulationForm);
}

// Two samples need the second population entry in range, n1 at most N1, and the size-2 entry at
// most N2 in its own form: ratio sizes with N2 = 600 and n1 = 200 cap the entry at 3.
bool CheckSamplesWithinPopulations(Integer n, Integer N, bool pairs, Integer populationForm) {
  if (!pairs) return CheckNotAbove(n, N);
  if (!CheckSecondValue(N, Integer(N + 1), G.ParLowLimit[G.ParIndex[N]],
                        G.ParHighLimit[G.ParIndex[N]], populationForm) ||
      !CheckNotAbove(n, N))
    return false;
  const Double N2 = SecondPositionValue(Integer(N + 1), PositionValue(N), populationForm);
  return CheckDerived(Integer(n + 1), PositionLow(Integer(n + 1)),
                      ChooseSecond(G.EffectForm, N2, PositionValue(n)), {n, N, Integer(N + 1)});
}

// Bounds a calculated size or population so that no sample outgrows its population, carried
// through the forms of the second entries.
void LimitSamplesByPopulations(Integer n, Integer N, bool pairs, Integer populationForm, Double& lo,
                               Double& hi) {
  const Double n1 = PositionValue(n), N1 = PositionValue(N);
  if (!pairs) {
    if (G.CalcPar == n) hi = MinDbl(hi, N1);
    if (G.CalcPar == N) lo = MaxDbl(lo, n1);
    return;
  }
  const Integer u = Integer(n + 1), w = Integer(N + 1);
  const Double n2Entry = PositionValue(u), N2Entry = PositionValue(w);
  const Double n2 = SecondPositionValue(u, n1, G.EffectForm);
  const Double N2 = SecondPositionValue(w, N1, populationForm);
  const Double L = G.ParLowLimit[G.ParIndex[N]], U = G.ParHighLimit[G.ParIndex[N]];
  if (G.CalcPar == n) {
    hi = MinDbl(hi, N1);
    // Raising n1 also raises n2 in difference or ratio form: n1 + entry <= N2 gives n1 <= N2 -
    // entry, and n1 * entry <= N2 gives n1 <= N2 / entry.
    if (G.EffectForm == 1) hi = MinDbl(hi, N2 - n2Entry);
    if (G.EffectForm == 2 && n2Entry > 0) hi = MinDbl(hi, N2 / n2Entry);
  } else if (G.CalcPar == u) {
    hi = MinDbl(hi, ChooseSecond(G.EffectForm, N2, n1));
  } else if (G.CalcPar == N) {
    lo = MaxDbl(lo, n1);
    // Likewise a calculated N1 carries N2, so N1 must reach n2 - entry or n2 / entry; then the
    // derived N2 is kept within the population range.
    if (populationForm == 1) lo = MaxDbl(lo, n2 - N2Entry);
    if (populationForm == 2 && N2Entry > 0) lo = MaxDbl(lo, n2 / N2Entry);
    LimitSecondValue(lo, hi, N, L, U, populationForm);
  } else if (G.CalcPar == w) {
    LimitSecondValue(lo, hi, N, L, U, populationForm);
    // Example: ratio populations with n2 = 150 and N1 = 300 need an entry of at least 0.5.
    lo = MaxDbl(lo, ChooseSecond(populationForm, n2, N1));
  }
}

void ProportionSearchInterval(const ProportionKind& kind, Double& lo, Double& hi) {
  const ProportionValues v = ReadProportionValues(kind);
  const Integer n = ProportionSizePosition();
  // Population limits come first; the test or estimation limits and then the paired-size limits
  // narrow the same bracket.
  if (kind.finite)
    LimitSamplesByPopulations(n, ProportionPopulationPosition(), Pairs(), PopulationForm, lo, hi);
  if (Test()) {
    if (Pairs())
      TwoSampleTestInterval(lo, hi);
    else
      OneSampleTestInterval(kind, v, lo, hi);
  } else {
    if (Pairs())
      LimitSecondValue(lo, hi, 2, G.ParLowLimit[Proportion1], G.ParHighLimit[Proportion1],
                       H1Choice);
    KeepEstimateBelowHalf(hi);
  }
  if (!Pairs()) return;
  // A calculated size 1 or size-2 entry is bounded through the other size's entry.
  if (G.CalcPar == n)
    LimitSize1(n + 1, lo, hi);
  else if (G.CalcPar == n + 1)
    LimitSize2(n, lo, hi);
}

Double ProportionResidual(const ProportionKind& kind) {
  const ProportionValues v = ReadProportionValues(kind);
  if (!Test()) return EstimationResidual(v);
  const TestSettings s = ReadTestSettings();
  // A tails setting outside 1 to 3 gives a residual of 0.
  if (s.tails < 1 || s.tails > 3) return 0;
  const CountMethod m = Method();
  const Double power = Pairs() ? TwoSamplePower(s, v, m) : OneSamplePower(kind, s, v, m);
  return power - s.power;
}

// ---- Simulation

namespace {

// Filled by ProportionSimSetup and read by the generator and p-value routines, so setup must come
// first.
struct SimulationPlan {
  ProportionValues v;  // the design's H0 values and limits
  CountMethod method = CountMethod::Plain;
  bool finite = false;
  int population[2] = {0, 0};    // without replacement: the population sizes
  // Index 0 is H0, 1 is H1; the second index is the sample.
  Double proportion[2][2] = {};  // [hypothesis][sample]
};
SimulationPlan Plan;

// Marked units of a population of N at proportion p.
int Marked(int N, Double p) { return ExactCount(N * p); }

// Count successes among d draws: with replacement from proportion p, or without replacement
// from a population of N with Int(N p + 0.5) marked, of which `drawn` units (`marked` of them
// marked) are already taken.
Long DrawSuccesses(Integer d, Double p, int N, Single& drawn, Single marked) {
  // N of zero or less means sampling with replacement.
  if (N <= 0) return BinomialRandom(d, p);
  const int M = Marked(N, p);
  // drawn and marked carry what earlier batches took, so successive calls continue one draw
  // without replacement.
  Long taken = Long(drawn), x = Long(marked), successes = 0;
  for (Integer i = 0; i < d && taken < N; ++i, ++taken) {
    // The next unit is marked with probability (M - x) / (N - taken): N = 10, M = 3, 2 units taken
    // with 1 marked give 2 / 8. The loop stops once the population is used up, so fewer than d
    // units may be counted.
    if (UniformRandom() * Double(N - taken) < Double(M - x)) {
      ++x;
      ++successes;
    }
  }
  drawn = Single(taken);
  return successes;
}

Double OneSampleExactP(Long x, Long n, Double reference, bool upperTail) {
  if (Plan.finite) {
    const int N = Plan.population[0], M = Marked(N, reference);
    // Without replacement the exact tail is hypergeometric with the marked count of the reference
    // proportion; otherwise binomial.
    return upperTail ? HyperUpper(int(x), N, M, int(n)) : HyperLower(int(x), N, M, int(n));
  }
  return upperTail ? BinomialUpper(int(x), int(n), reference)
                   : BinomialLower(int(x), int(n), reference);
}

Double OneSamplePValue(Long x, Long n) {
  const Double observed = Double(x) / n;
  const ProportionValues& v = Plan.v;
  // ExactTailsPValue receives p0 and both limits and asks for each tail through the lambda.
  if (Plan.method == CountMethod::Exact)
    return ExactTailsPValue(
        [&](Double reference, bool upper) { return OneSampleExactP(x, n, reference, upper); }, v.p0,
        v.lower, v.upper);
  if (Plan.method == CountMethod::ArcSine) {
    const Double se = 1 / std::sqrt(Double(n));
    return CountZPValue(
        {Phi(observed), Phi(v.p0), Phi(v.lower), Phi(v.upper), 0, [se](Double) { return se; }});
  }
  // The standard error is evaluated at the reference (p0 or a limit), as in the power, with the
  // factor from the sample and population size.
  const Double f = Plan.finite ? FinitePopulationFactor(Double(n), Plan.population[0]) : 1;
  const Double c = Plan.method == CountMethod::Continuity ? 1.0 / (2 * n) : 0;
  return CountZPValue({observed, v.p0, v.lower, v.upper, c, [&](Double reference) {
                         return std::sqrt(Variance(reference, Double(n), f));
                       }});
}

Double TwoSamplePValue(Long x1, Long n1, Long x2, Long n2) {
  const Double q1 = Double(x1) / n1, q2 = Double(x2) / n2;
  const ProportionValues& v = Plan.v;
  // An estimated standard error of 0 from a sample with replacement says nothing.
  const bool keep = !Plan.finite;
  // Arc sine with tails 1 or 2: observed q1 is shifted by the H0 difference and clamped to [0, 1]
  // before the transform.
  if (Plan.method == CountMethod::ArcSine && G.NoOfTails != 3) {
    const Double shifted = MaxDbl(0, MinDbl(1, q1 + v.p0));
    return TailsZPValue(Phi(q2) - Phi(shifted), std::sqrt(1.0 / n1 + 1.0 / n2), false);
  }
  const Double f1 = Plan.finite ? FinitePopulationFactor(Double(n1), Plan.population[0]) : 1;
  const Double f2 = Plan.finite ? FinitePopulationFactor(Double(n2), Plan.population[1]) : 1;
  // Unlike the one-sample case, the standard error uses the observed proportions, so it is 0 when
  // each is 0 or 1.
  const Double se = std::sqrt(Variance(q1, Double(n1), f1) + Variance(q2, Double(n2), f2));
  const Double c = Plan.method == CountMethod::Continuity ? (1.0 / n1 + 1.0 / n2) / 2 : 0;
  return CountZPValue({q2 - q1, v.p0, v.lower, v.upper, c, [se](Double) { return se; }, keep});
}

}  // namespace

void ProportionSimSetup(const ProportionKind& kind, SimDesign& design) {
  if (!Test()) return RefuseCountSimulation();
  // The plan is rebuilt whole so no value of an earlier design survives.
  Plan = SimulationPlan{};
  Plan.v = ReadProportionValues(kind);
  Plan.method = Method();
  Plan.finite = kind.finite;
  const ProportionValues& v = Plan.v;
  if (kind.finite) {
    Plan.population[0] = ExactCount(v.N1);
    Plan.population[1] = ExactCount(v.N2);
  }
  const bool equivalence = Equivalence();
  if (Pairs()) {
    Plan.proportion[0][0] = v.p1;
    // Under H0 sample 2 sits at the boundary difference: p1 = 0.3 and p0 = 0.1 draw it at 0.4, or
    // at p1 plus the left limit for equivalence.
    Plan.proportion[0][1] = v.p1 + (equivalence ? v.lower : v.p0);
    Plan.proportion[1][0] = v.p1;
    Plan.proportion[1][1] = v.p2;
  } else {
    Plan.proportion[0][0] = equivalence ? v.lower : v.p0;
    Plan.proportion[1][0] = v.p1;
  }
  design.h0 = 0;
  design.h1 = 1;
}

void ProportionSimGenerate(Integer d1, Integer d2, Single hypothesis, const SimDesign&,
                           SimWork& work) {
  // sum1 and sum2 count successes; sumsq1 and sumsq2 carry the units drawn, which DrawSuccesses
  // needs without replacement.
  const Double* p = Plan.proportion[hypothesis > 0.5f ? 1 : 0];
  work.sum1 += Single(DrawSuccesses(d1, p[0], Plan.population[0], work.sumsq1, work.sum1));
  if (Pairs())
    work.sum2 += Single(DrawSuccesses(d2, p[1], Plan.population[1], work.sumsq2, work.sum2));
}

Single ProportionSimPValue(Integer n1, Integer n2, const SimDesign&, const SimWork& work) {
  // An empty sample gives p = 1.
  if (n1 <= 0 || (Pairs() && n2 <= 0)) return 1;
  const Double p = Pairs() ? TwoSamplePValue(Long(work.sum1), n1, Long(work.sum2), n2)
                           : OneSamplePValue(Long(work.sum1), n1);
  return Single(p);
}

// ---- The binomial family

namespace {

ExactTest<BinomialModel> BinomialExactTest(const ProportionValues& v) {
  const TestSettings s = ReadTestSettings();
  ExactTest<BinomialModel> t;
  t.tails = s.tails;
  t.leftTail = s.leftTail;
  t.alpha = s.alpha;
  t.h0 = {v.p0};
  t.lower = {v.lower};
  t.upper = {v.upper};
  // Both H1 models use p1.
  t.h1 = {BinomialModel{v.p1}, BinomialModel{v.p1}};
  return t;
}

// m is the whole number of trials.
Double BinomialExactPower(const ProportionValues& v, int m) {
  return ExactPower(BinomialExactTest(v), m);
}

PowerOfSize BinomialExactSeries(const ProportionValues& v) {
  return ExactPowerSeries<BinomialModel>(BinomialExactTest(v));
}

// Sampling with replacement: no population entries are laid out.
const ProportionKind Binomial{.finite = false,
                              .oneSampleSize = SampleSize,
                              .sampleSize1 = SampleSize1,
                              .sampleSize2 = SampleSize2,
                              .exactPower = BinomialExactPower,
                              .exactSeries = BinomialExactSeries};

void BinomialParameters() { ProportionParameters(Binomial); }
bool BinomialCheck() { return ProportionCheck(Binomial); }
void BinomialSearchInterval(Double& lo, Double& hi) { ProportionSearchInterval(Binomial, lo, hi); }
Double BinomialResidual() { return ProportionResidual(Binomial); }
void BinomialSimSetup(SimDesign& design) { ProportionSimSetup(Binomial, design); }

}  // namespace

// Routes the generic hooks to the shared proportion routines with the Binomial kind.
const Family BinomialFamily{.parameters = BinomialParameters,
                            .check = BinomialCheck,
                            .searchInterval = BinomialSearchInterval,
                            .residual = BinomialResidual,
                            .simSetup = BinomialSimSetup,
                            .simGenerate = ProportionSimGenerate,
                            .simPValue = ProportionSimPValue,
                            .reset = ResetProportionChoices};
