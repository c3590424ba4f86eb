// The family roles of the Normal distribution: tests go to the mean and standard-deviation
// families, estimations to the estimation procedures.
#include <array>
#include <string>

#include "design/INITSMP.h"
#include "procedures/kit/Family.h"
#include "procedures/normal/NormalEstimation.h"
#include "procedures/normal/PARNORM.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTS2.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/DIMGLOB.h"

namespace {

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
  if (entry < 0 || entry > 3) return "";
  if (entry >= 2 && !Test()) {
    return TwoSamples() ? TwoSampleVariance[entry - 2] : OneSampleVariance[entry - 2];
  }
  return TwoSamples() ? TwoSample[entry] : OneSample[entry];
}

// Tests by parameter-list entry: mean with known sd, mean with estimated sd, standard deviation.
const Family* RoutedFamily() {
  if (!Test()) return &NormalEstimationFamily;
  if (G.ParListIndex == 0) return &ZTestFamily;
  if (G.ParListIndex == 1) return &StudentTFamily;
  return &SdTestFamily;
}

void Describe() { G.ProcText = ProcedureText(); }

void ResetRoutedFamilies() {
  for (const Family* family :
       {&ZTestFamily, &StudentTFamily, &SdTestFamily, &NormalEstimationFamily})
    family->reset();
}

}  // namespace

const Family NormalDistFamily{
    .route = RoutedFamily, .describe = Describe, .reset = ResetRoutedFamilies};
