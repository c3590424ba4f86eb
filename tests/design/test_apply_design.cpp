// Confirming a design with OK and rebuilding a stored session's design.
#include "SelectionFixture.h"

#include <string>

#include "design/DIMGETPAR.h"

namespace {

std::string calls;

void Record(const char* what) { calls += what; }

class ApplyDesignTest : public SelectionTest {
 protected:
  void SetUp() override {
    SelectionTest::SetUp();
    calls.clear();
    designLinks.FamilyParameters = [] {
      Record("P");
      G.LastPar = 2;
      G.ParIndex = {0, 1, 57};
    };
    designLinks.SeparateTableParams = [] { Record("S"); };
    designLinks.LayoutSessionWindow = [] { Record("L"); };
    designLinks.CalculateParameter = [] { Record("C"); };
    designLinks.StoreSession = [] { Record("T"); };
  }
};

TEST_F(ApplyDesignTest, CalculationSessionSolvesAtOnce) {
  mnuTest_Click(TestPairedT);
  ClickBox(0, 1);
  G.ResultValid = TrueFlag;
  cmdOK_Click();
  EXPECT_EQ(calls, "PSLCT");
  EXPECT_EQ(G.OptionValue[0], 1);
  EXPECT_EQ(G.HeadText, "Student's paired t-test. 2-sided.");
}

TEST_F(ApplyDesignTest, TableSessionAsksForAutomaticDecimals) {
  G.Sessions[1].Kind = KindTable;
  mnuTest_Click(TestUnpairedT);
  cmdOK_Click();
  EXPECT_EQ(calls, "PSL");
  EXPECT_EQ(G.TableDecimals, -1);
}

TEST_F(ApplyDesignTest, MonteCarloConfidenceIntervalIsSimulatedAsSuch) {
  G.Sessions[1].Kind = KindMonteCarlo;
  mnuPar_Click(DistNormal);
  SelectProcedure(2);
  cmdOK_Click();
  EXPECT_TRUE(IsTrue(G.SimConfInterval));
  mnuPar_Click(DistNormal);  // a new pick starts without it
  EXPECT_FALSE(IsTrue(G.SimConfInterval));
}

TEST_F(ApplyDesignTest, RefusedListStopsBeforeDescriptionAndLayout) {
  designLinks.FamilyParameters = [] { G.AbortFlag = TrueFlag; };
  mnuTest_Click(TestUnpairedT);
  cmdOK_Click();
  EXPECT_EQ(calls, "");
  EXPECT_FALSE(IsTrue(G.AbortFlag));
  EXPECT_EQ(G.HeadText, "");
}

TEST_F(ApplyDesignTest, RestoreSessionPutsTheStoredValueTextsBack) {
  mnuTest_Click(TestUnpairedT);
  SessionRec& r = G.Sessions[1];
  r.LastPar = 2;
  r.ValueText = {"0.01", "0.9", "0.5"};
  G.LastPar = 2;  // as the record's design settings put it back
  RestoreSession();
  EXPECT_EQ(G.ParDefault[57], "0.5");
  EXPECT_EQ(G.ParDefault[1], "0.9");
  EXPECT_EQ(calls, "PL");
  EXPECT_FALSE(IsTrue(G.ResultValid));
}

TEST_F(ApplyDesignTest, RestoreSessionOfARefusedDesignLeavesValueTextsAlone) {
  mnuTest_Click(TestSign);
  G.ParIndex = {0, 1, 57};
  SessionRec& r = G.Sessions[1];
  r.TestSelected = TrueFlag;
  r.TestIndex = TestSign;
  r.TestName = G.TestName;
  r.LastPar = 2;
  r.ValueText = {"0.01", "0.9", "0.5"};
  RestoreSession();
  EXPECT_EQ(G.ParDefault[57], "");
  EXPECT_EQ(G.LastPar, 0);
}

}  // namespace
