#pragma once
// The designs of the two menus and their option set-ups: which check boxes and interchangeable
// groups the selection form offers, and which choices it disables, for each combination of
// samples, tails, procedure and parameter-list entry.
#include <initializer_list>
#include <string>
#include <vector>

#include "state/Types.h"

// Indexes of the "&Test Procedures" menu (missing indexes are separators).
enum TestMenuIndex : Integer {
  TestUnpairedT = 0,
  TestPairedT = 1,
  TestAnova = 2,
  TestFisher = 4,
  TestMcNemar = 5,
  TestChiSquare = 6,
  TestLifeTable = 8,
  TestLogRank = 9,
  TestEventsLogRank = 10,
  TestRankSum = 12,
  TestSignedRank = 13,
  TestSign = 14,
  TestBioequivalence = 16,
  TestCorrelation = 17,
  TestRegression = 18
};
constexpr Integer LastTestMenuIndex = 18;

// Indexes of the "&Sample Distributions" menu (missing indexes are separators).
enum DistMenuIndex : Integer {
  DistNormal = 0,
  DistLogNormal = 1,
  DistExponential = 2,
  DistBinomial = 4,
  DistHypergeometric = 5,
  DistPoisson = 6,
  DistFinitePopulation = 8,
  DistBivariate = 10
};
constexpr Integer LastDistMenuIndex = 10;

struct Family;

// One design of a menu: its caption with accelerator, its option set-up, the family that
// computes it (nullptr while its computations are open), whether a Monte Carlo session offers
// it (test procedures), and for a sample distribution the entries of its parameter list. This
// row is the one place that says what a design can do.
struct DesignEntry {
  const char* Caption;
  void (*Options)();
  const Family* Computes;
  bool OfferedInSimulation;
  std::vector<std::string> ParameterList;
};

// The design at a menu index, or nullptr for a separator or an index outside the menu.
const DesignEntry* TestProcedureEntry(int index);
const DesignEntry* SampleDistributionEntry(int index);
// The row of the current design (TestSelected, TestIndex, DistIndex), or nullptr.
const DesignEntry* CurrentDesignEntry();

// True when the current design has no family (its computations are open); such a design
// refuses its parameter list.
bool DesignComputationsOpen();

// NoOfIntPar and NoOfChecks to 0, the procedure restrictions of a sample distribution, then
// the option set-up of the current design.
void InitDesignOptions();
// Fills ParListText and lstParList for a distribution and selects entry ParListIndex, which
// raises the list's Click handling.
void FillParameterList(Integer& distIndex);

// Building blocks of the option set-ups.
void OfferBoxes(std::initializer_list<Integer> options);  // NoOfChecks, CheckOption
void OfferGroups(std::initializer_list<Integer> groups);  // NoOfIntPar, IntParGroup
void HideThirdAlternative(int frame);                     // the frame's group has two
bool OneSample();
bool TwoSamples();
bool TwoOneSided();

// Option set-ups of the designs whose computations are left open.
void AnovaOptions();
void FisherOptions();
void McNemarOptions();
void ChiSquareOptions();
void LifeTableOptions();
void LogRankOptions();
void EventsLogRankOptions();
void RankSumOptions();
void SignedRankOptions();
void SignTestOptions();
void BioequivalenceOptions();
void CorrelationTestOptions();
void RegressionTestOptions();
void LogNormalOptions();
void LogNormalTestOptions();
void ExponentialOptions();
void ExponentialTestOptions();
void BinomialOptions();
void BinomialTestOptions();
void HypergeometricOptions();
void ProportionTestOptions();
void PoissonOptions();
void PoissonTestOptions();
void FinitePopulationOptions();
void BivariateOptions();
void PairedMeanOptions();
void SdRatioOptions();
void SlopeTestOptions();
void BivariateEstimateOptions();
