/*
 * Lists the designs of both menus as rows in menu order, with separator rows at the gaps, and
 * turns the current design into what the selection form offers. InitDesignOptions clears the box
 * and group counts and restricts tails for a sample-distribution estimation. It then runs the
 * row's Options routine, which fills CheckOption and IntParGroup through OfferBoxes and
 * OfferGroups and disables or hides choices on frmShowSmp. Those routines read NoOfSamples,
 * NoOfTails, Procedure and ParListIndex. A Disable call that moves a selection runs a nested
 * refresh, so any read after it sees the moved value.
 */
#include "design/INITSMP.h"

#include <array>

#include "design/SELLIST.h"
#include "procedures/anova/ANOVA.h"
#include "procedures/bivariate/BIVARIATE.h"
#include "procedures/bivariate/CORRELATION.h"
#include "procedures/bivariate/REGRESSION.h"
#include "procedures/discrete/BINOMIAL.h"
#include "procedures/discrete/FINITEPOP.h"
#include "procedures/discrete/HYPERGEOM.h"
#include "procedures/discrete/SIGNTEST.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/normal/PARNORM.h"
#include "procedures/normal/TESTSTUD.h"
#include "procedures/proportions/CHISQUARE.h"
#include "procedures/proportions/FISHER.h"
#include "procedures/proportions/MCNEMAR.h"
#include "procedures/rank/RANKSUM.h"
#include "procedures/rank/SIGNEDRANK.h"
#include "procedures/rates/POISSON.h"
#include "procedures/survival/EVENTSLOGRANK.h"
#include "procedures/survival/LIFETABLE.h"
#include "procedures/survival/LOGRANK.h"
#include "procedures/transformed/BIOEQUIVALENCE.h"
#include "procedures/transformed/EXPONENTIAL.h"
#include "procedures/transformed/LOGNORMAL.h"
#include "state/DIMGLOB.h"

