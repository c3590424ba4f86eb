// The search-interval rules of CHECKSEARCH.
#include <limits>

#include "output/DIMGNRL.h"
#include "procedures/kit/CHECKSEARCH.h"
#include "procedures/kit/FamilyKit.h"
#include "state/DIMGLOB.h"

namespace {

constexpr Double Unbounded = std::numeric_limits<Double>::infinity();
// The smallest sample size a calculation may return; a Single constant, widened.
constexpr Double MinSampleSize = static_cast<Double>(2.00001f);

bool RightTail() { return !IsTrue(G.LeftTail); }

void MakeEmpty(Double& lo, Double& hi) { lo = hi; }

// An H1 effect entered relative to ref must lie strictly on the tail's side of it.
bool EffectOnTailSide(Double e, Double ref) { return RightTail() ? e > ref : e <= ref; }

// Keeps x + shift within [L, U] for every x of [lo, hi].
void KeepSumWithin(Double& lo, Double& hi, Double L, Double U, Double shift) {
  lo = MaxDbl(lo, L - shift);
  hi = MinDbl(hi, U - shift);
}

// Keeps x * factor within [L, U]; no x does so when the factor is 0 (returns false).
bool KeepProductWithin(Double& lo, Double& hi, Double L, Double U, Double factor) {
  if (factor == 0) return false;
  lo = MaxDbl(lo, (factor > 0 ? L : U) / factor);
  hi = MinDbl(hi, (factor > 0 ? U : L) / factor);
  return true;
}

// The calculated value moves H1 in the same direction when rising is true: it then has to stay
// on the tail's side of v, otherwise on the other side.
void LimitTowardTail(Double& lo, Double& hi, Double v, bool rising) {
  if (rising) {
    LimitByH0(lo, hi, v);
  } else {
    LimitByH1(lo, hi, v);
  }
}

// The calculated value plays H0 (or H1) against v: the bound on that side is replaced.
void SetBoundAsH0(Double& lo, Double& hi, Double v) { (RightTail() ? hi : lo) = v; }
void SetBoundAsH1(Double& lo, Double& hi, Double v) { (RightTail() ? lo : hi) = v; }

// Sample size 1 (size1) or the size-2 entry is calculated and the other member is `other`:
// both sizes stay at m or more.
void LimitSizeBy(bool size1, Double other, Double m, Double& lo) {
  switch (G.EffectForm) {
    case 1: lo = size1 ? MaxDbl(m - other, m) : m - other; break;
    case 2: lo = size1 ? MaxDbl(m / other, m) : m / other; break;
    default: break;  // a size given as a value keeps its catalogue limits
  }
}

struct Candidate {
  Double lo = -Unbounded, hi = Unbounded;
  bool empty = false;
};

// One sample, H0 calculated, H1 entry e.
Candidate H0Candidate(Double e, Double L, Double U, Integer c) {
  Candidate k{L, U};
  switch (c) {
    case 0: LimitByH1(k.lo, k.hi, e); break;
    case 1:
      KeepSumWithin(k.lo, k.hi, L, U, e);
      k.empty = !EffectOnTailSide(e, 0);
      break;
    case 2:
      k.empty = !KeepProductWithin(k.lo, k.hi, L, U, e);
      LimitTowardTail(k.lo, k.hi, 0, e > 1);
      break;
    default: return Candidate{};
  }
  return k;
}

// One sample, H1 entry calculated, H0 value h0.
Candidate H1EntryCandidate(Double h0, Double L, Double U, Integer c) {
  Candidate k;
  switch (c) {
    case 0:
      k = Candidate{L, U};
      LimitByH0(k.lo, k.hi, h0);
      break;
    case 1:
      KeepSumWithin(k.lo, k.hi, L, U, h0);
      LimitByH0(k.lo, k.hi, 0);
      break;
    case 2:
      k.empty = !KeepProductWithin(k.lo, k.hi, L, U, h0);
      LimitTowardTail(k.lo, k.hi, 1, h0 > 0);
      break;
  }
  return k;
}

// Two samples, Mean 1 calculated: the H1 difference stays beyond d0.
void LimitMean1(Double& lo, Double& hi, Double d0, Double e, Double L, Double U, Integer c) {
  switch (c) {
    case 0: LimitByH1(lo, hi, e - d0); break;
    case 1:
      KeepSumWithin(lo, hi, L, U, e);
      if (!EffectOnTailSide(e, d0)) MakeEmpty(lo, hi);
      break;
    case 2:
      if (!KeepProductWithin(lo, hi, L, U, e) || e == 1) {
        MakeEmpty(lo, hi);
      } else {
        LimitTowardTail(lo, hi, d0 / (e - 1), e > 1);
      }
      break;
  }
}

// Two samples, the Mean-2 entry calculated.
void LimitMean2Entry(Double& lo, Double& hi, Double d0, Double m1, Double L, Double U, Integer c) {
  switch (c) {
    case 0: LimitByH0(lo, hi, m1 + d0); break;
    case 1:
      KeepSumWithin(lo, hi, L, U, m1);
      LimitByH0(lo, hi, d0);
      break;
    case 2:
      if (!KeepProductWithin(lo, hi, L, U, m1)) {
        MakeEmpty(lo, hi);
      } else {
        LimitTowardTail(lo, hi, d0 / m1 + 1, m1 > 0);
      }
      break;
  }
}

}  // namespace

