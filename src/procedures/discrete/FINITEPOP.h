#pragma once
// Finite populations: the population mean under simple random sampling without replacement,
// Var(ybar) = (1 - n/N) S^2 / n (Cochran 1977, section 2.5), with the z tests and known-sigma
// intervals of the Normal distribution; the population proportion is the hypergeometric family.
struct Family;

extern const Family FinitePopulationFamily;