namespace {

// A row with a null caption is a separator: EntryAt returns nullptr for it, so neither menu lookup
// yields a design there.
const DesignEntry Separator{nullptr, nullptr, nullptr, false, {}};

// Rows sit at their TestMenuIndex values, so the row order must follow the enum. A longer list
// fails to compile; a shorter one leaves value-initialized rows with null captions, which read as
// separators.
const std::array<DesignEntry, LastTestMenuIndex + 1> TestProcedures{{
    {"Student's &unpaired t-test", TOptions, &StudentTFamily, true, {}},
    {"Student's &paired t-test", TOptions, &StudentTFamily, true, {}},
    {"&ANOVA (one-way)", AnovaOptions, &AnovaFamily, false, {}},
    Separator,
    {"&Fisher's exact test", FisherOptions, &FisherFamily, true, {}},
    {"&McNemar's test", McNemarOptions, &McNemarFamily, true, {}},
    {"&Chi2 test ", ChiSquareOptions, &ChiSquareFamily, true, {}},
    Separator,
    {"&Life table (Mantel-Haenszel)", LifeTableOptions, &LifeTableFamily, true, {}},
    {"L&og rank test", LogRankOptions, &LogRankFamily, true, {}},
    {"Log rank test (&No of Events)", EventsLogRankOptions, &EventsLogRankFamily, false, {}},
    Separator,
    {"&Wilcoxon rank-sum test", RankSumOptions, &RankSumFamily, false, {}},
    {"Wilco&xon signed-rank test", SignedRankOptions, &SignedRankFamily, false, {}},
    {"&Sign test", SignTestOptions, &SignTestFamily, false, {}},
    Separator,
    {"&Bioequivalence test", BioequivalenceOptions, &BioequivalenceFamily, true, {}},
    {"Corr&elation coefficient test", CorrelationTestOptions, &CorrelationTestFamily, false, {}},
    {"&Regression coefficient test", RegressionTestOptions, &RegressionTestFamily, false, {}},
}};

// FillParameterList copies each row's parameter list into ParListText, and Entry() counts into it.
// The set-ups below that test Entry() therefore depend on this order; for example, Poisson entry 1
// is the hazard rate.
const std::array<DesignEntry, LastDistMenuIndex + 1> SampleDistributions{{
    {"&Normal Distribution",
     NormalDistOptions,
     &NormalDistFamily,
     true,
     {"mean (std.dev. known)", "mean (std.dev. unknown)", "std.dev. (mean known)",
      "std.dev. (mean unknown)"}},
    {"&Log Normal Distribution",
     LogNormalOptions,
     &LogNormalFamily,
     true,
     {"median (shape known)", "median (shape unknown)"}},
    {"&Exponential Distribution",
     ExponentialOptions,
     &ExponentialFamily,
     true,
     {"location (scale known)", "scale (location known)", "scale (location unknown)"}},
    Separator,
    {"&Binomial Distribution", BinomialOptions, &BinomialFamily, true, {"proportion"}},
    {"&Hypergeometric Distribution",
     HypergeometricOptions,
     &HypergeometricFamily,
     true,
     {"proportion"}},
    {"&Poisson Distribution", PoissonOptions, &PoissonFamily, true, {"mean", "hazard rate"}},
    Separator,
    {"&Finite Population",
     FinitePopulationOptions,
     &FinitePopulationFamily,
     true,
     {"population mean", "population proportion"}},
    Separator,
    {"Bi&variate Normal Distribution",
     BivariateOptions,
     &BivariateFamily,
     true,
     {"mean 2 - mean 1", "std.dev.2 / std.dev.1", "correlation coefficient",
      "regression coefficient"}},
}};

template <std::size_t N>
const DesignEntry* EntryAt(const std::array<DesignEntry, N>& menu, int index) {
  // The index is checked before menu[index] is read. For the test menu, index 3 yields nullptr as
  // a separator and 19 yields nullptr as past the end.
  if (index < 0 || index >= int(N) || menu[index].Caption == nullptr) return nullptr;
  return &menu[index];
}

bool TestProcedure() { return IsTrue(G.TestSelected); }
bool Estimation() { return G.Procedure > 0; }  // Point Estimate or Conf. Interval
Integer Entry() { return G.ParListIndex; }

// The first box decides some designs' groups (BoxTicked(0) below). Its value is the one the form
// is about to show, so the groups offered always match the box.

// Designs of two samples only, with a one-sided or two-sided test.
void TwoSampleTestRestrictions() {
  // A selected one-sample option is first moved to two samples by a click, which refreshes the
  // form nested inside this call, and only then disabled.
  DisableOneSample();
  DisableTwoOneSided();
}

void OneSampleTestRestrictions() {
  DisableTwoSamples();
  DisableTwoOneSided();
}

// Groups that depend on one and two samples with one- or two-sided tests, and on two samples
// only for two one-sided tests (the common shape of the sample-distribution tests).
void GroupsByTails(std::initializer_list<Integer> oneSample,
                   std::initializer_list<Integer> twoSamples) {
  // Two samples take their groups whatever the tails. One sample with two one-sided tests gets
  // none, and NoOfIntPar stays at the 0 InitDesignOptions set.
  if (TwoSamples())
    OfferGroups(twoSamples);
  else if (!TwoOneSided())
    OfferGroups(oneSample);
}

// Two-sample groups of an estimation; one sample offers none.
void EstimationGroups(std::initializer_list<Integer> twoSamples) {
  if (TwoSamples()) OfferGroups(twoSamples);
}

}  // namespace

const DesignEntry* TestProcedureEntry(int index) { return EntryAt(TestProcedures, index); }
const DesignEntry* SampleDistributionEntry(int index) {
  return EntryAt(SampleDistributions, index);
}

const DesignEntry* CurrentDesignEntry() {
  return TestProcedure() ? TestProcedureEntry(G.TestIndex) : SampleDistributionEntry(G.DistIndex);
}

bool DesignComputationsOpen() {
  const DesignEntry* design = CurrentDesignEntry();
  // A missing row also counts as open, so a separator or an out-of-range index never reaches a
  // family.
  return design == nullptr || design->Computes == nullptr;
}