void OrderLimits(Integer p, Double& lo, Double& hi) {
  if (G.CalcPar == p) hi = PositionValue(p + 1);
  if (G.CalcPar == p + 1) lo = PositionValue(p);
}

void LimitSecondValue(Double& lo, Double& hi, Integer p, Double L, Double U, Integer c) {
  const bool secondCalculated = G.CalcPar == p + 1;
  if (G.CalcPar != p && !secondCalculated) return;
  const Double known = secondCalculated ? PositionValue(p) : PositionValue(p + 1);
  switch (c) {
    case 0:
      if (secondCalculated) {
        lo = L;
        hi = U;
      }
      break;
    case 1: KeepSumWithin(lo, hi, L, U, known); break;
    case 2:
      if (!KeepProductWithin(lo, hi, L, U, known)) MakeEmpty(lo, hi);
      break;
  }
}

void LimitEffectPair(Double& lo, Double& hi, Integer p, Double L, Double U, Integer c) {
  Candidate k;
  if (G.CalcPar == p) {
    k = H0Candidate(PositionValue(p + 1), L, U, c);
  } else if (G.CalcPar == p + 1) {
    k = H1EntryCandidate(PositionValue(p), L, U, c);
  } else {
    return;
  }
  if (k.empty) {
    MakeEmpty(lo, hi);
    return;
  }
  lo = MaxDbl(lo, k.lo);
  hi = MinDbl(hi, k.hi);
}

void LimitEffectPair2(Double& lo, Double& hi, Double d0, Integer p, Double L, Double U, Integer c) {
  const Double m1 = PositionValue(p + 1), e = PositionValue(p + 2);
  if (G.CalcPar == p) {
    if (c < 0 || c > 2) return;
    const Double h1Difference = c == 0 ? e - m1 : c == 1 ? e : m1 * e - m1;
    LimitByH1(lo, hi, h1Difference);
  } else if (G.CalcPar == p + 1) {
    LimitMean1(lo, hi, d0, e, L, U, c);
  } else if (G.CalcPar == p + 2) {
    LimitMean2Entry(lo, hi, d0, m1, L, U, c);
  }
}

void LimitSizeMin(Integer p1, Integer p2, Double m, Double& lo, Double& /*hi*/) {
  if (G.CalcPar != p1 && G.CalcPar != p2) return;
  if (G.CalcPar == p1)
    LimitSizeBy(true, PositionValue(p2), m, lo);
  else
    LimitSizeBy(false, PositionValue(p1), m, lo);
  if (G.EffectForm != 1 && G.EffectForm != 2) lo = MaxDbl(lo, m);
}

void LimitSize1(Integer p2, Double& lo, Double& /*hi*/) {
  LimitSizeBy(true, PositionValue(p2), MinSampleSize, lo);
}

void LimitSize2(Integer p1, Double& lo, Double& /*hi*/) {
  LimitSizeBy(false, PositionValue(p1), MinSampleSize, lo);
}

void LimitSdRatio(Double& lo, Double& hi, Integer p, Integer c) {
  const Double ratio0 = PositionValue(p);
  if (c == 1) {
    if (G.CalcPar == p) SetBoundAsH0(lo, hi, PositionValue(p + 1));
    if (G.CalcPar == p + 1) SetBoundAsH1(lo, hi, ratio0);
  } else if (c == 0) {
    if (G.CalcPar == p) SetBoundAsH0(lo, hi, PositionValue(p + 2) / PositionValue(p + 1));
    if (G.CalcPar == p + 1) SetBoundAsH0(lo, hi, PositionValue(p + 2) / ratio0);
    if (G.CalcPar == p + 2) SetBoundAsH1(lo, hi, PositionValue(p + 1) * ratio0);
  }
}

void LimitSdRatio2(Double& lo, Double& hi, Double r0, Integer p, Integer c) {
  if (c != 0 && c != 1) return;
  const Double s1 = PositionValue(p + 1), e = PositionValue(p + 2);
  if (G.CalcPar == p) {
    LimitByH1(lo, hi, c == 0 ? e / s1 : e);
  } else if (G.CalcPar == p + 1) {
    if (c == 0) {
      LimitByH1(lo, hi, e / r0);
    } else if (!EffectOnTailSide(e, r0)) {
      MakeEmpty(lo, hi);
    }
  } else if (G.CalcPar == p + 2) {
    LimitByH0(lo, hi, c == 0 ? s1 * r0 : r0);
  }
}

void LimitByH1(Double& lo, Double& hi, Double v) {
  if (RightTail()) {
    hi = MinDbl(hi, v);
  } else {
    lo = MaxDbl(lo, v);
  }
}

void LimitByH0(Double& lo, Double& hi, Double v) {
  if (RightTail()) {
    lo = MaxDbl(lo, v);
  } else {
    hi = MinDbl(hi, v);
  }
}
