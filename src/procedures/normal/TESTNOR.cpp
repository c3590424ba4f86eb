/*
 * Lays out, checks, limits and evaluates the Normal mean tests built on the z statistic, and
 * simulates them, all packaged as ZTestFamily. NormalParameters reads the group choices into
 * EffectChoice, SdChoice and G.EffectForm and then fills G.ParIndex from MeanDesignPositions.
 * ReadMeanValues, the check and the search limits recompute the same positions from those globals,
 * so they rely on NormalParameters having run for the current design. The simulation runs in three
 * steps: setup reads the design values, generation adds observations to running sums, and the
 * p-value step tests the sums.
 */
#include "procedures/normal/TESTNOR.h"

#include <cmath>

#include "design/INITSMP.h"
#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/RANDDIST.h"

// EffectChoice picks, through ChooseInt, which of three H1 entries a design uses. SdChoice picks
// the entry of standard deviation 2 in the same way. SdChoice is 0 unless there are two known
// standard deviations, and ResetMeanChoices zeroes both.
Integer EffectChoice = 0;
Integer SdChoice = 0;

namespace {

// Enters only the rank standard errors.
constexpr Double Pi = 3.141592654;
constexpr Double Unbounded = 99999;  // value limits of the H0/H1 entries

using namespace cat;

// A design of the Normal distribution's entry 0: the standard deviation is known.
bool KnownSigma() { return !IsTrue(G.TestSelected) && G.ParListIndex == 0; }
bool PairedTTest() { return IsTrue(G.TestSelected) && G.TestIndex == TestPairedT; }
// Two samples whose standard deviations are given separately.
bool TwoKnownSds() { return TwoSamples() && KnownSigma(); }

// The H0 entry and the H1 entry of a one-sample design (1 or 2 tails).
Integer OneSampleH0Entry() { return PairedTTest() ? H0MeanOfDiff : H0Mean; }
// The paired test uses the mean-of-differences entries. Both lists follow EffectChoice.
Integer OneSampleH1Entry() {
  return PairedTTest()
             ? ChooseInt(EffectChoice, H1MeanOfDiff, H1MeanOfDiffDifference, H1MeanOfDiffRatio)
             : ChooseInt(EffectChoice, H1Mean, H1MeanDifference, H1MeanRatio);
}

// Position 2 holds H0, or the left limit with the right limit at 3 in an equivalence design. With
// two samples and a mean pair, H1 is split into a first mean at p.effect and a second-mean entry
// after it. Otherwise H1 takes the single position p.effect.
void SetEffectEntries(const MeanPositions& p) {
  if (TwoOneSided()) {
    G.ParIndex[2] = LeftLimit;
    G.ParIndex[3] = RightLimit;
  } else {
    G.ParIndex[2] = TwoSamples() ? H0Difference : OneSampleH0Entry();
  }
  if (!TwoSamples()) {
    G.ParIndex[p.effect] = TwoOneSided() ? H1Mean : OneSampleH1Entry();
  } else {
    if (p.meanPair) G.ParIndex[p.effect] = H1Mean1;
    G.ParIndex[p.effect + (p.meanPair ? 1 : 0)] =
        ChooseInt(EffectChoice, H1Mean2, H1Difference, H1Mean2Ratio);
  }
}

// Two known standard deviations take two positions, and the second one follows SdChoice. Sample
// size 2 follows G.EffectForm.
void SetSdAndSizeEntries(const MeanPositions& p) {
  if (TwoKnownSds()) {
    G.ParIndex[p.sd] = Sd1;
    G.ParIndex[p.sd + 1] = ChooseInt(SdChoice, Sd2, Sd2Difference, Sd2Ratio);
  } else {
    const bool differences = PairedTTest() && !TwoOneSided();
    G.ParIndex[p.sd] = differences ? SdOfDifference : StandardDeviation;
  }
  if (TwoSamples()) {
    G.ParIndex[p.size1] = SampleSize1;
    G.ParIndex[p.size2] =
        ChooseInt(G.EffectForm, SampleSize2, SampleSize2Difference, SampleSize2Ratio);
  } else {
    G.ParIndex[p.size1] = SampleSize;
  }
}

// The pair's second member must give a value inside the first member's catalogue range.
bool CheckPair(Integer first, Integer choice) {
  // The second member's catalogue limits are not used. The first member's limits bound the value
  // the pair yields.
  const Integer index = G.ParIndex[first];
  return CheckSecondValue(first, Integer(first + 1), G.ParLowLimit[index], G.ParHighLimit[index],
                          choice);
}

void LimitPair(Double& lo, Double& hi, Integer first, Integer choice) {
  const Integer index = G.ParIndex[first];
  LimitSecondValue(lo, hi, first, G.ParLowLimit[index], G.ParHighLimit[index], choice);
}

// Rules for the H0 and H1 entries of designs with one or two tails.
void LimitTestEffect(Double& lo, Double& hi, const MeanPositions& p) {
  // Solving H0 while H1 is given as a difference leaves nothing to search, so the interval
  // collapses to lo = hi. Two-sample mean pairs are limited relative to H0 at position 2. With a
  // difference, H0 and H1 bound each other.
  if (!TwoSamples()) {
    // H0 cannot be solved when H1 is given as a difference from it.
    if (G.CalcPar == 2 && EffectChoice == 1)
      lo = hi;
    else
      LimitEffectPair(lo, hi, 2, -Unbounded, Unbounded, EffectChoice);
  } else if (p.meanPair) {
    LimitEffectPair2(lo, hi, PositionValue(2), 2, -Unbounded, Unbounded, EffectChoice);
  } else if (G.CalcPar == 2) {
    LimitByH1(lo, hi, PositionValue(3));
  } else if (G.CalcPar == 3) {
    LimitByH0(lo, hi, PositionValue(2));
  }
}

// Rules for the H1 entries of equivalence designs: H1 lies on the tail's side of the midpoint
// of the limits.
void LimitEquivalenceEffect(Double& lo, Double& hi, const MeanPositions& p) {
  // For example, limits -1 and 3 give a middle of 1.
  const Double middle = (PositionValue(2) + PositionValue(3)) / 2;
  if (p.meanPair) {
    if (G.CalcPar == p.effect || G.CalcPar == p.effect + 1) {
      const Integer index = G.ParIndex[p.effect];
      LimitEffectPair2(lo, hi, middle, Integer(p.effect - 1), G.ParLowLimit[index],
                       G.ParHighLimit[index], EffectChoice);
    }
  } else if (G.CalcPar == p.effect) {
    LimitByH0(lo, hi, middle);
  }
}

}  // namespace

