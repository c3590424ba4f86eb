#pragma once
// What a person plans with after solving a sample size: the solved fraction rounded up to a
// whole number (with the second group that follows from a ratio or difference to it), and the
// criterion of position 1 (power, probability) that these whole numbers achieve, computed by
// the same family.
#include <string>
#include <vector>

#include "state/Types.h"

struct PlannedSize {
  std::string label;  // the parameter's caption without its accelerator
  long whole;
};

struct PlanningResult {
  std::vector<PlannedSize> sizes;  // empty when the calculated parameter is no sample size
  std::string criterionLabel;
  Double achieved = NoValue;  // the no-value mark when the family finds none
};

// For the current design with CalcPar solved as root. Leaves ParValues and CalcPar as they were.
PlanningResult PlanWithWholeSizes(Double root);

// The one-line text of a result; "" when it holds no sizes.
std::string PlanningText(const PlanningResult& result);

// After a calculation of the current session: G.PlanningFigure for its solved value, or ""
// (the no-value mark) when it is not a sample size or no value was found.
void NotePlanningFigure(Double root);

// The figure of the current session while its shown result is valid, else "".
std::string CurrentPlanningFigure();
