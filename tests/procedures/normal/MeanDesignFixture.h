#pragma once
// Mean designs for the tests of the z and t families: the design settings, the groups and
// boxes the families offer, the parameter list and the catalogue's values.
#include <array>
#include <string>

#include "output/NumberText.h"
#include "procedures/kit/DIMROOT.h"
#include "procedures/kit/FamilyDispatch.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/TESTSTUD.h"
#include "state/DIMGLOB.h"
#include "state/StartUp.h"

namespace meanfixture {

enum class MeanFamily { KnownSigma, UnknownSigma, Unpaired, Paired };

inline const char* FamilyName(MeanFamily f) {
  switch (f) {
    case MeanFamily::KnownSigma: return "Normal mean (sd known)";
    case MeanFamily::UnknownSigma: return "Normal mean (sd unknown)";
    case MeanFamily::Unpaired: return "unpaired t-test";
    case MeanFamily::Paired: return "paired t-test";
  }
  return "";
}

struct MeanDesign {
  MeanFamily family = MeanFamily::KnownSigma;
  Integer samples = 1;
  Integer tails = 2;
  bool left = false;
  std::array<Integer, 3> choices{};  // alternative chosen in each offered group frame
  std::array<bool, 2> boxes{};       // offered boxes ticked
};

// Settings of the design, then the family's groups and boxes (as the option set-ups offer them)
// with the choices ticked, then the parameter list and the catalogue values.
inline void ApplyMeanDesign(const MeanDesign& d) {
  const bool test = d.family == MeanFamily::Unpaired || d.family == MeanFamily::Paired;
  G.TestSelected = ToFlag(test);
  G.TestIndex = d.family == MeanFamily::Paired ? 1 : 0;
  G.DistIndex = 0;
  G.ParListIndex = d.family == MeanFamily::UnknownSigma ? 1 : 0;
  G.Procedure = 0;
  G.NoOfSamples = d.samples;
  G.NoOfTails = d.tails;
  G.LeftTail = ToFlag(d.left);
  G.NoOfIntPar = 0;
  G.NoOfChecks = 0;
  G.OptionValue.fill(0);
  if (d.family == MeanFamily::Paired) {
    G.NoOfChecks = 1;
    G.CheckOption[0] = 0;
  } else if (d.family != MeanFamily::KnownSigma) {
    G.NoOfChecks = 2;
    G.CheckOption[0] = 0;
    G.CheckOption[1] = 5;
  }
  NormalOptions();
  for (Integer i = 0; i < G.NoOfChecks && i < 2; ++i)
    G.OptionValue[G.CheckOption[i]] = d.boxes[i] ? 1 : 0;
  for (Integer k = 0; k < G.NoOfIntPar; ++k) G.IntParChoice[G.IntParGroup[k]] = d.choices[k];

  if (d.family == MeanFamily::KnownSigma)
    NormalParameters();
  else
    TParameters();
  for (Integer i = 0; i <= G.LastPar; ++i) G.ParValues[i] = Val(G.ParDefault[G.ParIndex[i]]);
}

// The family's own value check; search interval and residual are reached through the dispatch,
// as the calculation driver reaches them (the Normal distribution routes to these families).
inline bool Check(MeanFamily f) { return f == MeanFamily::KnownSigma ? NormalCheck() : TCheck(); }
inline void SearchInterval(MeanFamily, Double& lo, Double& hi) { FamilySearchInterval(lo, hi); }
inline Double Residual(MeanFamily) { return FamilyResidual(); }

// The power the design achieves at its current values.
inline Double AchievedPower(MeanFamily f) {
  const Double required = G.ParValues[1];
  G.ParValues[1] = 0;
  const Double power = Residual(f);
  G.ParValues[1] = required;
  return power;
}

struct Solution {
  bool searched = false;  // the search interval was not empty
  Double lo = 0, hi = 0;
  RootResult root;
};

// Solves position calcPar as the calculation driver does: catalogue limits, the family's
// search interval, then the root finder on the residual.
inline Solution Solve(MeanFamily f, Integer calcPar) {
  G.CalcPar = calcPar;
  Solution s;
  s.lo = G.ParLowLimit[G.ParIndex[calcPar]];
  s.hi = G.ParHighLimit[G.ParIndex[calcPar]];
  SearchInterval(f, s.lo, s.hi);
  s.searched = s.lo < s.hi;
  if (s.searched) {
    s.root = FindRoot(
        [f, calcPar](Double x) {
          G.ParValues[calcPar] = x;
          return Residual(f);
        },
        s.lo, s.hi, 0.00001, 500);
  }
  return s;
}

}  // namespace meanfixture
