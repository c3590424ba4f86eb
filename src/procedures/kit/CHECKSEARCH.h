#pragma once
// Value checks and search-interval rules shared by the procedure families and the drivers.
//
// Positions index ParValues; P(k) below is G.ParValues[k]. A choice c says how a second member
// is entered: 0 as a value, 1 as a difference from the first, 2 as a ratio to it. "Right" is
// LeftTail false (which includes two-sided and equivalence designs), "left" LeftTail true.

#include <initializer_list>

#include "state/Types.h"

// ---- Value checks: each shows at most one message (exclamation, OK, empty title) and returns
// false when the value is missing, out of range or inconsistent.

// The value at pos is present and within [lo, hi]; a bound of -99999 or 99999 is not tested.
bool CheckRange(Integer pos, Double lo, Double hi);
// The second member at chk, turned into a value by choice c and the first member at base,
// lies in [lo, hi]. The message quotes the bounds for the entry itself.
bool CheckSecondValue(Integer base, Integer chk, Double lo, Double hi, Integer c);
// The value at p1 does not exceed the value at p2.
bool CheckNotAbove(Integer p1, Integer p2);
// The limit at p - 1 does not exceed the limit at p.
bool CheckOrder(Integer p);
// CheckRange(pos, lo, hi) for bounds derived from the positions `from`; passes when pos or one
// of them is calculated.
bool CheckDerived(Integer pos, Double lo, Double hi, std::initializer_list<Integer> from);

// ---- Search-interval rules: narrow [lo, hi] for the parameter being calculated (CalcPar).
// A rule does nothing when CalcPar is none of the positions it names; a rule that finds no
// admissible value leaves lo >= hi, which the drivers show as "-". L and U are the limits a
// derived value must respect.

// A pair of limits at p, p + 1 stays in order.
void OrderLimits(Integer p, Double& lo, Double& hi);
// One sample: H0 at p, H1 entry at p + 1; H1 lies on the side of H0 that the tail requires.
void LimitEffectPair(Double& lo, Double& hi, Integer p, Double L, Double U, Integer c);
// A first value at p and its second-member entry at p + 1: the second value stays in [L, U].
void LimitSecondValue(Double& lo, Double& hi, Integer p, Double L, Double U, Integer c);
// Two samples: H0 difference d0 (position p), Mean 1 at p + 1, Mean-2 entry at p + 2.
void LimitEffectPair2(Double& lo, Double& hi, Double d0, Integer p, Double L, Double U, Integer c);
// Sample size 1 is calculated, the sample-size-2 entry is at p2: both stay at 2.00001 or more.
void LimitSize1(Integer p2, Double& lo, Double& hi);
// The sample-size-2 entry is calculated, sample size 1 is at p1.
void LimitSize2(Integer p1, Double& lo, Double& hi);
// Either of the sample sizes at p1 and p2 (entry by EffectForm) is calculated: both stay at m
// or more.
void LimitSizeMin(Integer p1, Integer p2, Double m, Double& lo, Double& hi);
// Two-sample standard-deviation designs: H0 ratio at p, H1 ratio (c = 1) or the two H1
// standard deviations (c = 0) after it. Sets bounds rather than narrowing them.
void LimitSdRatio(Double& lo, Double& hi, Integer p, Integer c);
// H0 ratio r0 (position p), standard deviation 1 at p + 1, standard-deviation-2 entry at p + 2.
void LimitSdRatio2(Double& lo, Double& hi, Double r0, Integer p, Integer c);
// H0 is calculated and H1 is v: H0 stays on the far side of v from the tail.
void LimitByH1(Double& lo, Double& hi, Double v);
// H1 is calculated and H0 is v: H1 stays on the tail's side of v.
void LimitByH0(Double& lo, Double& hi, Double v);