void NormalOptions() {
  // The box is offered only to known-sigma designs without equivalence. NormalParameters reads its
  // tick as NonParametric.
  if (!TwoOneSided() && KnownSigma()) OfferBoxes({6});
  if (TwoSamples()) {
    if (KnownSigma())
      OfferGroups({1, 29, 2});
    else
      OfferGroups({1, 2});
  } else if (!TwoOneSided()) {
    OfferGroups({Integer(PairedTTest() ? 21 : 0)});
  }
}

// For two samples with known standard deviations, no equivalence and EffectChoice 0: effect is 3,
// sd is 5, size1 is 7, size2 is 8 and last is 8. For one sample without equivalence: effect is 3,
// sd is 4, size1 is 5, size2 is -1 and last is 5.
MeanPositions MeanDesignPositions() {
  MeanPositions p;
  p.effect = TwoOneSided() ? 4 : 3;
  p.meanPair = TwoSamples() && EffectChoice != 1;
  p.sd = Integer(p.effect + (p.meanPair ? 2 : 1));
  p.size1 = Integer(p.sd + (TwoKnownSds() ? 2 : 1));
  p.size2 = TwoSamples() ? Integer(p.size1 + 1) : Integer(-1);
  p.last = TwoSamples() ? p.size2 : p.size1;
  return p;
}

void NormalParameters() {
  // The choices must be read before MeanDesignPositions and the entry setters, because both depend
  // on them.
  EffectChoice = ChoiceOfGroup(0);
  SdChoice = TwoKnownSds() ? ChoiceOfGroup(1) : Integer(0);
  if (TwoSamples()) G.EffectForm = ChoiceOfGroup(TwoKnownSds() ? 2 : 1);
  G.NonParametric = ToFlag(KnownSigma() && BoxTicked(0));

  const MeanPositions p = MeanDesignPositions();
  G.ParIndex[0] = SignificanceLevel;
  G.ParIndex[1] = Power;
  SetEffectEntries(p);
  SetSdAndSizeEntries(p);
  G.LastPar = p.last;
}

MeanValues ReadMeanValues() {
  const MeanPositions p = MeanDesignPositions();
  MeanValues v;
  v.two = TwoSamples();
  if (TwoOneSided()) {
    v.lower = PositionValueSingle(2);
    v.upper = PositionValueSingle(3);
    v.h0 = v.lower;
  } else {
    v.h0 = PositionValueSingle(2);
  }
  // With a mean pair, h1 is the difference between the second mean and the first. In a one-sample
  // design it is derived from H0 by EffectChoice.
  if (p.meanPair) {
    const Single m1 = PositionValueSingle(p.effect);
    v.h1 = SecondValue(Integer(p.effect + 1), m1, EffectChoice) - m1;
  } else if (!TwoSamples() && !TwoOneSided()) {
    v.h1 = SecondValue(p.effect, v.h0, EffectChoice);
  } else {
    v.h1 = PositionValueSingle(p.effect);
  }
  v.sd1 = PositionValueSingle(p.sd);
  v.sd2 = TwoKnownSds() ? SecondValue(Integer(p.sd + 1), v.sd1, SdChoice) : v.sd1;
  v.n1 = PositionValueSingle(p.size1);
  if (TwoSamples()) v.n2 = SecondValue(p.size2, v.n1, G.EffectForm);
  return v;
}

