/*
 * Works out power, sample size and precision for the mean of a finite population sampled without
 * replacement, and sends proportion designs to the hypergeometric family. MeanParameters lays out
 * the parameter list from the procedure, the tails, the number of samples and the entry-form
 * choices. The position functions rebuild that same layout, so every value read lands on the right
 * entry. StandardError combines the SD with the factor (1 - n/N)/n of each sample and feeds the
 * normal power or Wald estimation residual. EffectEntry and PopulationForm are set by
 * MeanParameters and read by every later call, so parameters must run first.
 */
#include "procedures/discrete/FINITEPOP.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/discrete/BINOMIAL.h"
#include "procedures/discrete/HYPERGEOM.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTNOR.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"

namespace {

using namespace cat;

// Catalogue indices of the size and population entries: one sample uses SampleSizeN and
// PopulationSize, two samples the rest, with the second member of each pair picked by its form
// choice.
constexpr Integer SampleSizeN = 14, SampleSizeOne = 39, SampleSizeTwo = 42, PopulationSize = 31,
                  PopulationSize1 = 196, PopulationSize2 = 197, PopulationSize2Difference = 198,
                  PopulationSize2Ratio = 199;
// Bound given to the effect limiters on both sides, since a mean has no natural range.
constexpr Double Unbounded = 99999;

// For a one-sample equivalence test EffectEntry stays 0, so H1 is entered as the mean itself.
Integer EffectEntry = 0;     // group 0 (one sample) or 1 (two samples)
Integer PopulationForm = 2;  // group 25

bool Test() { return G.Procedure == 0; }
bool Equivalence() { return Test() && G.NoOfTails == 3; }
bool Pairs() { return G.NoOfSamples == 2; }
// Two samples with Mean 1 and the Mean-2 entry (not the difference alone).
bool MeanPair() { return Test() && Pairs() && EffectEntry != 1; }

// Position of the H1 entry (one sample), of the H1 difference or of Mean 1 (two samples).
Integer EffectPosition() { return Equivalence() ? 4 : 3; }
// One two-sided sample gives level 0, power 1, H0 2, H1 3, SD 4, n 5 and N 6. Mean 1 with a Mean-2
// entry moves SD to 5, and estimation has only level and width before SD at 2.
Integer SdPosition() {
  if (!Test()) return 2;
  return Integer(EffectPosition() + (MeanPair() ? 2 : 1));
}
Integer SizePosition() { return Integer(SdPosition() + 1); }
// Two samples put n1 and the size-2 entry before the populations.
Integer PopulationPosition() { return Integer(SizePosition() + (Pairs() ? 2 : 1)); }

void MeanParameters() {
  G.ProcText = Pairs() ? "Mean2 - Mean1" : "Mean";
  if (Test()) {
    EffectEntry = Pairs() || !Equivalence() ? ChoiceOfGroup(0) : 0;
    if (Pairs()) G.EffectForm = ChoiceOfGroup(1);
    if (Pairs()) PopulationForm = ChoiceOfGroup(2);
    SetParameterList({SignificanceLevel, Power});
    if (Equivalence())
      ExtendParameterList({LeftLimit, RightLimit});
    else
      AppendParameter(Pairs() ? H0Difference : H0Mean);
    if (!Pairs())
      AppendParameter(
          Equivalence() ? H1Mean : ChooseInt(EffectEntry, H1Mean, H1MeanDifference, H1MeanRatio));
    else if (EffectEntry == 1)
      AppendParameter(H1Difference);
    else
      ExtendParameterList({H1Mean1, ChooseInt(EffectEntry, H1Mean2, H1Difference, H1Mean2Ratio)});
  } else {
    if (Pairs()) {
      G.EffectForm = ChoiceOfGroup(0);
      PopulationForm = ChoiceOfGroup(1);
    }
    const bool interval = G.Procedure == 2;
    SetParameterList(
        {interval ? ConfidenceLevel : ErrorLevel,
         interval ? IntervalWidth : (G.NoOfTails == 1 ? UpperAbsoluteError : AbsoluteError)});
  }
  AppendParameter(StandardDeviation);
  if (!Pairs()) {
    ExtendParameterList({SampleSizeN, PopulationSize});
    return;
  }
  ExtendParameterList(
      {SampleSizeOne,
       ChooseInt(G.EffectForm, SampleSizeTwo, SampleSize2Difference, SampleSize2Ratio),
       PopulationSize1,
       ChooseInt(PopulationForm, PopulationSize2, PopulationSize2Difference,
                 PopulationSize2Ratio)});
}

// S sqrt((1 - n/N)/n), summed over the samples in variance.
Double StandardError() {
  const Integer n = SizePosition(), N = PopulationPosition();
  const Double n1 = PositionValue(n), N1 = PositionValue(N);
  // Example: S = 10, n = 20 and N = 100 give (1 - 0.2)/20 = 0.04 and a standard error of 10 * 0.2
  // = 2. With n = N the term is 0, and a negative sum is cut to 0 before the root.
  Double variance = (1 - n1 / N1) / n1;
  if (Pairs()) {
    // Each second member is read through its form choice, relative to the first member.
    const Double n2 = SecondPositionValue(Integer(n + 1), n1, G.EffectForm);
    const Double N2 = SecondPositionValue(Integer(N + 1), N1, PopulationForm);
    variance += (1 - n2 / N2) / n2;
  }
  return PositionValue(SdPosition()) * std::sqrt(MaxDbl(0, variance));
}

// The H1 mean (difference) from the entries.
Double H1Effect(Double h0) {
  const Integer e = EffectPosition();
  // h0 lets a one-sample H1 entry be given relative to H0 (the mean itself, a difference or a
  // ratio). In equivalence the entry is read as the mean.
  if (!Pairs()) return Equivalence() ? PositionValue(e) : SecondPositionValue(e, h0, EffectEntry);
  if (!MeanPair()) return PositionValue(e);
  const Double m1 = PositionValue(e);
  return SecondPositionValue(Integer(e + 1), m1, EffectEntry) - m1;
}

Double MeanResidual() {
  const Double se = StandardError();
  if (G.Procedure != 0) return WaldEstimationResidual(se, 0);
  // Effects are measured from position 2 (H0 or the left limit). upper is the right limit only in
  // equivalence and 0 otherwise.
  const Double lower = PositionValue(2), upper = Equivalence() ? PositionValue(3) : 0;
  const Double h1 = H1Effect(lower);
  return NormalPowerResidual(ReadTestSettings(), Single(h1 - lower), Single(se), Single(h1 - lower),
                             Single(upper - h1));
}

bool MeanCheck() {
  const Integer n = SizePosition();
  // The size-2 entry is checked against the limits of the size-1 entry, so both sizes share one
  // range.
  if (Pairs() && !CheckSecondValue(n, Integer(n + 1), G.ParLowLimit[SampleSizeOne],
                                   G.ParHighLimit[SampleSizeOne], G.EffectForm))
    return false;
  if (Equivalence() && !CheckOrder(3)) return false;
  return CheckSamplesWithinPopulations(n, PopulationPosition(), Pairs(), PopulationForm);
}

void LimitTestEffect(Double& lo, Double& hi) {
  const Integer e = EffectPosition();
  if (Equivalence()) {
    // When the H1 entry is the one calculated, the midpoint of the equivalence limits takes the
    // place of H0 in limiting it.
    const Double middle = (PositionValue(2) + PositionValue(3)) / 2;
    if (MeanPair() && (G.CalcPar == e || G.CalcPar == e + 1))
      LimitEffectPair2(lo, hi, middle, Integer(e - 1), -Unbounded, Unbounded, EffectEntry);
    else if (!MeanPair() && G.CalcPar == e)
      LimitByH0(lo, hi, middle);
    OrderLimits(2, lo, hi);
    return;
  }
  if (!Pairs()) {
    // H0 cannot be solved when H1 is given as a difference from it.
    if (G.CalcPar == 2 && EffectEntry == 1)
      lo = hi;
    else
      LimitEffectPair(lo, hi, 2, -Unbounded, Unbounded, EffectEntry);
  } else if (MeanPair()) {
    LimitEffectPair2(lo, hi, PositionValue(2), 2, -Unbounded, Unbounded, EffectEntry);
  } else if (G.CalcPar == 2) {
    LimitByH1(lo, hi, PositionValue(3));
  } else if (G.CalcPar == 3) {
    LimitByH0(lo, hi, PositionValue(2));
  }
}

void MeanSearchInterval(Double& lo, Double& hi) {
  const Integer n = SizePosition();
  // Population limits apply to every procedure. Effect limits apply only to tests, and then the
  // two sample sizes limit each other.
  LimitSamplesByPopulations(n, PopulationPosition(), Pairs(), PopulationForm, lo, hi);
  if (Test()) LimitTestEffect(lo, hi);
  if (!Pairs()) return;
  // Whichever sample size is calculated, the other one bounds its range.
  if (G.CalcPar == n)
    LimitSize1(Integer(n + 1), lo, hi);
  else if (G.CalcPar == n + 1)
    LimitSize2(n, lo, hi);
}

// Restores the initial values of both choices, so the next design starts from them.
void ResetMeanChoices() {
  EffectEntry = 0;
  PopulationForm = 2;
}

const Family PopulationMeanFamily{.parameters = MeanParameters,
                                  .check = MeanCheck,
                                  .searchInterval = MeanSearchInterval,
                                  .residual = MeanResidual,
                                  .reset = ResetMeanChoices};

// Parameter list 1 (the population proportion) goes to the hypergeometric family, and every other
// list goes to the means.
const Family* RoutedFamily() {
  return G.ParListIndex == 1 ? &HypergeometricFamily : &PopulationMeanFamily;
}

// Both are reset because the route is read from G.ParListIndex on each call.
void ResetRoutedFamilies() {
  PopulationMeanFamily.reset();
  HypergeometricFamily.reset();
}

}  // namespace

const Family FinitePopulationFamily{.route = RoutedFamily, .reset = ResetRoutedFamilies};