void InitDesignOptions() {
  // The counts go to 0 first, so a set-up that offers no boxes or groups keeps none from the
  // previous design.
  G.NoOfIntPar = 0;
  G.NoOfChecks = 0;
  const DesignEntry* design = CurrentDesignEntry();
  // A sample-distribution estimation loses two one-sided tests, and procedure 2 loses one-sided
  // ones as well. These run before the row's set-up so that it reads the moved tails.
  if (!TestProcedure() && Estimation()) {
    DisableTwoOneSided();
    if (G.Procedure == 2) DisableOneSided();
  }
  // A separator leaves both counts at 0, so the form shows only the base options.
  if (design) design->Options();
}

void FillParameterList(Integer& distIndex) {
  ListBox& list = frmShowSmp.lstParList;
  // The list is emptied and deselected before refilling. SetListIndexAndClick below then always
  // sees a change and raises the Click, even when ParListIndex equals the old index.
  list.Items.clear();
  list.ListIndex = -1;
  const DesignEntry* design = SampleDistributionEntry(distIndex);
  // A separator gives an empty list; index 0 is then out of range and no Click is raised.
  G.ParListText = design ? design->ParameterList : std::vector<std::string>{};
  list.Items = G.ParListText;
  // A negative index (nothing selected) starts at the first entry as well.
  if (G.ParListIndex < 0 || G.ParListIndex > Integer(G.ParListText.size()) - 1) G.ParListIndex = 0;
  // With the clamp above, an index of 3 kept from the Normal list's four entries becomes 0 for
  // Poisson's two. The Click reads the list and refreshes the whole form.
  SetListIndexAndClick(G.ParListIndex);
}

// ---- Building blocks ----

void OfferBoxes(std::initializer_list<Integer> options) {
  // The numbers are option indexes into OptionLabel and OptionValue; the box at position i shows
  // option CheckOption[i].
  G.NoOfChecks = 0;
  for (Integer option : options) G.CheckOption[G.NoOfChecks++] = option;
}

void OfferGroups(std::initializer_list<Integer> groups) {
  // Each call starts again at position 0 and replaces the groups of an earlier call; the group at
  // position k goes to frame k.
  G.NoOfIntPar = 0;
  for (Integer group : groups) G.IntParGroup[G.NoOfIntPar++] = group;
}

// ResetSelectionForm makes every alternative visible again on each refresh, so the hiding lasts
// only for the current set-up.
void HideThirdAlternative(int frame) { frmShowSmp.optIntPar[frame][2].Visible = false; }

bool OneSample() { return G.NoOfSamples == 1; }
bool TwoSamples() { return G.NoOfSamples == 2; }
// NoOfTails 3 is the third tails option, the one Bioequivalence forces.
bool TwoOneSided() { return G.NoOfTails == 3; }

// ---- Test procedures ----

void AnovaOptions() {
  // ANOVA disables every samples option, offers neither one-sided nor two one-sided tests, and
  // hides the left-tail box.
  for (OptionButton& option : frmShowSmp.optSamples) option.Enabled = false;
  DisableOneSided();
  DisableTwoOneSided();
  frmShowSmp.chkLeftTail.Visible = false;
  OfferGroups({17, 18});
}

void FisherOptions() {
  G.NoOfSamples = 2;
  TwoSampleTestRestrictions();
  OfferGroups({12, 2});
}

void McNemarOptions() {
  // The restriction may click the one-sample option. Setting NoOfSamples afterwards keeps it at 1
  // even when no samples option was selected.
  OneSampleTestRestrictions();
  G.NoOfSamples = 1;
  OfferGroups({12, 20});
  // Group 20 in frame 1 offers two alternatives.
  HideThirdAlternative(1);
}

void ChiSquareOptions() {
  // Chi2 takes Fisher's samples, tails and groups, and adds box option 1.
  FisherOptions();
  OfferBoxes({1});
}

void LifeTableOptions() {
  TwoSampleTestRestrictions();
  OfferBoxes({3});
  // With Incidence ticked, frame 0 shows group 7, otherwise 5. This is the same choice
  // ShowHazardOrIncidenceGroups makes when the box is clicked later.
  OfferGroups({Integer(BoxTicked(0) ? 7 : 5), 2});
}

