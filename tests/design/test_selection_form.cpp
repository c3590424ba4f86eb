// The selection form driven through the menus and the user's clicks.
#include "SelectionFixture.h"

#include "design/DIMGETPAR.h"

namespace {

// Height of the form for the parts it shows, by the stacking rule in twips.
int ExpectedHeight(bool distribution, bool monteCarlo, int groups, int checks) {
  // Stacks the rows in twips, each followed by a gap of 100. Example: a test menu, Calculation,
  // two groups and two boxes give 1600 + 1710 + 710 + 450 = 4470.
  int y = 1500 + 100;
  if (distribution) y += 615 + 100;
  if (monteCarlo) y += 615 + 100;
  // Frames sit two to a row, so three groups need a second row of 1155.
  if (groups > 0) y += 100 + 255 + 100 + (groups > 2 ? 2 : 1) * (1155 + 100);
  // A form with no boxes still keeps room for one box row.
  y += (checks > 0 ? checks : 1) * (255 + 100);
  return y + 450;
}

// One menu path and the state it must leave. The clicks come first, then the expected box option
// ids, group ids, NoOfSamples and NoOfTails (3 means two one-sided).
struct DesignCase {
  const char* name;
  bool test;
  Integer index;
  Integer kind;
  int procedure;   // sample distributions: option clicked, -1 none
  int entry;       // sample distributions: list entry clicked, -1 none
  int samples;     // option clicked, -1 none
  int tails;       // option clicked, -1 none
  std::vector<int> boxes;
  std::vector<int> groups;
  Integer noOfSamples;
  Integer noOfTails;
  std::vector<const char*> disabled;   // option captions that cannot be chosen
  std::vector<int> hiddenThird;        // frames whose third alternative is hidden
};

class DesignSetups : public SelectionTest, public ::testing::WithParamInterface<DesignCase> {};

const char* const Unchosen = nullptr;

// Collects the captions of disabled options in a fixed order: samples, then tails, then
// procedures, the last only while the procedure frame is visible.
std::vector<std::string> DisabledCaptions() {
  std::vector<std::string> out;
  auto collect = [&](auto& group) {
    for (const OptionButton& o : group)
      if (!o.Enabled) out.push_back(o.Caption);
  };
  collect(frmShowSmp.optSamples);
  collect(frmShowSmp.optTails);
  if (frmShowSmp.fraProcedure.Visible) collect(frmShowSmp.optProcedure);
  return out;
}

// Clicks in the order a user would: menu, procedure, list entry, samples, tails, so each later
// click meets the restrictions set by the earlier ones.
void Drive(const DesignCase& s) {
  if (s.test) mnuTest_Click(s.index);
  else mnuPar_Click(s.index);
  if (s.procedure >= 0) SelectProcedure(s.procedure);
  if (s.entry >= 0) SetListIndexAndClick(s.entry);
  // A samples or tails click on a disabled option is skipped, so a case can name a choice its
  // design forbids. For example, Fisher with samples 0 still ends with two samples.
  if (s.samples >= 0 && frmShowSmp.optSamples[s.samples].Enabled) SelectSamples(s.samples);
  if (s.tails >= 0 && frmShowSmp.optTails[s.tails].Enabled) SelectTails(s.tails);
}

// Restarts with the case's session kind so that Monte Carlo restrictions apply from the first menu
// pick.
TEST_P(DesignSetups, OffersBoxesGroupsAndRestrictions) {
  const DesignCase& s = GetParam();
  StartWithSession(s.kind);
  Drive(s);
  EXPECT_EQ(Boxes(), s.boxes);
  EXPECT_EQ(Groups(), s.groups);
  EXPECT_EQ(G.NoOfSamples, s.noOfSamples);
  EXPECT_EQ(G.NoOfTails, s.noOfTails);
  std::vector<std::string> disabled(s.disabled.begin(), s.disabled.end());
  EXPECT_EQ(DisabledCaptions(), disabled);
  // Only the listed frames must hide their third alternative; other frames are not checked.
  for (int frame : s.hiddenThird) EXPECT_FALSE(frmShowSmp.optIntPar[frame][2].Visible) << frame;
  EXPECT_EQ(VisibleFrames(), G.NoOfIntPar);
  EXPECT_EQ(VisibleBoxes(), G.NoOfChecks);
  // Only distribution menus add the procedure row, and only Monte Carlo sessions add their extra
  // row.
  EXPECT_EQ(frmShowSmp.Height,
            ExpectedHeight(!s.test, s.kind == KindMonteCarlo, G.NoOfIntPar, G.NoOfChecks));
}

// Each case is named after its first field. Rows record the outcome, not only the clicks:
// UnpairedTMonteCarlo clicks tails 2 and ends with NoOfTails 3 and no boxes.
INSTANTIATE_TEST_SUITE_P(
    Menus, DesignSetups,
    ::testing::Values(
        DesignCase{"UnpairedT", true, TestUnpairedT, KindCalculation, -1, -1, 0, 1, {0, 5}, {1, 2}, 2, 2, {"One Sample"}, {}},
        DesignCase{"UnpairedTMonteCarlo", true, TestUnpairedT, KindMonteCarlo, -1, -1, -1, 2, {}, {1, 2}, 2, 3, {"One Sample"}, {}},
        DesignCase{"PairedT", true, TestPairedT, KindCalculation, -1, -1, 1, 0, {0}, {21}, 1, 1, {"Two Samples"}, {}},
        DesignCase{"PairedTTwoOneSided", true, TestPairedT, KindCalculation, -1, -1, -1, 2, {0}, {}, 1, 3, {"Two Samples"}, {}},
        DesignCase{"Anova", true, TestAnova, KindCalculation, -1, -1, -1, 0, {}, {17, 18}, 2, 2,
              {"One Sample", "Two Samples", "One-sided", "Two One-sided"}, {}},
        DesignCase{"FisherForcesTwoSamples", true, TestFisher, KindCalculation, -1, -1, 0, 2, {}, {12, 2}, 2, 2,
              {"One Sample", "Two One-sided"}, {}},
        DesignCase{"McNemarForcesOneSample", true, TestMcNemar, KindCalculation, -1, -1, -1, -1, {}, {12, 20}, 1, 2,
              {"Two Samples", "Two One-sided"}, {1}},
        DesignCase{"ChiSquare", true, TestChiSquare, KindCalculation, -1, -1, -1, 0, {1}, {12, 2}, 2, 1,
              {"One Sample", "Two One-sided"}, {}},
        DesignCase{"LifeTable", true, TestLifeTable, KindCalculation, -1, -1, -1, -1, {3}, {5, 2}, 2, 2,
              {"One Sample", "Two One-sided"}, {}},
        DesignCase{"LogRank", true, TestLogRank, KindCalculation, -1, -1, -1, -1, {3}, {5, 8, 2}, 2, 2,
              {"One Sample", "Two One-sided"}, {}},
        DesignCase{"EventsLogRank", true, TestEventsLogRank, KindCalculation, -1, -1, -1, -1, {4}, {12, 2}, 2, 2,
              {"One Sample", "Two One-sided"}, {}},
        DesignCase{"RankSum", true, TestRankSum, KindCalculation, -1, -1, -1, -1, {8}, {2}, 2, 2,
              {"One Sample", "Two One-sided"}, {1}},
        DesignCase{"SignedRank", true, TestSignedRank, KindCalculation, -1, -1, -1, -1, {1}, {}, 1, 2,
              {"Two Samples", "Two One-sided"}, {}},
        DesignCase{"SignTest", true, TestSign, KindCalculation, -1, -1, -1, 0, {1, 7}, {}, 1, 1,
              {"Two Samples", "Two One-sided"}, {}},
        DesignCase{"Bioequivalence", true, TestBioequivalence, KindCalculation, -1, -1, -1, -1, {}, {10, 19}, 1, 3,
              {"Two Samples", "One-sided", "Two-sided"}, {0, 1}},
        DesignCase{"CorrelationOneSample", true, TestCorrelation, KindCalculation, -1, -1, 0, 0, {}, {23}, 1, 1, {}, {}},
        DesignCase{"CorrelationTwoOneSided", true, TestCorrelation, KindCalculation, -1, -1, 0, 2, {}, {}, 1, 3, {}, {}},
        DesignCase{"RegressionTwoSamplesTwoOneSided", true, TestRegression, KindCalculation, -1, -1, 1, 2, {},
              {28, 29, 2}, 2, 3, {}, {}},
        DesignCase{"RegressionOneSampleTwoOneSided", true, TestRegression, KindCalculation, -1, -1, 0, 2, {}, {}, 1, 3, {}, {}},
        DesignCase{"NormalKnownSigmaOneSample", false, DistNormal, KindCalculation, 0, 0, 0, 0, {6}, {0}, 1, 1, {}, {}},
        DesignCase{"NormalKnownSigmaTwoSamples", false, DistNormal, KindCalculation, 0, 0, 1, 1, {6}, {1, 29, 2}, 2, 2, {}, {}},
        DesignCase{"NormalKnownSigmaTwoOneSided", false, DistNormal, KindCalculation, 0, 0, 1, 2, {}, {1, 29, 2}, 2, 3, {}, {}},
        DesignCase{"NormalUnknownSigmaTest", false, DistNormal, KindCalculation, 0, 1, 1, 1, {0, 5}, {1, 2}, 2, 2, {}, {}},
        DesignCase{"NormalUnknownSigmaMonteCarlo", false, DistNormal, KindMonteCarlo, 0, 1, 0, 1, {}, {0}, 1, 2,
              {"Point Estimate"}, {}},
        DesignCase{"NormalConfIntervalKnownSigma", false, DistNormal, KindCalculation, 2, 0, 1, 0, {}, {29, 2}, 2, 2,
              {"One-sided", "Two One-sided"}, {}},
        DesignCase{"NormalConfIntervalUnknownSigma", false, DistNormal, KindCalculation, 2, 1, 1, 1, {0, 5}, {2}, 2, 2,
              {"One-sided", "Two One-sided"}, {}},
        DesignCase{"NormalPointEstimate", false, DistNormal, KindCalculation, 1, 3, 0, 0, {}, {}, 1, 1, {"Two One-sided"}, {}},
        DesignCase{"NormalSdTestTwoSamples", false, DistNormal, KindCalculation, 0, 2, 1, 2, {}, {13, 2}, 2, 3, {}, {0}},
        DesignCase{"NormalSdTestOneSample", false, DistNormal, KindCalculation, 0, 3, 0, 0, {}, {3}, 1, 1, {}, {}},
        DesignCase{"LogNormalShapeUnknown", false, DistLogNormal, KindCalculation, 0, 1, 1, 1, {0, 5}, {10, 2}, 2, 2, {}, {0}},
        DesignCase{"LogNormalMonteCarlo", false, DistLogNormal, KindMonteCarlo, 0, 1, 0, 1, {}, {9}, 1, 2, {"Point Estimate"}, {}},
        DesignCase{"ExponentialLocation", false, DistExponential, KindCalculation, 0, 0, 1, 0, {}, {14}, 1, 1,
              {"Two Samples"}, {}},
        DesignCase{"ExponentialScaleTwoSamples", false, DistExponential, KindCalculation, 0, 1, 1, 2, {}, {16, 2}, 2, 3, {}, {0}},
        DesignCase{"ExponentialEstimate", false, DistExponential, KindCalculation, 1, 2, 1, 1, {}, {2}, 2, 2,
              {"Two One-sided"}, {}},
        DesignCase{"BinomialOneSample", false, DistBinomial, KindCalculation, 0, -1, 0, 0, {1, 2, 7}, {11}, 1, 1, {}, {}},
        DesignCase{"BinomialEstimate", false, DistBinomial, KindCalculation, 2, -1, 1, -1, {1}, {12, 2}, 2, 2,
              {"One-sided", "Two One-sided"}, {}},
        DesignCase{"HypergeometricTwoSamples", false, DistHypergeometric, KindCalculation, 0, -1, 1, 2, {1}, {12, 2, 25}, 2, 3,
              {}, {}},
        DesignCase{"HypergeometricOneSample", false, DistHypergeometric, KindCalculation, 0, -1, 0, 0, {1, 7}, {11}, 1, 1, {}, {}},
        DesignCase{"PoissonMeanOneSample", false, DistPoisson, KindCalculation, 0, 0, 0, 0, {1, 7}, {0}, 1, 1, {}, {}},
        DesignCase{"PoissonHazardTwoSamples", false, DistPoisson, KindCalculation, 0, 1, 1, 1, {1}, {5, 22}, 2, 2, {}, {}},
        DesignCase{"PoissonHazardEstimate", false, DistPoisson, KindCalculation, 1, 1, 1, 1, {1}, {5, 22}, 2, 2,
              {"Two One-sided"}, {}},
        DesignCase{"FinitePopulationMean", false, DistFinitePopulation, KindCalculation, 0, 0, 1, 0, {}, {1, 2, 25}, 2, 1, {}, {}},
        DesignCase{"FinitePopulationProportion", false, DistFinitePopulation, KindCalculation, 0, 1, 0, 0, {1, 7}, {11}, 1, 1,
              {}, {}},
        DesignCase{"BivariateMeans", false, DistBivariate, KindCalculation, 0, 0, 1, 1, {}, {21, 29}, 1, 2, {"Two Samples"}, {}},
        DesignCase{"BivariateSdRatioForcesTest", false, DistBivariate, KindCalculation, 2, 1, -1, -1, {}, {13}, 1, 2,
              {"Two Samples", "Point Estimate", "Conf. Interval"}, {0}},
        DesignCase{"BivariateCorrelation", false, DistBivariate, KindCalculation, 0, 2, -1, 0, {}, {23}, 1, 1,
              {"Two Samples", "Point Estimate"}, {}},
        DesignCase{"BivariateSlopeTwoOneSided", false, DistBivariate, KindCalculation, 0, 3, -1, 2, {}, {29}, 1, 3,
              {"Two Samples"}, {}},
        DesignCase{"BivariateSlopeEstimate", false, DistBivariate, KindCalculation, 2, 3, -1, -1, {}, {29}, 1, 2,
              {"Two Samples", "One-sided", "Two One-sided"}, {}}),
    [](const ::testing::TestParamInfo<DesignCase>& info) { return std::string(info.param.name); });

}  // namespace
