/*
 * Picks the counting method from the ticked options and finds exact sample sizes by stepping; an
 * answer found that way is kept in file state, so the root finder's residual points straight at it
 * until ClearDirectAnswer is called.
 */
#include "procedures/kit/ExactMode.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"

namespace {

constexpr int LargestCount = 1 << 30;
constexpr int LastSteppedSize = 100000;

bool DirectAnswerSet = false;
Double DirectAnswer = 0;
Integer DirectPosition = -1;  // the position calculated when the answer was set

// An option counts only when one of the design's check boxes carries it and its value is 1.
bool OptionInForce(Integer option) {
  for (Integer box = 0; box < G.NoOfChecks; ++box)
    if (G.CheckOption[box] == option && G.OptionValue[option] == 1) return true;
  return false;
}

}  // namespace

CountMethod MethodInForce(bool arcSineApplies) {
  if (OptionInForce(7)) return CountMethod::Exact;
  if (arcSineApplies && OptionInForce(2)) return CountMethod::ArcSine;
  if (OptionInForce(1)) return CountMethod::Continuity;
  return CountMethod::Plain;
}

int ExactCount(Double x) {
  // Rounds half up, so 2.5 gives 3; NaN and non-positive values fail the test below and give 0.
  const Double rounded = std::floor(x + 0.5);
  if (!(rounded > 0)) return 0;
  return rounded >= LargestCount ? LargestCount : static_cast<int>(rounded);
}

void LimitExactSize(Integer pos, Double required, Double& lo, Double& hi,
                    const PowerOfSize& powerOfSize) {
  if (G.CalcPar != pos || !(lo <= hi)) return;
  const Double last = MinDbl(hi, LastSteppedSize);
  for (Double m = std::ceil(lo); m <= last; ++m) {
    if (powerOfSize(static_cast<int>(m)) >= required) {
      SetDirectAnswer(m, lo, hi);
      return;
    }
  }
  lo = hi;
}

void SetDirectAnswer(Double answer, Double& lo, Double& hi) {
  // The half-width is at least 0.001, otherwise a millionth of the answer: 5000 gives [4999.995,
  // 5000.005].
  const Double w = MaxDbl(0.001, 1e-6 * std::fabs(answer));
  lo = answer - w;
  hi = answer + w;
  DirectAnswer = answer;
  DirectPosition = G.CalcPar;
  DirectAnswerSet = true;
}

void ClearDirectAnswer() { DirectAnswerSet = false; }

bool DirectAnswerResidual(Double& residual) {
  if (!DirectAnswerSet || G.CalcPar != DirectPosition) return false;
  residual = (G.ParValues[G.CalcPar] - DirectAnswer) / MaxDbl(1, std::fabs(DirectAnswer));
  return true;
}