// For example, sd1 = 2 and n1 = 16 give 0.5. Two samples with both standard deviations 2 and sizes
// 8 and 8 give sqrt(0.5 + 0.5) = 1.
Single MeanStandardError(const MeanValues& v) {
  const Double sd1 = v.sd1, sd2 = v.sd2, n1 = v.n1, n2 = v.n2;
  if (!v.two) return static_cast<Single>(sd1 / std::sqrt(n1));
  return static_cast<Single>(std::sqrt(sd2 * sd2 / n2 + sd1 * sd1 / n1));
}

// Used instead of MeanStandardError only when the rank option is set and the design is not an
// equivalence design.
Single RankStandardError(const MeanValues& v) {
  const Double sd1 = v.sd1, sd2 = v.sd2, n1 = v.n1, n2 = v.n2;
  if (!v.two) {
    const Double n = n1;
    return static_cast<Single>(sd1 * std::sqrt(n * (n + 1) * (2 * n + 1) * Pi / 24) /
                               (n * (n - 1) / 2 + n / std::sqrt(2.0)));
  }
  return static_cast<Single>(std::sqrt((sd1 * sd1 + sd2 * sd2) * Pi * (n1 + n2 + 1) / 6 / n1 / n2));
}

// The standard-deviation pair is checked first, then the sample-size pair. An equivalence design
// also needs its left limit, at position 2, not above its right limit.
bool NormalCheck() {
  if (TwoSamples()) {
    const MeanPositions p = MeanDesignPositions();
    if (TwoKnownSds() && !CheckPair(p.sd, SdChoice)) return false;
    if (!CheckPair(p.size1, G.EffectForm)) return false;
  }
  return !TwoOneSided() || CheckOrder(3);
}

void NormalSearchInterval(Double& lo, Double& hi) {
  const MeanPositions p = MeanDesignPositions();
  if (TwoOneSided())
    LimitEquivalenceEffect(lo, hi, p);
  else
    LimitTestEffect(lo, hi, p);
  if (TwoSamples()) {
    if (TwoKnownSds()) LimitPair(lo, hi, p.sd, SdChoice);
    if (G.CalcPar == p.size1)
      LimitSize1(p.size2, lo, hi);
    else if (G.CalcPar == p.size2)
      LimitSize2(p.size1, lo, hi);
  }
  // Runs after the other limits so the limit order holds on the final interval.
  if (TwoOneSided()) OrderLimits(2, lo, hi);
}

// Reads the test settings again on every call.
Double NormalPowerResidual(const Single& d, const Single& se, const Single& a1, const Single& a2) {
  return NormalPowerResidual(ReadTestSettings(), d, se, a1, a2);
}

Double NormalPowerResidual(const TestSettings& s, Single d, Single se, Single a1, Single a2) {
  // One and two tails share the same lambda. Only equivalence uses the distances a1 and a2.
  const auto oneOrTwoTails = [&](auto...) { return ZPowerSE(s, d, 0, se, se); };
  const auto equivalence = [&] { return ZPowerEquiv(s, a1, a2, 0, se, se, se); };
  return PowerResidualByTails(s, oneOrTwoTails, oneOrTwoTails, equivalence);
}

Double NormalResidual() {
  const TestSettings settings = ReadTestSettings();
  const MeanValues v = ReadMeanValues();
  const bool ranks = IsTrue(G.NonParametric) && !TwoOneSided();
  const Single se = ranks ? RankStandardError(v) : MeanStandardError(v);
  return NormalPowerResidual(settings, v, se);
}

Double NormalPowerResidual(const TestSettings& s, const MeanValues& v, Single se) {
  // For example, limits -1 and 1 with h1 = 0.2 give a1 = 1.2 and a2 = 0.8. In equivalence designs
  // h0 is the lower limit, so d equals a1.
  return NormalPowerResidual(s, v.h1 - v.h0, se, v.h1 - v.lower, v.upper - v.h1);
}

// ---- Simulation

void NormalSimSetup(Single& h0, Single& h1, Single& lower, Single& upper, Single& sd1,
                    Single& sd2) {
  const MeanValues v = ReadMeanValues();
  h0 = v.h0;
  h1 = v.h1;
  lower = v.lower;
  upper = v.upper;
  // The t family passes one variable for both: sd2 equals sd1 there.
  sd1 = v.sd1;
  sd2 = v.sd2;
  CapEffect(h0, h1, lower, upper, sd1);
}

