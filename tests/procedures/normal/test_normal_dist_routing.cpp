// The Normal distribution's tests are the mean and standard-deviation families' designs.
#include <gtest/gtest.h>

#include <vector>

#include "NormalDesignFixture.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTS2.h"
#include "procedures/normal/TESTSTUD.h"

namespace {

using NormalDistRouting = NormalDesignTest;

// Checks that the Normal distribution's dispatch reaches the mean and standard-deviation families.
// Entries 0 to 3 map, in the order of TestFamilies, to the z, t and two sd families, the last two
// sharing functions. For each entry and sample count, the list, residual, search interval and
// check reached through ApplyNormalDesign and the Family* functions are compared with direct calls
// to the family's own functions on the same global state. Procedure texts are compared per entry
// and sample count, and one z sample-size solve is checked against its closed form.
struct Family {
  const char* name;
  Integer entry;
  void (*parameters)();
  bool (*check)();
  void (*searchInterval)(Double&, Double&);
  Double (*residual)();
};

// Entries 2 and 3 name the same sd functions; only the entry number sets them apart.
const std::vector<Family> TestFamilies = {
    {"z", 0, NormalParameters, NormalCheck, NormalSearchInterval, NormalResidual},
    {"t", 1, TParameters, TCheck, TSearchInterval, TResidual},
    {"sd, mean known", 2, SdParameters, SdCheck, SdSearchInterval, SdResidual},
    {"sd, mean unknown", 3, SdParameters, SdCheck, SdSearchInterval, SdResidual},
};

// Each test design through the dispatch gives what its family gives when called directly.
TEST_F(NormalDistRouting, TestsGoToTheirFamilies) {
  for (const Family& f : TestFamilies) {
    for (Integer samples = 1; samples <= 2; ++samples) {
      SCOPED_TRACE(std::string(f.name) + (samples == 1 ? ", one sample" : ", two samples"));
      NormalDesign d;
      d.entry = f.entry;
      d.samples = samples;
      d.tails = 1;
      d.choice0 = 1;
      ApplyNormalDesign(d);
      // The routed list is saved before f.parameters() rebuilds G directly, so two builds of the
      // same design are compared.
      const std::vector<Integer> routed = ParameterList();
      f.parameters();
      EXPECT_EQ(routed, ParameterList());

      // Every position gets its catalogue default through G.ParIndex, so both residual calls read
      // identical values.
      for (Integer k = 0; k <= G.LastPar; ++k) G.ParValues[k] = Val(G.ParDefault[G.ParIndex[k]]);
      EXPECT_DOUBLE_EQ(FamilyResidual(), f.residual());
      // CalcPar 2 selects the position whose interval is compared; both calls start from -50 and
      // 50, so any difference comes from the function itself.
      G.CalcPar = 2;
      Double lo = -50, hi = 50, directLo = -50, directHi = 50;
      FamilySearchInterval(lo, hi);
      f.searchInterval(directLo, directHi);
      EXPECT_EQ(lo, directLo);
      EXPECT_EQ(hi, directHi);
      // The check runs last, after both interval calls, on the same typed defaults.
      EXPECT_EQ(FamilyCheck(), f.check());
    }
  }
}

TEST_F(NormalDistRouting, TestTextsNameTheQuantity) {
  const std::vector<std::vector<const char*>> texts = {
      {"Mean (Std.Dev. known)", "Mean2 - Mean1 (Std.Dev. known)"},
      {"Mean (Std.Dev. unknown)", "Mean2 - Mean1 (Std.Dev. unknown)"},
      {"Std.Dev. (mean known)", "Std.Dev.2 / Std.Dev.1 (mean known)"},
      {"Std.Dev. (mean unknown)", "Std.Dev.2 / Std.Dev.1 (mean unknown)"},
  };
  for (Integer entry = 0; entry <= 3; ++entry) {
    for (Integer samples = 1; samples <= 2; ++samples) {
      NormalDesign d;
      d.entry = entry;
      d.samples = samples;
      ApplyNormalDesign(d);
      EXPECT_EQ(G.ProcText, texts[entry][samples - 1]);
    }
  }
}

// The known-sd test of the Normal distribution solved through the dispatch.
TEST_F(NormalDistRouting, SampleSizeOfTheZTest) {
  NormalDesign d;
  d.entry = 0;
  d.tails = 2;
  ApplyNormalDesign(d);
  ASSERT_EQ(ParameterList(), (std::vector<Integer>{0, 1, 57, 58, 2, 85}));
  TypeValues({0.05, 0.8, 0, 0.3, 1, 30});
  // Solves for position 5, the last of the six typed values; the root must match the closed form
  // and drive the residual within 0.001.
  const Solution s = SolvePosition(5);
  ASSERT_TRUE(s.searched);
  // (1.96 + 0.8416)^2 (1 / 0.3)^2 = 87.2
  EXPECT_NEAR(s.root, 87.2, 0.2);
  EXPECT_LE(std::fabs(s.residual), 0.001);
}

}  // namespace
