// Parameter lists of the mean designs shared by the z and t families, and the family
// variables set with them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MeanDesignFixture.h"

using namespace meanfixture;

namespace {

// Runs the shared z and t mean-family setup through ApplyMeanDesign and compares what it leaves in
// the global G with fixed expectations: the active parameter index list, the chosen effect and sd
// groups, the non-parametric flag and the option flags. StartUp runs before each test. Within a
// test, cases and steps run one after another on the same G, so each ApplyMeanDesign or
// NormalParameters/NormalOptions/TParameters call must rebuild the values the next assertion
// reads. CurrentList reads the list back from G.ParIndex up to G.LastPar.
class MeanDesigns : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
};

// G.LastPar is the last valid position, inclusive, so a LastPar of 5 copies six indices, as in the
// six-entry lists below.
std::vector<Integer> CurrentList() {
  return std::vector<Integer>(G.ParIndex.begin(), G.ParIndex.begin() + G.LastPar + 1);
}

// One table row: a label for SCOPED_TRACE, the design handed to ApplyMeanDesign, and the index
// list it must produce.
struct ListCase {
  std::string name;
  MeanDesign design;
  std::vector<Integer> list;
};

}  // namespace

TEST_F(MeanDesigns, ParameterListsByDesign) {
  using F = MeanFamily;
  // Each design is given as family, sample count, a tail setting (3 in the equivalence rows), a
  // flag, the group choices and the two option ticks. Ticks append at the end: 36 after degrees of
  // freedom, 17 after ANOVA groups, and with both ticked on the unpaired design only 17 appears.
  const std::vector<ListCase> cases = {
      {"known sd, one sample, H1 value", {F::KnownSigma, 1, 2}, {0, 1, 57, 58, 2, 85}},
      {"known sd, one sample, H1 difference",
       {F::KnownSigma, 1, 1, false, {1}},
       {0, 1, 57, 59, 2, 85}},
      {"paired, H1 ratio", {F::Paired, 1, 2, false, {2}}, {0, 1, 157, 160, 3, 85}},
      {"unpaired, difference, size 2 value",
       {F::Unpaired, 2, 2, false, {1, 0}},
       {0, 1, 61, 62, 2, 4, 37}},
      {"known sd, two samples, difference, sd ratio, size difference",
       {F::KnownSigma, 2, 2, false, {1, 2, 1}},
       {0, 1, 61, 62, 216, 219, 4, 38}},
      {"known sd, two samples, mean 2 value, sd difference, size ratio",
       {F::KnownSigma, 2, 1, false, {0, 1, 2}},
       {0, 1, 61, 86, 87, 216, 218, 4, 5}},
      {"unknown sd, two samples, mean 2 ratio, size ratio",
       {F::UnknownSigma, 2, 2, false, {2, 2}},
       {0, 1, 61, 86, 88, 2, 4, 5}},
      {"known sd, equivalence, one sample", {F::KnownSigma, 1, 3}, {0, 1, 6, 7, 58, 2, 85}},
      {"paired, equivalence: the common standard deviation",
       {F::Paired, 1, 3},
       {0, 1, 6, 7, 58, 2, 85}},
      {"known sd, equivalence, two samples, difference",
       {F::KnownSigma, 2, 3, false, {1, 0, 0}},
       {0, 1, 6, 7, 62, 216, 217, 4, 37}},
      {"unpaired, equivalence, mean 2 value, size difference",
       {F::Unpaired, 2, 3, false, {0, 1}},
       {0, 1, 6, 7, 86, 87, 2, 4, 38}},
      {"known sd, equivalence, mean 2 ratio",
       {F::KnownSigma, 2, 3, false, {2, 1, 2}},
       {0, 1, 6, 7, 86, 88, 216, 218, 4, 5}},
      {"paired with degrees of freedom",
       {F::Paired, 1, 2, false, {0}, {true, false}},
       {0, 1, 157, 158, 3, 85, 36}},
      {"unpaired, difference, ANOVA groups",
       {F::Unpaired, 2, 2, false, {1, 0}, {false, true}},
       {0, 1, 61, 62, 2, 4, 37, 17}},
      {"unpaired, both options: the groups entry",
       {F::Unpaired, 2, 1, false, {0, 0}, {true, true}},
       {0, 1, 61, 86, 87, 2, 4, 37, 17}},
      {"unknown sd, equivalence, one sample, degrees of freedom",
       {F::UnknownSigma, 1, 3, false, {}, {true, false}},
       {0, 1, 6, 7, 58, 2, 85, 36}},
      {"unpaired, equivalence, mean 2 value, degrees of freedom",
       {F::Unpaired, 2, 3, false, {0, 0}, {true, false}},
       {0, 1, 6, 7, 86, 87, 2, 4, 37, 36}},
  };
  // All rows run on the same global state, so every ApplyMeanDesign must rebuild the whole list;
  // SCOPED_TRACE tags any failure with the row's name.
  for (const ListCase& c : cases) {
    SCOPED_TRACE(c.name);
    ApplyMeanDesign(c.design);
    EXPECT_EQ(CurrentList(), c.list);
  }
}

