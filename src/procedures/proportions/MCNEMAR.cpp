/*
 * Plans and simulates McNemar's test of paired proportions. The list holds level, power, p1, a p2
 * entry given as a value, difference or ratio, a diagonal entry and the number of pairs. ReadPairs
 * turns these into p1, p2, the discordant probability psi and n, which the check, search interval,
 * residual and simulation set-up all read. The residual is a z power whose H0 and H1 standard
 * errors differ. The generator draws both discordant counts from the cells that McNemarSimSetup
 * stores, so the set-up must run first.
 */
#include "procedures/proportions/MCNEMAR.h"

#include <cmath>

#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/kit/ParameterList.h"
#include "procedures/normal/TESTNOR.h"
#include "procedures/normal/ZPOWER.h"
#include "state/CatalogueIndex.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/RANDDIST.h"

namespace {

using namespace cat;

// Positions 0 and 1 hold the level and the power.
constexpr Integer Proportion1Pos = 2, Proportion2Pos = 3, DiagonalPos = 4, PairsPos = 5;

Integer Proportion2Choice = 0;
// The entry at 4: Proportion 11 (0) or Proportion 10 + Proportion 01 (1).
Integer DiagonalChoice = 1;

PairedProportions ReadPairs() {
  PairedProportions v;
  v.p1 = PositionValue(Proportion1Pos);
  v.p2 = SecondPositionValue(Proportion2Pos, v.p1, Proportion2Choice);
  const Double entry = PositionValue(DiagonalPos);
  // A given p11 is turned into psi: p1 = p11 + p10 and p2 = p11 + p01, so psi = p1 + p2 - 2 p11.
  // For example, 0.3, 0.5 and 0.2 give 0.4.
  v.psi = DiagonalChoice == 1 ? entry : v.p1 + v.p2 - 2 * entry;
  v.n = PositionValue(PairsPos);
  return v;
}

void McNemarParameters() {
  Proportion2Choice = ChoiceOfGroup(0);
  DiagonalChoice = ChoiceOfGroup(1);
  SetParameterList(
      {SignificanceLevel, Power, H1Proportion1,
       ChooseInt(Proportion2Choice, H1Proportion2, H1Proportion2Difference, H1Proportion2Ratio),
       DiagonalChoice == 0 ? H1Proportion11 : H1Prop10Plus01, PairCount});
}

// The range of the entry at 4 that keeps the four cell probabilities non-negative.
void DiagonalBounds(Double p1, Double p2, Double& lo, Double& hi) {
  // p10 and p01 are (psi ∓ delta)/2, p11 is (p1 + p2 - psi)/2 and p00 is 1 - (p1 + p2 + psi)/2,
  // which gives these limits. For example, p1 = 0.3 and p2 = 0.5 give psi in [0.2, 0.8].
  if (DiagonalChoice == 1) {
    lo = std::fabs(p2 - p1);
    hi = MinDbl(p1 + p2, 2 - p1 - p2);
  } else {
    // p11 is at most each margin and at least p1 + p2 - 1, so that p00 is not negative.
    lo = MaxDbl(0, p1 + p2 - 1);
    hi = MinDbl(p1, p2);
  }
}

bool McNemarCheck() {
  if (!CheckSecondValue(Proportion1Pos, Proportion2Pos, G.ParLowLimit[H1Proportion1],
                        G.ParHighLimit[H1Proportion1], Proportion2Choice))
    return false;
  const PairedProportions v = ReadPairs();
  Double lo = 0, hi = 0;
  DiagonalBounds(v.p1, v.p2, lo, hi);
  // The diagonal entry is checked against bounds that move with the entries at positions 2 and 3.
  return CheckDerived(DiagonalPos, lo, hi, {Proportion1Pos, Proportion2Pos});
}

// The four cell probabilities p10, p01, p11, p00 at the current values.
void CellProbabilities(Double cells[4]) {
  const PairedProportions v = ReadPairs();
  const Double delta = v.p2 - v.p1, margins = v.p1 + v.p2;
  // With p1 = 0.3, p2 = 0.5 and psi = 0.4 this gives p10 = 0.1, p01 = 0.3, p11 = 0.2 and p00 =
  // 0.4, which sum to 1.
  cells[0] = (v.psi - delta) / 2;
  cells[1] = (v.psi + delta) / 2;
  cells[2] = (margins - v.psi) / 2;
  cells[3] = 1 - (margins + v.psi) / 2;
}

// Each cell probability is linear in the calculated proportion x; read each line from its
// values at x = 0 and x = 1 and keep it non-negative.
void KeepCellsNonNegative(Double& lo, Double& hi) {
  // ReadPairs reads the calculated position, so 0 and 1 are written there in turn and the user's
  // value is restored afterward.
  Double& x = G.ParValues[G.CalcPar];
  const Double saved = x;
  Double at0[4], at1[4];
  x = 0;
  CellProbabilities(at0);
  x = 1;
  CellProbabilities(at1);
  x = saved;
  // The root -b/a of a rising line is a lower bound and that of a falling line an upper bound. A
  // flat negative line is never allowed, so the interval is emptied.
  for (int i = 0; i < 4; ++i) {
    const Double a = at1[i] - at0[i], b = at0[i];
    if (a > 0)
      lo = MaxDbl(lo, -b / a);
    else if (a < 0)
      hi = MinDbl(hi, -b / a);
    else if (b < 0)
      lo = hi;
  }
}

void McNemarSearchInterval(Double& lo, Double& hi) {
  // The diagonal entry is searched only within the bounds that keep every cell non-negative.
  if (G.CalcPar == DiagonalPos) {
    const PairedProportions v = ReadPairs();
    Double dlo = 0, dhi = 0;
    DiagonalBounds(v.p1, v.p2, dlo, dhi);
    lo = MaxDbl(lo, dlo);
    hi = MinDbl(hi, dhi);
  } else if (G.CalcPar == Proportion1Pos || G.CalcPar == Proportion2Pos) {
    // A difference with the discordant probability given leaves p1 out of the power.
    if (G.CalcPar == Proportion1Pos && Proportion2Choice == 1 && DiagonalChoice == 1) {
      // Setting lo = hi leaves no interval to search.
      lo = hi;
      return;
    }
    LimitEffectPair(lo, hi, Proportion1Pos, G.ParLowLimit[H1Proportion1],
                    G.ParHighLimit[H1Proportion1], Proportion2Choice);
    KeepCellsNonNegative(lo, hi);
  }
}

Double McNemarResidual() {
  const PairedProportions v = ReadPairs();
  const Double delta = v.p2 - v.p1;
  // The z is built on the mean of the pair differences. Its variance is psi/n under H0 and (psi -
  // delta^2)/n under H1, and the max with 0 stops a negative value under the root. For example,
  // psi = 0.4, delta = 0.2 and n = 100 give s0 = 0.063 and s1 = 0.060.
  const Double s0 = std::sqrt(v.psi / v.n);
  const Double s1 = std::sqrt(MaxDbl(0, v.psi - delta * delta) / v.n);
  return ZPowerResidual(ReadTestSettings(), delta, 0, s0, s1);
}

// The discordant cells "10" and "01" under H0 (row 0) and H1 (row 1).
Double SimCell[2][2] = {{0, 0}, {0, 0}};

Single SimulatedPValue(Integer, Integer, const SimDesign&, const SimWork& work) {
  return McNemarPValue(Long(work.sum1), Long(work.sum2));
}

void ResetChoices() {
  Proportion2Choice = 0;
  DiagonalChoice = 1;
}

}  // namespace

