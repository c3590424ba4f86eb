/*
 * Builds the Student t family on the mean designs. TParameters can extend NormalParameters' list
 * by a degrees-of-freedom or number-of-groups entry, and TResidual turns the values, standard
 * error and degrees of freedom into noncentral t power minus the required power. Check and search
 * interval reuse the normal ones. In simulation, TSimGenerate accumulates sums and sums of squares
 * across interim looks, and TSimPValue turns them into a one-sample or pooled two-sample t
 * p-value. DfOption and GroupsOption are set by TParameters and read by TResidual; reset clears
 * them together with the mean choices.
 */
#include "procedures/normal/TESTSTUD.h"

#include <cmath>

#include "design/INITSMP.h"
#include "design/SELLIST.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/normal/TESTNOR.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

// Each is 1 only when its box is ticked outside a simulation. The value is then read from
// OptionPosition.
Integer DfOption = 0;
Integer GroupsOption = 0;

namespace {

// The position a ticked option appends after the mean design's list.
Integer OptionPosition() { return Integer(MeanDesignPositions().last + 1); }

// The degrees of freedom of the design, with the value of a ticked option read from its
// position.
Single ReadDegreesOfFreedom(const MeanValues& v) {
  // Both options share a single position, so at most one value is read. It is 0 and unused when
  // neither option is ticked.
  const Single option =
      DfOption == 1 || GroupsOption == 1 ? static_cast<Single>(G.ParValues[OptionPosition()]) : 0;
  return TDegreesOfFreedom(v, DfOption, GroupsOption, option);
}

}  // namespace

// Two samples of 10 and 12 give df 20. The groups option overrides a ticked df option because it
// is applied last. With 4 groups, a two-sample design of 10 and 12 gives 9 + 3 * 11 = 42; a
// one-sample design of 10 with 3 groups gives 27.
Single TDegreesOfFreedom(const MeanValues& v, Integer dfOption, Integer groupsOption,
                         Single option) {
  const bool two = v.two;
  Single df = two ? v.n1 + v.n2 - 2 : v.n1 - 1;
  if (dfOption == 1) df = option;
  // Error degrees of freedom of a one-way analysis of variance: groups of size n, or one group
  // of size n1 and the others of size n2.
  if (groupsOption == 1) df = two ? (v.n1 - 1) + (option - 1) * (v.n2 - 1) : (v.n1 - 1) * option;
  return df;
}

void TOptions() {
  const bool test = IsTrue(G.TestSelected);
  const bool unpaired = test && G.TestIndex == TestUnpairedT;
  const bool paired = test && G.TestIndex == TestPairedT;
  // The degrees-of-freedom options do not apply to simulated tests.
  if (unpaired) {
    G.NoOfSamples = 2;
    // Only the unpaired test offers box 5. The sample count is fixed before NormalOptions runs,
    // and the other sample count is disabled after it.
    if (!MonteCarloSession()) OfferBoxes({0, 5});
  } else if (paired) {
    G.NoOfSamples = 1;
    if (!MonteCarloSession()) OfferBoxes({0});
  }
  NormalOptions();
  if (unpaired) DisableOneSample();
  if (paired) DisableTwoSamples();
}

void TParameters() {
  NormalParameters();
  const bool simulation = MonteCarloSession();
  DfOption = simulation ? Integer(0) : Integer(BoxTicked(0));
  GroupsOption = simulation ? Integer(0) : Integer(BoxTicked(1));
  if (DfOption == 0 && GroupsOption == 0) return;
  // LastPar moves to the new entry, so the list grows by exactly one. With neither box ticked, the
  // base list stands as it is.
  const Integer k = OptionPosition();
  G.ParIndex[k] = GroupsOption == 1 ? cat::NoOfGroups : cat::DegreesOfFreedom;
  G.LastPar = k;
}

bool TCheck() { return NormalCheck(); }

void TSearchInterval(Double& lo, Double& hi) { NormalSearchInterval(lo, hi); }

Double TResidual() {
  const TestSettings settings = ReadTestSettings();
  const MeanValues v = ReadMeanValues();
  return TPowerResidual(settings, v, MeanStandardError(v), ReadDegreesOfFreedom(v));
}

// Here d = h1 - h0, a1 = h1 - lower and a2 = upper - h1. For non-equivalence designs the limits
// are 0, so a1 and a2 go unused.
Double TPowerResidual(const TestSettings& s, const MeanValues& v, Single se, Single df) {
  return TPowerResidual(s, v.h1 - v.h0, se, v.h1 - v.lower, v.upper - v.h1, df);
}

Double TPowerResidual(const Single& d, const Single& se, const Single& a1, const Single& a2,
                      const Single& df) {
  return TPowerResidual(ReadTestSettings(), d, se, a1, a2, df);
}

