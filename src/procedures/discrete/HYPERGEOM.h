#pragma once
// Proportions in a finite population sampled without replacement: the binomial designs with
// the finite-population correction (Cochran 1977) and the exact hypergeometric test of one
// proportion. The population-proportion entry of the finite-population designs is this family.
struct Family;

extern const Family HypergeometricFamily;