// With known sd and two samples the choices {2, 1, 2} are read as effect, sd and sample-size
// groups in turn, so G.EffectForm takes the third value, 2.
TEST_F(MeanDesigns, ChoicesAreTakenFromTheirGroups) {
  ApplyMeanDesign({MeanFamily::KnownSigma, 2, 2, false, {2, 1, 2}});
  EXPECT_EQ(EffectChoice, 2);
  EXPECT_EQ(SdChoice, 1);
  EXPECT_EQ(G.EffectForm, 2);

  // Without known standard deviations the sample-size group is the second one.
  ApplyMeanDesign({MeanFamily::Unpaired, 2, 2, false, {0, 1}});
  EXPECT_EQ(G.EffectForm, 1);
}

TEST_F(MeanDesigns, NonParametricOnlyWhereOfferedAndTicked) {
  ApplyMeanDesign({MeanFamily::KnownSigma, 1, 2});
  EXPECT_FALSE(IsTrue(G.NonParametric));

  // The tick is set directly in OptionValue[6] and only NormalParameters is rerun, so the flag
  // must follow the stored tick without reapplying the design.
  G.OptionValue[6] = 1;
  NormalParameters();
  EXPECT_TRUE(IsTrue(G.NonParametric));

  // Equivalence designs do not offer the box; a tick left from an earlier design is ignored.
  G.NoOfTails = 3;
  // NormalOptions runs before NormalParameters so the offered boxes reflect three tails;
  // OptionValue[6] still holds the earlier 1.
  G.NoOfChecks = 0;
  NormalOptions();
  NormalParameters();
  EXPECT_FALSE(IsTrue(G.NonParametric));

  // A t design never is non-parametric, whatever its boxes say.
  ApplyMeanDesign({MeanFamily::UnknownSigma, 1, 2, false, {}, {true, true}});
  EXPECT_FALSE(IsTrue(G.NonParametric));
}

// Session 1 is made a Monte Carlo session and current before the design is applied; both ticks are
// passed, yet neither flag is set and LastPar is 6, the seven entries of the plain unpaired
// difference list.
TEST_F(MeanDesigns, SimulationSessionsAppendNoOption) {
  G.Sessions.resize(2);
  G.Sessions[1].Kind = KindMonteCarlo;
  G.CurSession = 1;
  ApplyMeanDesign({MeanFamily::Unpaired, 2, 2, false, {1, 0}, {true, true}});
  EXPECT_EQ(G.LastPar, 6);
  EXPECT_EQ(DfOption, 0);
  EXPECT_EQ(GroupsOption, 0);
}

TEST_F(MeanDesigns, PairedTestHasNoGroupsOption) {
  // The paired test offers one box; the second option's value belongs to another design.
  ApplyMeanDesign({MeanFamily::Paired, 1, 2, false, {0}, {false, false}});
  // Option 5 is set after the design and TParameters rebuilds; GroupsOption stays 0 and LastPar 5
  // leaves the six-entry paired list with no option entry.
  G.OptionValue[5] = 1;
  TParameters();
  EXPECT_EQ(GroupsOption, 0);
  EXPECT_EQ(G.LastPar, 5);
}
