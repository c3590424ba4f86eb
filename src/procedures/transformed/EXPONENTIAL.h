#pragma once
// Two-parameter exponential samples, density (1/theta) exp(-(x - mu)/theta) for x >= mu.
// Location with the scale known: the minimum X(1) has n (X(1) - mu)/theta ~ Exp(1), so tests,
// interval and estimate are exact and closed. Scale: T = sum(X - mu) (location known) or
// sum(X - X(1)) (location unknown) has 2T/theta ~ chi-square with 2n or 2n - 2 degrees of
// freedom (Epstein & Sobel 1954), so the scale designs are the chi-square and F designs of a
// variance with the scale in place of the variance.
struct Family;

// The routing record of the Exponential distribution: ProcText, then the family of the
// location or of the scale designs.
extern const Family ExponentialFamily;
