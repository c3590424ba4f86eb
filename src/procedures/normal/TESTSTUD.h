#pragma once
// Student t procedures: the unpaired and paired t tests and the Normal "mean (std.dev.
// unknown)" test, whose standard deviation is estimated from the data.
#include "state/Types.h"

struct Family;
struct TestSettings;
struct MeanValues;

// The unpaired and paired t tests, and the Normal distribution's "mean (std.dev. unknown)" test.
extern const Family StudentTFamily;

// 1 when "&Degrees Of Freedom" / "&No Of Groups In ANOVA" is ticked (and offered); set with the
// parameter list.
extern Integer DfOption;
extern Integer GroupsOption;

// Samples and options of the t tests, then the groups of the mean designs.
void TOptions();

// The mean designs' list, with one position appended for a ticked option.
void TParameters();
bool TCheck();
void TSearchInterval(Double& lo, Double& hi);
Double TResidual();

// Degrees of freedom of a mean design: n - 1 or n1 + n2 - 2, replaced by the typed value
// `option` when dfOption is 1, or the error degrees of freedom of a one-way analysis of variance
// with `option` groups when groupsOption is 1.
Single TDegreesOfFreedom(const MeanValues& v, Integer dfOption, Integer groupsOption,
                         Single option);

// Power of the t test with df degrees of freedom for effect d (or a1 = H1 - L, a2 = R - H1)
// and standard error se, minus the required power; the first form reads the settings.
Double TPowerResidual(const Single& d, const Single& se, const Single& a1, const Single& a2,
                      const Single& df);
Double TPowerResidual(const TestSettings& s, Single d, Single se, Single a1, Single a2, Single df);

// Power of the t test of the design's values with standard error se and df degrees of freedom,
// minus the required power.
Double TPowerResidual(const TestSettings& s, const MeanValues& v, Single se, Single df);

// ---- Simulation of a t test with interim analyses.
void TSimSetup(Single& h0, Single& h1, Single& lower, Single& upper, Single& sd);
// Adds d1 and d2 simulated observations to the running sums and sums of squares.
void TSimGenerate(Integer d1, Integer d2, Single effect, Single sd1, Single sd2, Single& sum1,
                  Single& sum2, Single& sumsq1, Single& sumsq2);
void TSimPValue(Integer n1, Integer n2, Single sum1, Single sum2, Single sumsq1, Single sumsq2,
                Single h0, Single lower, Single upper, Single& p);
Single TTestPValue(Single x, Single h0, Single se, Single lower, Single upper, Single df);
