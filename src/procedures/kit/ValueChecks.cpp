// The value checks of CHECKSEARCH.
#include <string>

#include "output/DIMGNRL.h"
#include "platform/Platform.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/FamilyKit.h"
#include "state/DIMGLOB.h"

namespace {

// A bound at or beyond this size turns bound testing off. It is compared after the bounds are
// narrowed to single precision.
constexpr Single NoBound = 99999;  // a bound of this size (either sign) is not tested
const char* const BoundPattern = "#####0.######";

// Only space characters are stripped. Text made only of spaces becomes empty, so the caller treats
// it as having no value.
std::string TrimBlanks(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Returns false so that a check can end with "return Refuse(...)" after the user has seen the
// message.
bool Refuse(const std::string& message) {
  MsgBox(message, MsgButtons::OK, MsgIcon::Exclamation, "");
  return false;
}

}  // namespace

bool CheckRange(Integer pos, Double lo, Double hi) {
  const Integer index = G.ParIndex[pos];
  const std::string label = StripAccelerator(G.ParLabel[index]);
  const std::string valueText = TrimBlanks(G.ParDefault[index]);
  if (valueText.empty() || valueText == "-") return Refuse(label + " has no value");

  // Which bounds count is decided in single precision, the comparisons are in double. Beyond
  // +-99999 on one side, neither bound is tested.
  const Single loSingle = static_cast<Single>(lo), hiSingle = static_cast<Single>(hi);
  const bool testLow = loSingle > -NoBound && hiSingle <= NoBound;
  const bool testHigh = hiSingle < NoBound && loSingle >= -NoBound;
  const Double v = PositionValue(pos);
  if (testLow && v < lo)
    return Refuse(label + " has to be greater than or equal to " + Format(lo, BoundPattern));
  if (testHigh && v > hi)
    return Refuse(label + " has to be less than or equal to " + Format(hi, BoundPattern));
  return true;
}

// The bounds lo and hi apply to the second value that chk's entry yields, which is the value
// itself (c 0), base plus it (1) or base times it (2). They are turned into bounds on the entry.
// For example, c = 1 with x = 10 and bounds [0, 100] gives [-10, 90]. A negative x with c = 2
// swaps the ends.
bool CheckSecondValue(Integer base, Integer chk, Double lo, Double hi, Integer c) {
  if (G.CalcPar == chk) return true;
  const Double x = PositionValue(base);
  switch (c) {
    case 0: return CheckRange(chk, lo, hi);
    case 1: return G.CalcPar == base || CheckRange(chk, lo - x, hi - x);
    case 2:
      if (G.CalcPar == base || x == 0) return true;  // the search rule handles a zero first member
      return x > 0 ? CheckRange(chk, lo / x, hi / x) : CheckRange(chk, hi / x, lo / x);
    default: return true;
  }
}

// The upper bound is p2's current value and the lower bound is p1's catalogue low limit. No check
// is made while either position is being solved.
bool CheckNotAbove(Integer p1, Integer p2) {
  if (G.CalcPar == p1 || G.CalcPar == p2) return true;
  return CheckRange(p1, G.ParLowLimit[G.ParIndex[p1]], PositionValue(p2));
}

bool CheckOrder(Integer p) { return CheckNotAbove(p - 1, p); }

// Skipped when pos or any position it is derived from is being solved.
bool CheckDerived(Integer pos, Double lo, Double hi, std::initializer_list<Integer> from) {
  if (G.CalcPar == pos) return true;
  for (Integer k : from)
    if (G.CalcPar == k) return true;
  return CheckRange(pos, lo, hi);
}