void LogRankOptions() {
  TwoSampleTestRestrictions();
  OfferBoxes({3});
  // Log rank varies frame 1 as well: group 30 with the box ticked, 8 without.
  if (BoxTicked(0))
    OfferGroups({7, 30, 2});
  else
    OfferGroups({5, 8, 2});
}

// With a box that shows or hides frame 1, the group of frame 1 is set either way, so that the
// frame offers its own captions when a click on the box shows it.
void EventsLogRankOptions() {
  TwoSampleTestRestrictions();
  OfferBoxes({4});
  OfferGroups({12, 2});
  // A ticked box leaves only frame 0, matching ShowSecondGroup(!firstTicked) in
  // CheckOptionChanged.
  if (BoxTicked(0)) G.NoOfIntPar = 1;
}

void RankSumOptions() {
  TwoSampleTestRestrictions();
  OfferBoxes({8});
  OfferGroups({2, 26});
  // The rule here is reversed: frame 1 shows only with box 0 ticked, as
  // ShowSecondGroup(firstTicked) does.
  if (!BoxTicked(0)) G.NoOfIntPar = 1;
  HideThirdAlternative(1);
}

void SignedRankOptions() {
  OneSampleTestRestrictions();
  OfferBoxes({1});
}

void SignTestOptions() {
  OneSampleTestRestrictions();
  OfferBoxes({1, 7});
}

void BioequivalenceOptions() {
  // Bioequivalence sets one sample and two one-sided tests directly in the globals and disables
  // the other options, with no click and so no nested refresh.
  G.NoOfSamples = 1;
  frmShowSmp.optSamples[1].Enabled = false;
  G.NoOfTails = 3;
  frmShowSmp.optTails[0].Enabled = false;
  frmShowSmp.optTails[1].Enabled = false;
  OfferGroups({10, 19});
  HideThirdAlternative(0);
  HideThirdAlternative(1);
}

void CorrelationTestOptions() {
  // Two samples lose two one-sided tests first. The return is therefore reached only by a
  // one-sample, two one-sided design, which gets no groups.
  if (TwoSamples()) DisableTwoOneSided();
  if (TwoOneSided()) return;
  if (TwoSamples())
    OfferGroups({24, 2});
  else
    OfferGroups({23});
}

// Two samples get three groups; one sample gets group 27 unless the tests are two one-sided.
void RegressionTestOptions() { GroupsByTails({27}, {28, 29, 2}); }

// ---- Sample distributions ----

void LogNormalOptions() {
  // Boxes 0 and 5 are offered only for entry 1 outside a Monte Carlo session; an estimation then
  // takes the normal distribution's set-up.
  if (Entry() == 1 && !MonteCarloSession()) OfferBoxes({0, 5});
  if (Estimation())
    NormalDistOptions();
  else
    LogNormalTestOptions();
}

void LogNormalTestOptions() {
  GroupsByTails({9}, {10, 2});
  // With two samples, frame 0 shows two alternatives.
  if (TwoSamples()) HideThirdAlternative(0);
}

void ExponentialOptions() {
  // The location entry allows only one sample. Its test offers group 14 unless two one-sided, and
  // its estimation offers nothing, because EstimationGroups needs two samples.
  if (Entry() == 0) DisableTwoSamples();
  if (Estimation())
    EstimationGroups({2});
  else if (Entry() != 0)
    ExponentialTestOptions();
  else if (OneSample() && !TwoOneSided())
    OfferGroups({14});
}

void ExponentialTestOptions() {
  GroupsByTails({15}, {16, 2});
  // With two samples, frame 0 shows two alternatives.
  if (TwoSamples()) HideThirdAlternative(0);
}

void BinomialOptions() {
  // Tests go entirely to BinomialTestOptions; an estimation offers box 1 and the two-sample
  // groups.
  if (!Estimation()) {
    BinomialTestOptions();
    return;
  }
  OfferBoxes({1});
  EstimationGroups({12, 2});
}