Double TPowerResidual(const TestSettings& s, Single d, Single se, Single a1, Single a2, Single df) {
  const Double alpha = s.alpha;
  // The noncentrality is the effect over the standard error: d 1 and se 0.5 give delta 2.
  const Single delta = d / se;
  const auto oneSided = [&](bool leftTail) {
    const Single t = StudentTQuantile(static_cast<Single>(1 - alpha), df);
    return leftTail ? Double(NoncentralTCdf(-t, df, delta))
                    : 1 - Double(NoncentralTCdf(t, df, delta));
  };
  const auto twoSided = [&] {
    const Single t = StudentTQuantile(static_cast<Single>(1 - alpha / 2), df);
    return 1 - Double(NoncentralTCdf(t, df, delta)) + NoncentralTCdf(-t, df, delta);
  };
  // Both one-sided tests reject: the difference of the two marginal probabilities.
  const auto equivalence = [&] {
    const Single t = StudentTQuantile(static_cast<Single>(1 - alpha), df);
    // Each one-sided test uses the 1 - alpha quantile, with noncentralities taken from the two
    // distances to the limits.
    return Double(NoncentralTCdf(-t, df, -a2 / se)) - NoncentralTCdf(t, df, a1 / se);
  };
  return PowerResidualByTails(s, oneSided, twoSided, equivalence);
}

// ---- Simulation

void TSimSetup(Single& h0, Single& h1, Single& lower, Single& upper, Single& sd) {
  NormalSimSetup(h0, h1, lower, upper, sd, sd);
}

namespace {

// count observations of a normal sample, each drawn, into the running sums.
void AddObservations(Integer count, Single sd, Single effect, Single& sum, Single& sumsq) {
  // A count of zero or less leaves the sums unchanged.
  if (count <= 0) return;
  DrawNormalDeviates(count);
  for (Integer i = 1; i <= count; ++i) {
    const Single x = G.XValues[i] * sd + effect;
    sum = sum + x;
    sumsq = sumsq + x * x;
  }
}

// Sum of squared deviations from the mean.
Single SquaredDeviations(Single sum, Single sumsq, Integer n) { return sumsq - sum * sum / n; }

}  // namespace

void TSimGenerate(Integer d1, Integer d2, Single effect, Single sd1, Single sd2, Single& sum1,
                  Single& sum2, Single& sumsq1, Single& sumsq2) {
  if (!TwoSamples()) {
    AddObservations(d1, sd1, effect, sum1, sumsq1);
    // For one sample, sample 2's sums are cleared on each call.
    sum2 = 0;
    sumsq2 = 0;
    return;
  }
  // The effect is carried by sample 2.
  AddObservations(d1, sd1, 0, sum1, sumsq1);
  AddObservations(d2, sd2, effect, sum2, sumsq2);
}

void TSimPValue(Integer n1, Integer n2, Single sum1, Single sum2, Single sumsq1, Single sumsq2,
                Single h0, Single lower, Single upper, Single& p) {
  // Until every sample has observations, p is 1, so the test cannot reject.
  if (n1 == 0 || (TwoSamples() && n2 == 0)) {
    p = 1;
    return;
  }
  Single df, x, se;
  if (TwoSamples()) {
    // The variance is pooled over both samples. For n1 = n2 = 5 with squared deviations 8 and 8:
    // df 8, s = sqrt(2), se = sqrt(2) * sqrt(0.4) ≈ 0.894.
    df = Single(n1 + n2 - 2);
    const Double s = std::sqrt(
        (Double(SquaredDeviations(sum2, sumsq2, n2)) + SquaredDeviations(sum1, sumsq1, n1)) / df);
    x = sum2 / n2 - sum1 / n1;
    se = static_cast<Single>(s * std::sqrt(1.0 / n2 + 1.0 / n1));
  } else {
    df = Single(n1 - 1);
    const Double s = std::sqrt(Double(SquaredDeviations(sum1, sumsq1, n1)) / df);
    x = sum1 / n1;
    se = static_cast<Single>(s / std::sqrt(Double(n1)));
  }
  p = TTestPValue(x, h0, se, lower, upper, df);
}

// The settings are read again on each call, and the tails decide how TailPValue combines the t cdf
// values.
Single TTestPValue(Single x, Single h0, Single se, Single lower, Single upper, Single df) {
  return TailPValue(ReadTestSettings(), x, h0, se, lower, upper,
                    [df](Single t) { return StudentTCdf(t, df); });
}

// ---- The family record

namespace {

void SetUpSimulation(SimDesign& design) {
  // TSimSetup writes the same sd into both of its slots, so only design.sd1 is set here.
  TSimSetup(design.h0, design.h1, design.lower, design.upper, design.sd1);
}

// Both samples are drawn with the standard deviation of sample 1.
void GenerateObservations(Integer d1, Integer d2, Single effect, const SimDesign& design,
                          SimWork& work) {
  TSimGenerate(d1, d2, effect, design.sd1, design.sd1, work.sum1, work.sum2, work.sumsq1,
               work.sumsq2);
}

Single SimulatedPValue(Integer n1, Integer n2, const SimDesign& design, const SimWork& work) {
  Single p = 0;
  TSimPValue(n1, n2, work.sum1, work.sum2, work.sumsq1, work.sumsq2, design.h0, design.lower,
             design.upper, p);
  return p;
}

// The t family builds on the mean designs' choices.
void ResetChoices() {
  DfOption = 0;
  GroupsOption = 0;
  ResetMeanChoices();
}

}  // namespace

// Unlike the standard-deviation family, this record also supplies the three simulation hooks.
const Family StudentTFamily{.parameters = TParameters,
                            .check = TCheck,
                            .searchInterval = TSearchInterval,
                            .residual = TResidual,
                            .simSetup = SetUpSimulation,
                            .simGenerate = GenerateObservations,
                            .simPValue = SimulatedPValue,
                            .reset = ResetChoices};
