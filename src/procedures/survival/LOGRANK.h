#pragma once
// Two groups with exponential survival and exponential losses to follow-up, recruited over
// [0, R] uniformly or with a truncated exponential rate, analysed at study time T by the
// log-rank test: Lachin & Foulkes (1986). With "Incidence" the hazards are given as the
// probabilities of an event (or a loss) within an interval.
#include "state/Types.h"

struct Family;

extern const Family LogRankFamily;

// Probability that a patient's event is observed before the analysis at T (hazard lambda, loss
// hazard eta, recruitment over [0, R] with density proportional to exp(-gamma z)); written
// without overflow for every typable gamma and R.
Double ObservedEventProbability(Double lambda, Double eta, Double R, Double T, Double gamma);
