#pragma once
// The log-rank test planned by the number of events: Freedman (1982) in the unequal-allocation
// form of Machin & Campbell, the hazard ratio from the proportions of patients with an event
// by the end of follow-up.
struct Family;

extern const Family EventsLogRankFamily;
