#pragma once
// The root finder every calculation solves its equation with.
#include <functional>

#include "state/Types.h"

// The equation being solved: the residual as a function of the value sought.
using Objective = std::function<Double(Double)>;

struct RootResult {
  Double root = 0;      // the last trial point
  Double residual = 0;  // the objective at root
  Integer passes = 0;   // passes made (0 when maxPasses < 1)
  // The other end of the last bracket and the objective there; closed is true when the search
  // stopped because that bracket had shrunk to the tolerance (or the objective was 0).
  Double counterpoint = 0;
  Double counterResidual = 0;
  bool closed = false;
};

// Brent's method on [x1, x2], without requiring a sign change between the ends and without
// ever evaluating outside [x1, x2]. The objective is called for x1, then x2, then once per
// pass; whether the returned point is a solution is the caller's decision.
RootResult FindRoot(const Objective& objective, Double x1, Double x2, Double tol,
                    Integer maxPasses);
