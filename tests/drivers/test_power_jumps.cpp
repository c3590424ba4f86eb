// A sample size where the power jumps over the required power: the laws of the
// standard-deviation tests round small degrees of freedom, so the power is a step function of
// the sample size there, and the smallest sample size that reaches the power lies on a step.
#include <gtest/gtest.h>

#include <string>

#include "design/INITSMP.h"
#include "drivers/DIMCALC.h"
#include "procedures/kit/FamilyDispatch.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace {

// Two-sided test of Std.Dev.2 / Std.Dev.1, mean known, both standard deviations and sample
// size 2 given as values.
enum Position : Integer { Sig = 0, Power = 1, H0Ratio = 2, Sd1 = 3, Sd2 = 4, Size1 = 5, Size2 = 6 };

class PowerJumps : public ::testing::Test {
 protected:
  void SetUp() override {
    StartUp();
    G.TestSelected = FalseFlag;
    G.DistIndex = 0;
    G.ParListIndex = 2;
    G.Procedure = 0;
    G.NoOfSamples = 2;
    G.NoOfTails = 2;
    G.LeftTail = FalseFlag;
    InitDesignOptions();
    for (Integer k = 0; k < G.NoOfIntPar; ++k) G.IntParChoice[G.IntParGroup[k]] = 0;
    FamilyParameters();
    ASSERT_EQ(G.LastPar, Size2);
    G.ParValues[Sig] = 0.05;
    G.ParValues[Power] = 0.8;
    G.ParValues[H0Ratio] = 1;
    G.ParValues[Sd1] = 1;
    G.CalcPar = Size2;
  }

  static CalcParRoot SolveSize2(Double sd2, Double size1) {
    G.ParValues[Sd2] = sd2;
    G.ParValues[Size1] = size1;
    return SolveCalcPar();
  }

  static Double ResidualAt(Double size2) {
    G.ParValues[Size2] = size2;
    return FamilyResidual();
  }
};

// The cells of the report: n1 = 11 gave 10.615, 9.5, -, - and n1 = 12 gave -, -, 7.5, 7.0228.
// Each is now the point at which the power reaches 0.8 (within the acceptance where it is
// continuous, at or above it on a step), and just below it the power falls short.
TEST_F(PowerJumps, SampleSizeOnAStepIsAValue) {
  for (Double size1 : {11.0, 12.0}) {
    for (Double sd2 : {2.44, 2.50, 2.56, 2.62}) {
      SCOPED_TRACE("n1 " + std::to_string(size1) + ", SD2 " + std::to_string(sd2));
      const CalcParRoot found = SolveSize2(sd2, size1);
      ASSERT_TRUE(RootAccepted(found));
      ASSERT_FALSE(ShownAsNoValue(found.root));
      EXPECT_DOUBLE_EQ(ResidualAt(found.root), found.residual);
      EXPECT_GE(found.residual, found.jump ? 0 : -0.001);
      EXPECT_LT(ResidualAt(found.root - 3e-5), 0);
    }
  }
}

// The step heights exceed the acceptance of 0.001, so these cells are steps, not roots.
TEST_F(PowerJumps, TheReportedHolesAreSteps) {
  for (auto [size1, sd2] : {std::pair{11.0, 2.56}, {11.0, 2.62}, {12.0, 2.44}, {12.0, 2.50}}) {
    const CalcParRoot found = SolveSize2(sd2, size1);
    EXPECT_TRUE(found.jump) << size1 << " " << sd2;
    EXPECT_GT(found.residual - ResidualAt(found.root - 3e-5), 0.001) << size1 << " " << sd2;
  }
}

// A table of sample size 2 over SD2 from 1.5 to 3.48 for sample sizes 1 of 3 to 12: in every
// column the values run without holes. A column starts with "-" where 0.8 is out of reach, and
// with the smallest sample sizes 1 it is out of reach everywhere.
TEST_F(PowerJumps, TableColumnsHaveNoHoles) {
  for (int size1 = 3; size1 <= 12; ++size1) {
    std::string column;
    for (int i = 0; i <= 99; ++i) {
      const CalcParRoot found = SolveSize2(1.5 + 0.02 * i, size1);
      column += RootAccepted(found) && !ShownAsNoValue(found.root) ? "v" : "-";
    }
    const std::size_t first = column.find('v');
    if (first == std::string::npos) {
      // No sample size 2 the catalogue allows reaches 0.8, even at the largest SD2.
      EXPECT_LT(ResidualAt(G.ParHighLimit[G.ParIndex[Size2]]), 0) << "n1 " << size1;
      continue;
    }
    EXPECT_EQ(column.find('-', first), std::string::npos) << "n1 " << size1 << ": " << column;
  }
}

// A power that cannot be reached stays "-": no sign change, no value.
TEST_F(PowerJumps, UnreachablePowerStaysNoValue) {
  G.ParValues[Power] = 0.999;
  G.ParValues[Sd2] = 1.05;
  G.ParValues[Size1] = 3;
  const CalcParRoot found = SolveCalcPar();
  EXPECT_FALSE(found.jump);
  EXPECT_FALSE(RootAccepted(found));
}

}  // namespace