void DrawNormalDeviates(Integer count) {
  // The extra slot is kept because SumOfObservations reads index 1 and index 0 is not read here.
  G.XValues.resize(static_cast<std::size_t>(count) + 1);
  NormalRandom();
}

namespace {

// The sum of k new observations of a normal sample, drawn with one deviate.
Single SumOfObservations(Integer k, Single sd) {
  DrawNormalDeviates(1);
  // A single deviate scaled by sd·sqrt(k) stands in for the sum of k zero-mean observations. For
  // example, k = 4 and sd = 2 scale the deviate by 4. The caller adds any effect.
  return static_cast<Single>(G.XValues[1] * sd * std::sqrt(Double(k)));
}

}  // namespace

// d1 and d2 are the new observations of this step, which are added to the running sums. In a
// one-sample design sum2 is reset to 0 on each call.
void NormalSimGenerate(Integer d1, Integer d2, Single effect, Single sd1, Single sd2, Single& sum1,
                       Single& sum2) {
  if (!TwoSamples()) {
    if (d1 > 0) sum1 = sum1 + SumOfObservations(d1, sd1) + d1 * effect;
    sum2 = 0;
    return;
  }
  // The effect is carried by sample 2.
  if (d1 > 0) sum1 = sum1 + SumOfObservations(d1, sd1);
  if (d2 > 0) sum2 = sum2 + SumOfObservations(d2, sd2) + d2 * effect;
}

void NormalSimPValue(Integer n1, Integer n2, Single sum1, Single sum2, Single h0, Single lower,
                     Single upper, Single sd1, Single sd2, Single& p) {
  // A sample without observations gets p = 1, so it never rejects.
  if (n1 == 0 || (TwoSamples() && n2 == 0)) {
    p = 1;
    return;
  }
  Single x, se;
  if (TwoSamples()) {
    x = sum2 / n2 - sum1 / n1;
    se = static_cast<Single>(std::sqrt(Double(sd1) * sd1 / n1 + Double(sd2) * sd2 / n2));
  } else {
    x = sum1 / n1;
    se = static_cast<Single>(sd1 / std::sqrt(Double(n1)));
  }
  p = NormalTestPValue(x, h0, se, lower, upper);
}

Single TailPValue(const TestSettings& s, Single x, Single h0, Single se, Single lower, Single upper,
                  const std::function<Single(Single)>& cdf) {
  // With 3 tails the larger of the two one-sided p-values is taken. For example, x = 0.5, limits
  // -1 and 1 and se = 0.5 give max(1 - cdf(3), cdf(-1)) = cdf(-1). An unknown tail count gives 0.
  switch (s.tails) {
    case 1: {
      const Single below = cdf((x - h0) / se);
      return s.leftTail ? below : 1 - below;
    }
    case 2: return 2 * (1 - cdf(std::fabs(x - h0) / se));
    case 3: return MaxSng(1 - cdf((x - lower) / se), cdf((x - upper) / se));
    default: return 0;
  }
}

Single NormalTestPValue(Single x, Single h0, Single se, Single lower, Single upper) {
  // A zero or negative standard error returns 0 before any division.
  if (se <= 0) return 0;
  return TailPValue(ReadTestSettings(), x, h0, se, lower, upper, NormalCdf);
}

// ---- The family record

namespace {

void SetUpSimulation(SimDesign& design) {
  NormalSimSetup(design.h0, design.h1, design.lower, design.upper, design.sd1, design.sd2);
}

void GenerateObservations(Integer d1, Integer d2, Single effect, const SimDesign& design,
                          SimWork& work) {
  NormalSimGenerate(d1, d2, effect, design.sd1, design.sd2, work.sum1, work.sum2);
}

Single SimulatedPValue(Integer n1, Integer n2, const SimDesign& design, const SimWork& work) {
  Single p = 0;
  NormalSimPValue(n1, n2, work.sum1, work.sum2, design.h0, design.lower, design.upper, design.sd1,
                  design.sd2, p);
  return p;
}

// The rank version of the test has no simulation.
bool SimulatesOptions() { return !IsTrue(G.NonParametric); }

}  // namespace

void ResetMeanChoices() {
  EffectChoice = 0;
  SdChoice = 0;
}

// The routing record used for entry 0 of the Normal tests. It supplies no confidence-interval
// slot.
const Family ZTestFamily{.parameters = NormalParameters,
                         .check = NormalCheck,
                         .searchInterval = NormalSearchInterval,
                         .residual = NormalResidual,
                         .simSetup = SetUpSimulation,
                         .simGenerate = GenerateObservations,
                         .simPValue = SimulatedPValue,
                         .simApplies = SimulatesOptions,
                         .reset = ResetMeanChoices};
