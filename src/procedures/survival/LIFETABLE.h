#pragma once
// Two groups with exponential survival (hazards, or incidences per interval), recruited
// uniformly over [0, R] and analysed at study time T by the actuarial life-table
// (Mantel-Haenszel) test over intervals of a given length: the expected-value (Markov)
// computation of Lakatos (1988), interval by interval.
struct Family;

extern const Family LifeTableFamily;
