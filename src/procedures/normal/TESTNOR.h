#pragma once
// Normal-theory procedures: tests of means with known standard deviation, and the parts of the
// mean designs shared with the Student t procedures (parameter lists, value checks, search
// intervals, reading the design's values).
#include <functional>

#include "state/Types.h"

struct Family;
struct TestSettings;

// The Normal distribution's "mean (std.dev. known)" test (z test, or its rank version).
extern const Family ZTestFamily;

// How the H1 effect is given (0 value, 1 difference, 2 ratio), and, for two samples with known
// standard deviations, how standard deviation 2 is given. Set with the parameter list.
extern Integer EffectChoice;
extern Integer SdChoice;
// Both back to 0.
void ResetMeanChoices();

// Check boxes and interchangeable groups of the mean designs.
void NormalOptions();

// ---- The known-sigma family (also the base of the t family's list, check and interval).
void NormalParameters();
bool NormalCheck();
void NormalSearchInterval(Double& lo, Double& hi);
Double NormalResidual();

// Power of the z test for effect d (or distances a1 = H1 - L, a2 = R - H1 from the equivalence
// limits) and standard error se, minus the required power.
// The first form reads the settings.
Double NormalPowerResidual(const Single& d, const Single& se, const Single& a1, const Single& a2);
Double NormalPowerResidual(const TestSettings& s, Single d, Single se, Single a1, Single a2);

// ---- The values of a mean design, by the positions of its parameter list.

// Where a mean design keeps its values. Limits of an equivalence design are at 2 and 3, H0 of
// the other designs at 2.
struct MeanPositions {
  Integer effect = 0;     // H1 entry, H1 difference, or Mean 1 when meanPair
  bool meanPair = false;  // two samples with Mean 1 at effect and the Mean-2 entry after it
  Integer sd = 0;         // the standard deviation, or the pair sd, sd + 1 (known sigma)
  Integer size1 = 0;      // sample size (1)
  Integer size2 = -1;     // the sample-size-2 entry; -1 for one sample
  Integer last = 0;       // LastPar of the base list
};
MeanPositions MeanDesignPositions();

// The design's values with their entries resolved (single precision working values).
struct MeanValues {
  Single h0 = 0;                // H0 mean or difference; the left limit for equivalence
  Single h1 = 0;                // H1 mean or difference of means
  Single lower = 0, upper = 0;  // equivalence limits (0 otherwise)
  Single sd1 = 0, sd2 = 0;      // sd2 equals sd1 unless two known standard deviations
  Single n1 = 0, n2 = 0;        // n2 is 0 for one sample
  bool two = false;             // two samples
};
MeanValues ReadMeanValues();

// Standard error of the mean (difference), and the asymptotically equivalent standard error of
// the Wilcoxon signed-rank (one sample) or rank-sum (two samples) test.
Single MeanStandardError(const MeanValues& v);
Single RankStandardError(const MeanValues& v);

// Power of the z test of the design's values with standard error se, minus the required power.
Double NormalPowerResidual(const TestSettings& s, const MeanValues& v, Single se);

// ---- Simulation of a z test with interim analyses.
void NormalSimSetup(Single& h0, Single& h1, Single& lower, Single& upper, Single& sd1, Single& sd2);
// Adds d1 and d2 new observations to the running sums (one deviate per sample: the sum of k
// normal observations is itself normal).
void NormalSimGenerate(Integer d1, Integer d2, Single effect, Single sd1, Single sd2, Single& sum1,
                       Single& sum2);
void NormalSimPValue(Integer n1, Integer n2, Single sum1, Single sum2, Single h0, Single lower,
                     Single upper, Single sd1, Single sd2, Single& p);
Single NormalTestPValue(Single x, Single h0, Single se, Single lower, Single upper);

// p-value of an observed mean (difference) x by the tails of s, with cdf the distribution
// function of the standardised statistic.
Single TailPValue(const TestSettings& s, Single x, Single h0, Single se, Single lower, Single upper,
                  const std::function<Single(Single)>& cdf);
// G.XValues(1 To count) filled with standard normal deviates.
void DrawNormalDeviates(Integer count);
