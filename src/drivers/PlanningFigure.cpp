#include "drivers/PlanningFigure.h"

#include <cmath>

#include "drivers/DIMCALC.h"
#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"

namespace {

const std::string SizeWords = "Sample Size";
const std::string RatioWords = " / Sample Size 1";
const std::string DifferenceWords = " - Sample Size 1";

enum class SizeRole { None, Size, Ratio, Difference };

std::string LabelAt(Integer position) { return StripAccelerator(G.ParLabel[G.ParIndex[position]]); }

bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

SizeRole RoleOf(const std::string& label) {
  if (label.rfind(SizeWords, 0) != 0) return SizeRole::None;
  if (EndsWith(label, RatioWords)) return SizeRole::Ratio;
  if (EndsWith(label, DifferenceWords)) return SizeRole::Difference;
  return label.find_first_of("/-") == std::string::npos ? SizeRole::Size : SizeRole::None;
}

// A whole number of observations, never below the fraction (a tiny excess from the root
// finder's tolerance aside, which would otherwise add a whole observation).
long WholeAtLeast(Double x) { return static_cast<long>(std::ceil(x - 1e-9)); }

// The second group relative to a solved first one: its whole size, with the ratio or
// difference that size means put into the position.
void PlanSecondGroup(Integer position, SizeRole role, long first, PlanningResult& result) {
  const std::string label = LabelAt(position);
  const std::string words = role == SizeRole::Ratio ? RatioWords : DifferenceWords;
  const Double given = G.ParValues[position];
  const long second = WholeAtLeast(role == SizeRole::Ratio ? given * first : given + first);
  G.ParValues[position] = role == SizeRole::Ratio ? Double(second) / first : Double(second - first);
  result.sizes.push_back({label.substr(0, label.size() - words.size()), second});
}

// The criterion of position 1 solved by the family for the values as they are now.
Double SolveCriterion() {
  const Integer calcPar = G.CalcPar;
  G.CalcPar = 1;
  const CalcParRoot found = SolveCalcPar();
  G.CalcPar = calcPar;
  return RootAccepted(found) && !ShownAsNoValue(found.root) ? found.root : NoValue;
}

}  // namespace

PlanningResult PlanWithWholeSizes(Double root) {
  PlanningResult result;
  if (G.CalcPar < 2 || G.CalcPar > G.LastPar || ShownAsNoValue(root)) return result;
  if (RoleOf(LabelAt(G.CalcPar)) != SizeRole::Size || root <= 0) return result;
  const auto saved = G.ParValues;
  const long first = WholeAtLeast(root);
  G.ParValues[G.CalcPar] = first;
  result.sizes.push_back({LabelAt(G.CalcPar), first});
  // Only the first sample's size has a second one defined relative to it.
  if (EndsWith(result.sizes.front().label, " 1"))
    for (Integer i = 0; i <= G.LastPar; ++i) {
      const SizeRole role = RoleOf(LabelAt(i));
      if (role == SizeRole::Ratio || role == SizeRole::Difference)
        PlanSecondGroup(i, role, first, result);
    }
  result.criterionLabel = LabelAt(1);
  result.achieved = SolveCriterion();
  G.ParValues = saved;
  return result;
}

std::string PlanningText(const PlanningResult& result) {
  if (result.sizes.empty()) return "";
  std::string text = "Plan with ";
  long total = 0;
  for (std::size_t k = 0; k < result.sizes.size(); ++k) {
    if (k > 0) text += k + 1 == result.sizes.size() ? " and " : ", ";
    text += result.sizes[k].label + " = " + std::to_string(result.sizes[k].whole);
    total += result.sizes[k].whole;
  }
  if (result.sizes.size() > 1) text += " (" + std::to_string(total) + " in all)";
  const Double a = result.achieved;
  text += ": " + result.criterionLabel + " " +
          (ShownAsNoValue(a) ? std::string("-") : Format(a, FormatForMagnitude(a)));
  return text;
}

void NotePlanningFigure(Double root) {
  G.PlanningSession = G.CurSession;
  G.PlanningFigure = PlanningText(PlanWithWholeSizes(root));
}

std::string CurrentPlanningFigure() {
  const bool current = G.PlanningSession == G.CurSession && IsTrue(G.ResultValid);
  return current ? G.PlanningFigure : "";
}