void BinomialTestOptions() {
  // Box 1 is disabled for two samples with two one-sided tests. CheckOptionChanged keeps the
  // converse rule, disabling two one-sided tests while box 1 is ticked with two samples.
  frmShowSmp.chkCheck[1].Enabled = !(TwoSamples() && TwoOneSided());
  if (OneSample())
    OfferBoxes({1, 2, 7});
  else
    OfferBoxes({1, 2});
  GroupsByTails({11}, {12, 2});
}

void HypergeometricOptions() {
  // Box 1 is offered for an estimation; a test replaces the offer in ProportionTestOptions.
  OfferBoxes({1});
  if (Estimation())
    EstimationGroups({12, 2, 25});
  else
    ProportionTestOptions();
}

void ProportionTestOptions() {
  // One sample gets option 7 as a second box.
  if (OneSample())
    OfferBoxes({1, 7});
  else
    OfferBoxes({1});
  GroupsByTails({11}, {12, 2, 25});
}

// Poisson groups: mean (entry 0) or hazard rate (entry 1).
namespace {
void PoissonTwoSampleGroups() {
  if (Entry() == 0)
    OfferGroups({1, 2});
  else
    OfferGroups({5, 22});
}
}  // namespace

void PoissonOptions() {
  // Box 1 is offered first. PoissonTestOptions replaces it, and a one-sample estimation keeps it
  // with no groups.
  OfferBoxes({1});
  if (!Estimation())
    PoissonTestOptions();
  else if (TwoSamples())
    PoissonTwoSampleGroups();
}

void PoissonTestOptions() {
  if (OneSample())
    OfferBoxes({1, 7});
  else
    OfferBoxes({1});
  // Two samples take the mean or hazard-rate groups. One sample takes group 0 for the mean or 4
  // for the hazard rate, and a two one-sided one-sample test takes none.
  if (TwoSamples())
    PoissonTwoSampleGroups();
  else if (!TwoOneSided())
    OfferGroups({Integer(Entry() == 0 ? 0 : 4)});
}

void FinitePopulationOptions() {
  // Entry 1 is set up as the hypergeometric design; entry 0 uses its own groups.
  if (Entry() == 1)
    HypergeometricOptions();
  else if (Estimation())
    EstimationGroups({2, 25});
  else
    GroupsByTails({0}, {1, 2, 25});
}

void BivariateOptions() {
  // Only one sample is allowed. Entry 1 switches to the test by a click, a nested refresh that
  // runs this set-up again, then disables both estimation options.
  DisableTwoSamples();
  if (Entry() == 1) {
    SelectProcedure(0);
    frmShowSmp.optProcedure[1].Enabled = false;
    frmShowSmp.optProcedure[2].Enabled = false;
  }
  // Entry 2 allows no point estimate.
  if (Entry() == 2) DisablePointEstimate();
  // Tests dispatch on the entry, with entry 2 reusing the correlation test set-up; an estimation
  // offers groups only for entries 0 and 3.
  if (!Estimation()) {
    switch (Entry()) {
      case 0: PairedMeanOptions(); break;
      case 1: SdRatioOptions(); break;
      case 2: CorrelationTestOptions(); break;
      case 3: SlopeTestOptions(); break;
      default: break;
    }
  } else if (Entry() == 0 || Entry() == 3) {
    BivariateEstimateOptions();
  }
}

void PairedMeanOptions() {
  // Returns with no groups unless there is one sample; two one-sided tests get group 29 alone.
  if (!OneSample()) return;
  if (TwoOneSided())
    OfferGroups({29});
  else
    OfferGroups({21, 29});
}

void SdRatioOptions() {
  // The ratio offers group 13 with two alternatives for any tails.
  OfferGroups({13});
  HideThirdAlternative(0);
}

void SlopeTestOptions() {
  // Same shape as PairedMeanOptions, with group 27 in place of 21.
  if (!OneSample()) return;
  if (TwoOneSided())
    OfferGroups({29});
  else
    OfferGroups({27, 29});
}

void BivariateEstimateOptions() {
  if (OneSample()) OfferGroups({29});
}
