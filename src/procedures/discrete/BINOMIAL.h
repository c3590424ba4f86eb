#pragma once
// Proportions of the binomial distribution (sampling with replacement or from an infinite
// population) and, with the finite-population correction (N - n)/(N - 1) on every variance
// (Cochran 1977), of the hypergeometric distribution, which shares these designs.
//
// Tests of one proportion: the score z test (H0 variance for the critical value, H1 variance for
// the power), with Yates' correction 1/(2n), Cohen's (1988) arc-sine transformation
// phi(p) = 2 asin(sqrt p), or the exact test. Two proportions: the Wald z test of Chow, Shao &
// Wang (2008, section 4.2) of p2 - p1 against an H0 difference, with the correction
// (1/n1 + 1/n2)/2 or the arc sine. Estimation: the Wald interval and error bound.
#include "procedures/kit/ExactMode.h"
#include "state/Types.h"

struct Family;
struct SimDesign;
struct SimWork;

extern const Family BinomialFamily;

// The values of a proportion design, read by position.
struct ProportionValues {
  Double p0 = 0;                // one-sample H0 proportion; two samples: the H0 difference
  Double lower = 0, upper = 0;  // equivalence limits (two samples: of the difference)
  Double p1 = 0, p2 = 0;        // one sample: H1 proportion (estimation: the proportion) in p1
  Double n1 = 0, n2 = 0;
  Double f1 = 1, f2 = 1;  // finite-population corrections (N - n)/(N - 1)
  Double N1 = 0, N2 = 0;  // population sizes (hypergeometric)
};

// What distinguishes the hypergeometric designs from the binomial ones.
struct ProportionKind {
  bool finite = false;        // population sizes after the sample sizes, variances corrected
  Integer oneSampleSize = 0;  // catalogue index of the one-sample size
  Integer sampleSize1 = 0, sampleSize2 = 0;  // the two-sample sizes (size 2 as a value)
  // Exact one-sample test: the power at the integer size m, and the power series for the
  // first-crossing search.
  Double (*exactPower)(const ProportionValues& v, int m) = nullptr;
  PowerOfSize (*exactSeries)(const ProportionValues& v) = nullptr;
};

// The roles of a proportion design of the given kind.
void ProportionParameters(const ProportionKind& kind);
bool ProportionCheck(const ProportionKind& kind);
void ProportionSearchInterval(const ProportionKind& kind, Double& lo, Double& hi);
Double ProportionResidual(const ProportionKind& kind);
ProportionValues ReadProportionValues(const ProportionKind& kind);
void ResetProportionChoices();

// Positions of the current design: the sample size (n or n1), and the population size.
Integer ProportionSizePosition();
Integer ProportionPopulationPosition();
// How the sample-size-2 and population-2 entries are given (EffectForm, group 25).
Integer PopulationChoice();

// ---- Finite populations: sample size (1) at n and, for two samples, its size-2 entry at n + 1;
// population size (1) at N and its entry (given by populationForm) at N + 1.
// Every sample size is at most its population size; the population pair is in range.
bool CheckSamplesWithinPopulations(Integer n, Integer N, bool pairs, Integer populationForm);
// Keeps a calculated sample size at most, and a calculated population size at least, its
// partner.
void LimitSamplesByPopulations(Integer n, Integer N, bool pairs, Integer populationForm, Double& lo,
                               Double& hi);
// The entry that gives the second member `value` when the first member is `first` (c: 0 value,
// 1 difference, 2 ratio).
Double ChooseSecond(Integer c, Double value, Double first);

// ---- Simulation of the tests: successes of samples 1 and 2 in SimWork's sum1 and sum2 (and,
// drawing without replacement, the units drawn so far in sumsq1 and sumsq2). The set-up gives
// H0 the effect 0 and H1 the effect 1; for an interval or estimate it says that there is no
// simulation and stops the run (AbortFlag).
void ProportionSimSetup(const ProportionKind& kind, SimDesign& design);
void ProportionSimGenerate(Integer d1, Integer d2, Single hypothesis, const SimDesign& design,
                           SimWork& work);
Single ProportionSimPValue(Integer n1, Integer n2, const SimDesign& design, const SimWork& work);
