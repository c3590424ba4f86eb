// The family roles of the Normal distribution: tests go to the mean and standard-deviation
// families, estimations to the estimation procedures.
#include <array>
#include <string>

#include "design/INITSMP.h"
#include "procedures/NormalEstimation.h"
#include "procedures/PARNORM.h"
#include "procedures/TESTNOR.h"
#include "procedures/TESTS2.h"
#include "procedures/TESTSTUD.h"
#include "state/DIMGLOB.h"

namespace {

// Procedure 0 means a test. The estimations use 1 for a point estimate and 2 for a confidence
// interval.
bool Test() { return G.Procedure == 0; }

// ProcText by parameter-list entry; the estimations of entries 2 and 3 concern the variance.
std::string ProcedureText() {
  static const std::array<const char*, 4> OneSample = {
      "Mean (Std.Dev. known)", "Mean (Std.Dev. unknown)", "Std.Dev. (mean known)",
      "Std.Dev. (mean unknown)"};
  static const std::array<const char*, 4> TwoSample = {
      "Mean2 - Mean1 (Std.Dev. known)", "Mean2 - Mean1 (Std.Dev. unknown)",
      "Std.Dev.2 / Std.Dev.1 (mean known)", "Std.Dev.2 / Std.Dev.1 (mean unknown)"};
  static const std::array<const char*, 2> OneSampleVariance = {"Std.Dev.^2 (mean known)",
                                                               "Std.Dev.^2 (mean unknown)"};
  static const std::array<const char*, 2> TwoSampleVariance = {
      "(Std.Dev.2 / Std.Dev.1)^2  (mean known)", "(Std.Dev.2 / Std.Dev.1)^2  (mean unknown)"};
  const Integer entry = G.ParListIndex;
  // Entries outside 0..3 give an empty text.
  if (entry < 0 || entry > 3) return "";
  // Estimations of entries 2 and 3 are named for the variance. For example, entry 3 with one
  // sample and no test gives OneSampleVariance[1], "Std.Dev.^2 (mean unknown)".
  if (entry >= 2 && !Test()) {
    return TwoSamples() ? TwoSampleVariance[entry - 2] : OneSampleVariance[entry - 2];
  }
  return TwoSamples() ? TwoSample[entry] : OneSample[entry];
}

// The same four roles as a family record, one set of routines per kind of procedure.
struct Routines {
  void (*parameters)();
  bool (*check)();
  void (*searchInterval)(Double& lo, Double& hi);
  Double (*residual)();
};

constexpr Routines Estimation{EstimationParameters, EstimationCheck, EstimationSearchInterval,
                              EstimationResidual};
constexpr Routines ZTest{NormalParameters, NormalCheck, NormalSearchInterval, NormalResidual};
constexpr Routines TTest{TParameters, TCheck, TSearchInterval, TResidual};
constexpr Routines SdTest{SdParameters, SdCheck, SdSearchInterval, SdResidual};

// Tests by parameter-list entry: mean with known sd, mean with estimated sd, standard deviation.
const Routines& CurrentRoutines() {
  // Every estimation goes to the estimation routines, whatever the entry. Tests are chosen by
  // entry, and entry 2 or any entry other than 0 and 1 goes to the standard-deviation test.
  if (!Test()) return Estimation;
  if (G.ParListIndex == 0) return ZTest;
  if (G.ParListIndex == 1) return TTest;
  return SdTest;
}

}  // namespace

void NormalDistParameters() {
  // ProcText is refreshed before the list is built, on every parameter build.
  G.ProcText = ProcedureText();
  CurrentRoutines().parameters();
}

// Each step picks its routines again, so a change of Procedure or entry between steps switches the
// routines that run.
bool NormalDistCheck() { return CurrentRoutines().check(); }

void NormalDistSearchInterval(Double& lo, Double& hi) { CurrentRoutines().searchInterval(lo, hi); }

Double NormalDistResidual() { return CurrentRoutines().residual(); }
