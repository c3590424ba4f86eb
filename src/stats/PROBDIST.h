#pragma once
// Distribution functions and quantiles of the normal, t, chi-square and F distributions, and the
// normal approximation of the non-central t. Closed-form handbook approximations and short series:
// results and named intermediates are Singles, each formula is evaluated in double precision.
// Arguments outside the documented ranges give NaN (or the clamped value noted per routine);
// nothing loops without bound.
//
// Sources: M. Abramowitz and I. A. Stegun (eds.), Handbook of Mathematical Functions, NBS
// Applied Mathematics Series 55, 1964, chapter 26 ("A&S" below, with formula numbers); the
// approximations named per routine after their authors.
#include "state/Types.h"

// --- Central distributions -------------------------------------------------------------------

// Phi(z) by A&S 26.2.17, absolute error below 7.5e-8; 0 for z <= -10 and 1 for z >= 10.
Single NormalCdf(Single z);
// z with Phi(z) = p, as sqrt(y P(y)) with y = -ln(4p(1 - p)) and a polynomial P (a refinement of
// Polya's approximation, Polya 1949), absolute error below 4.5e-4; -100 for p <= 0 and 100 for p
// >= 1.
Single NormalQuantile(Single p);
// Mode 1 reads z and writes p = 1 - Phi(z); mode 2 reads p and writes the z with 1 - Phi(z) = p.
// Any other mode leaves both alone.
void NormalUpper(Integer mode, Single& z, Single& p);
// ln Gamma(x) - ln(2 pi)/2 for x > 0, by Stirling's series (A&S 6.1.41) after shifting x up.
Single LogGammaStirling(Single x);
// I_x(p, q), the regularized incomplete beta function, for x in [0, 1] and p, q > 0, by its
// continued fraction (A&S 26.5.8).
Single IncompleteBeta(Single x, Single p, Single q);
// P(T_f <= t) for Student's t with f > 0 (not necessarily integer) degrees of freedom, through
// the incomplete beta function at f / (f + t^2) (A&S 26.5.27).
Single StudentTCdf(Single t, Single f);
// t with P(T_f <= t) = p (Cornish-Fisher expansion, A&S 26.7.5; exact Cauchy quantile for f = 1).
Single StudentTQuantile(Single p, Single f);

// --- Chi-square, F and non-central t ---------------------------------------------------------

// Exact layer for integer degrees of freedom n >= 1: the finite series of A&S 26.4.4 (odd n) and
// 26.4.5 (even n), the Wilson-Hilferty approximation (Wilson and Hilferty 1931, A&S 26.4.14 for
// the tail, 26.4.17 for the quantile) above 40 degrees of freedom. Mode 1 reads x and writes p =
// P(chi2_n > x); mode 2 reads p and writes the x with P(chi2_n > x) = p. Any other mode leaves both
// alone.
void ChiSquareUpper(Integer mode, Integer n, Single& x, Single& p);
// P(chi2_f <= x) for real f: 0 for x <= 1e-10, 1 for f <= 0.
Single ChiSquareCdf(Single x, Single f);
// x with P(chi2_f <= x) = p for real f > 0.5.
Single ChiSquareQuantile(Single p, Single f);
// Exact layer for integer degrees of freedom nu1, nu2 >= 1: the finite series of A&S 26.6.4,
// 26.6.5 and 26.6.8 by the parities of the degrees of freedom; the quantile of many degrees of
// freedom by inverting Paulson's approximation (Paulson 1942, A&S 26.6.15). Mode 1 reads F and
// writes p = P(F > F); mode 2 reads p and writes F. Any other mode leaves both alone.
void FUpper(Integer mode, Integer nu1, Integer nu2, Single& F, Single& p);
// P(F_{f1,f2} <= F) for real f1, f2 > 0.
Single FCdf(Single F, Single f1, Single f2);
// F with P(F_{f1,f2} <= F) = p; both degrees of freedom above 10 by F = e^(2w) with w from the
// normal quantile (A&S 26.6.16, after Fisher's z). Unless both degrees of freedom exceed 10, the
// quantile is that of the degrees of freedom capped at 1000, and a degree of freedom of 0.5 or
// less gives NoValue (99999).
Single FQuantile(Single p, Single f1, Single f2);
// The degrees of freedom FQuantile works with: unless both exceed 10, each capped at 1000.
void FQuantileDegrees(Single& f1, Single& f2);
// Approximate P(T' <= t) for the non-central t with f degrees of freedom and non-centrality delta,
// by the normal approximation of A&S 26.7.10.
Single NoncentralTCdf(Single t, Single f, Single delta);
