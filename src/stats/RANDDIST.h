#pragma once
// Standard normal deviates for the Monte Carlo engine, and the uniform generator behind them.
// Sources: D. Blackman and S. Vigna, "Scrambled linear pseudorandom number generators", ACM
// Transactions on Mathematical Software 47 (2021) (xoshiro128+, seeded through SplitMix64);
// G. E. P. Box and M. E. Muller, "A note on the generation of random normal deviates", Annals of
// Mathematical Statistics 29 (1958) 610-611; W. Hoermann, "The transformed rejection method for
// generating Poisson random variables", Insurance: Mathematics and Economics 12 (1993) 39-45
// (PTRS); C. Loader, "Fast and accurate computation of binomial probabilities" (2000) (the
// deviance form of the Poisson probabilities).
#include <cstdint>

#include "state/Types.h"

// Seeds the uniform generator from the system timer; the engine does this at the start of each
// run. A generator that was never seeded seeds itself this way on first use.
void SeedRandomFromTimer();
// Seeds the uniform generator with a fixed value: the same seed gives the same sequence.
void SeedRandom(std::uint64_t seed);
// The next uniform number in [0, 1), a multiple of 2^-24.
Single UniformRandom();
// A standard exponential deviate, -ln(u + 1E-10) (the offset keeps u = 0 finite).
Double ExponentialRandom();
// Fills G.XValues(1 to its upper bound) with independent standard normal deviates by the cosine
// member of the Box-Muller pair. XValues is used 1-based: element 0 is left alone, and a vector
// of size d + 1 receives d deviates.
void NormalRandom();
// A binomial(n, p) count by inversion (Kachitvichyanukul & Schmeiser 1988, BINV), for p above
// 1/2 as n minus the count of the complement; large n in parts whose start probability does
// not underflow.
Long BinomialRandom(Long n, Double p);
// A Poisson(mean) count, a whole number: by inversion (sequential search from 0) for a mean below
// 30, by Hoermann's transformed rejection (PTRS) above, whose expected cost does not grow with
// the mean. 0 for a mean that is not positive.
Double PoissonRandom(Double mean);
