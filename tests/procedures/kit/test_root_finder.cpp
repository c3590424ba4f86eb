#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "procedures/kit/DIMROOT.h"

namespace {

constexpr Double Tol = 0.00001;

// Wraps a residual and keeps every argument it is called with.
struct RecordedObjective {
  std::function<Double(Double)> f;
  std::vector<Double> calls;
  Objective AsObjective() {
    return [this](Double x) {
      calls.push_back(x);
      return f(x);
    };
  }
};

struct RootCase {
  std::string name;
  std::function<Double(Double)> f;
  Double lo, hi;
  bool hasRoot;       // a sign change inside [lo, hi]
  Double trueRoot;    // only when hasRoot
  int maxPassesSeen;  // generous ceiling on the passes such a search needs
};

const std::vector<RootCase>& RootCases() {
  static const std::vector<RootCase> cases = {
      {"linear increasing", [](Double x) { return 2 * x - 3; }, 0, 5, true, 1.5, 8},
      {"linear decreasing", [](Double x) { return 7 - x; }, 0, 10, true, 7, 8},
      {"cubic increasing", [](Double x) { return x * x * x - 2; }, 0, 3, true, std::cbrt(2.0), 15},
      {"decreasing power curve", [](Double n) { return 0.8 - (1 - std::exp(-n / 20)); }, 2, 500,
       true, -20 * std::log(0.2), 20},
      {"flat", [](Double) { return 0.25; }, -1, 4, false, 0, 500},
      {"no sign change, convex", [](Double x) { return x * x + 1; }, -1, 3, false, 0, 500},
      {"no sign change, root beyond hi", [](Double x) { return x - 10; }, 0, 1, false, 0, 500},
      {"no sign change, root below lo", [](Double x) { return x + 10; }, 0, 1, false, 0, 500},
      {"root at hi", [](Double x) { return x - 4; }, 0, 4, true, 4, 1},
      {"root at lo", [](Double x) { return x; }, 0, 4, true, 0, 1},
      {"large residuals as no-value marks", [](Double x) { return x < 1 ? 99999.0 : 2 - x; }, 0, 6,
       true, 2, 40},
  };
  return cases;
}

}  // namespace

TEST(FindRoot, CallsEndsFirstThenOncePerPassAndStaysInside) {
  for (const RootCase& rc : RootCases()) {
    SCOPED_TRACE(rc.name);
    RecordedObjective obj{rc.f, {}};
    const RootResult r = FindRoot(obj.AsObjective(), rc.lo, rc.hi, Tol, 500);

    ASSERT_GE(obj.calls.size(), 2u);
    EXPECT_EQ(obj.calls[0], rc.lo);
    EXPECT_EQ(obj.calls[1], rc.hi);
    for (Double x : obj.calls) {
      EXPECT_GE(x, rc.lo);
      EXPECT_LE(x, rc.hi);
    }
    // A pass that converges stops before evaluating; every other pass evaluates once.
    const bool converged = r.passes < 500;
    EXPECT_EQ(obj.calls.size(), 2u + r.passes - (converged ? 1 : 0));
    EXPECT_LE(r.passes, rc.maxPassesSeen);
    EXPECT_GE(r.root, rc.lo);
    EXPECT_LE(r.root, rc.hi);
    EXPECT_EQ(r.residual, rc.f(r.root));
    if (rc.hasRoot) {
      EXPECT_NEAR(r.root, rc.trueRoot, Tol);
      EXPECT_LE(std::fabs(r.residual), 0.001);
    } else {
      EXPECT_GT(std::fabs(r.residual), 0.001);  // the driver would reject this point
    }
  }
}

TEST(FindRoot, ZeroAtUpperEndStopsOnFirstPass) {
  RecordedObjective obj{[](Double x) { return 3 - x; }, {}};
  const RootResult r = FindRoot(obj.AsObjective(), 1, 3, Tol, 500);
  EXPECT_EQ(r.root, 3);
  EXPECT_EQ(r.residual, 0);
  EXPECT_EQ(r.passes, 1);
  EXPECT_EQ(obj.calls, (std::vector<Double>{1, 3}));
}

TEST(FindRoot, NoPassesReturnsUpperEnd) {
  for (Integer maxPasses : {Integer(0), Integer(-5)}) {
    RecordedObjective obj{[](Double x) { return x - 1; }, {}};
    const RootResult r = FindRoot(obj.AsObjective(), 0, 2, Tol, maxPasses);
    EXPECT_EQ(r.root, 2);
    EXPECT_EQ(r.residual, 1);
    EXPECT_EQ(r.passes, 0);
    EXPECT_EQ(obj.calls, (std::vector<Double>{0, 2}));
  }
}

TEST(FindRoot, PassLimitReturnsLastTrialPoint) {
  RecordedObjective obj{[](Double x) { return std::atan(x - 0.3); }, {}};
  const RootResult r = FindRoot(obj.AsObjective(), -50, 100, Tol, 3);
  EXPECT_EQ(r.passes, 3);
  ASSERT_EQ(obj.calls.size(), 5u);
  EXPECT_EQ(r.root, obj.calls.back());
  EXPECT_EQ(r.residual, std::atan(r.root - 0.3));
  EXPECT_FALSE(r.closed);
}

// A residual that steps over zero: the search closes its bracket on the step, and reports both
// ends, on either side of it, with their residuals.
TEST(FindRoot, StepResidualEndsWithTheBracketAroundTheStep) {
  const auto step = [](Double n) { return n < 9.5 ? -0.005 : 0.003; };
  RecordedObjective obj{step, {}};
  const RootResult r = FindRoot(obj.AsObjective(), 3, 99999, Tol, 500);
  EXPECT_TRUE(r.closed);
  EXPECT_EQ(r.residual, step(r.root));
  EXPECT_EQ(r.counterResidual, step(r.counterpoint));
  EXPECT_LT(r.residual * r.counterResidual, 0);
  EXPECT_LE(std::fabs(r.root - r.counterpoint), 2 * (2e-10 * 9.5 + 0.5 * Tol));
  EXPECT_NEAR(r.root, 9.5, Tol);
}

TEST(FindRoot, StopsWithinHalfTolerancePlusRelativeTerm) {
  // A steep residual: the residual itself is large near the root, so only the step test stops.
  RecordedObjective obj{[](Double x) { return 1e6 * (x - 123.456789); }, {}};
  const RootResult r = FindRoot(obj.AsObjective(), 100, 200, Tol, 500);
  EXPECT_LT(r.passes, 500);
  EXPECT_NEAR(r.root, 123.456789, Tol);
}