void McNemarSimSetup(SimDesign& design) {
  const PairedProportions v = ReadPairs();
  const Double delta = v.p2 - v.p1;
  // H0 splits psi evenly between the two discordant cells. H1 uses the cells implied by delta.
  SimCell[0][0] = SimCell[0][1] = v.psi / 2;
  SimCell[1][0] = (v.psi - delta) / 2;
  SimCell[1][1] = (v.psi + delta) / 2;
  design.h0 = 0;
  design.h1 = 1;
}

void McNemarSimGenerate(Integer d1, Integer, Single hypothesis, const SimDesign&, SimWork& work) {
  const Double* cell = SimCell[hypothesis > 0.5f ? 1 : 0];
  // b counts "10" pairs among d1. c then draws "01" among the remaining pairs with probability
  // p01/(1 - p10), which together reproduce the multinomial cell counts. If p10 is 1, no pairs
  // remain for c.
  const Long b = BinomialRandom(d1, cell[0]);
  const Double rest = 1 - cell[0];
  const Long c = rest > 0 ? BinomialRandom(d1 - b, MinDbl(1, cell[1] / rest)) : 0;
  work.sum1 += Single(b);
  work.sum2 += Single(c);
}

Single McNemarPValue(Long b, Long c) {
  // With no discordant pairs the z is undefined, so the p-value is 1.
  if (b + c <= 0) return 1;
  // For example, b = 10 and c = 20 give z = 10 / sqrt(30) = 1.83.
  const Double z = (c - b) / std::sqrt(Double(b + c));
  return TailPValue(ReadTestSettings(), Single(z), 0, 1, 0, 0, NormalCdf);
}

const Family McNemarFamily{.parameters = McNemarParameters,
                           .check = McNemarCheck,
                           .searchInterval = McNemarSearchInterval,
                           .residual = McNemarResidual,
                           .simSetup = McNemarSimSetup,
                           .simGenerate = McNemarSimGenerate,
                           .simPValue = SimulatedPValue,
                           .reset = ResetChoices};
