#pragma once
// The 2x2 chi-square test of two independent proportions (the square of the pooled z test;
// Fleiss 1981, 3.2), with Yates' correction when "Continuity Correction" is ticked. List,
// checks and search interval are those of Fisher's exact test.
struct Family;

extern const Family ChiSquareFamily;
