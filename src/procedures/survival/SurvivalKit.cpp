/*
 * Simulates two-sample survival trials and tests each analysis. SetUpSurvivalSimulation fills a
 * file-wide design, which SurvivalSimGenerate reads to draw every patient's entry, event and loss
 * times. FollowUpAt censors those times at a calendar time. LogRankPValue or LifeTablePValue then
 * reduce the follow-up through the Score accumulator to a normal p-value. The setup must run
 * before generation, and AnalysisFollowUp returns one static buffer that each call overwrites.
 */
#include "procedures/survival/SurvivalKit.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

#include "procedures/kit/Family.h"
#include "procedures/kit/FamilyKit.h"
#include "procedures/normal/TESTNOR.h"
#include "state/DIMGLOB.h"
#include "stats/PROBDIST.h"
#include "stats/RANDDIST.h"

namespace {

constexpr Double Never = std::numeric_limits<Double>::infinity();

SurvivalSimDesign CurrentSimulation;

// A hazard of 0 gives an infinite time, so that event or loss never happens and the patient is
// censored.
Double ExponentialTime(Double hazard) { return hazard > 0 ? ExponentialRandom() / hazard : Never; }

Single NormalPValue(Double score, Double variance) {
  // A zero or NaN variance, from no events or from tables with one patient at risk, yields p = 1
  // instead of a division by zero.
  if (!(variance > 0)) return 1;
  return TailPValue(ReadTestSettings(), Single(score / std::sqrt(variance)), 0, 1, 0, 0, NormalCdf);
}

// Events d at a time (or in an interval) among m1 + m2 at risk: observed minus expected events
// of sample 2 and the hypergeometric variance.
struct Score {
  Double score = 0, variance = 0;
  void Add(Double d1, Double d2, Double m1, Double m2) {
    const Double n = m1 + m2, d = d1 + d2;
    // With one patient at risk the variance term would divide by n - 1 = 0, so such tables are
    // skipped.
    if (d <= 0 || n <= 1) return;
    score += d2 - d * m2 / n;
    // Example: d = 1, m1 = m2 = 5 adds d2 - 0.5 to the score and 1*5*5*9/(100*9) = 0.25 to the
    // variance.
    variance += d * m1 * m2 * (n - d) / (n * n * (n - 1));
  }
};

}  // namespace

// Example: q = 0.2 over length 2 gives -ln(0.8)/2, about 0.112.
Double HazardFromIncidence(Double q, Double length) { return -std::log1p(-q) / length; }

Double EntryTime(Double recruitingTime, Double rate, Double uniform) {
  const Double R = recruitingTime;
  // Almost uniform recruitment is treated as uniform, which avoids dividing by a tiny rate.
  if (std::fabs(rate) * R < 1e-8) return R * uniform;
  // Inverts the entry distribution (1 - exp(-rate z)) / (1 - exp(-rate R)). A uniform of 0 gives 0
  // and a uniform of 1 gives R; expm1 and log1p keep small rate*R precise.
  if (rate > 0) return -std::log1p(uniform * std::expm1(-rate * R)) / rate;
  // For a negative rate the inversion is written from R, so only exp of a negative argument is
  // taken.
  return R + std::log(uniform + (1 - uniform) * std::exp(rate * R)) / -rate;
}

void GeneratePatients(const SurvivalSimDesign& design, Integer hypothesis, SimWork& work) {
  const Long total = design.n1 + design.n2;
  work.entry.resize(std::size_t(total));
  work.event.resize(std::size_t(total));
  work.loss.resize(std::size_t(total));
  // Hypothesis 0 reads the pooled row, and any other value reads the H1 row.
  const Double* hazard = design.hazard[hypothesis == 0 ? 0 : 1];
  for (Long i = 0; i < total; ++i) {
    const int sample = i < design.n1 ? 0 : 1;
    work.entry[i] = EntryTime(design.recruitingTime, design.recruitingRate, UniformRandom());
    work.event[i] = ExponentialTime(hazard[sample]);
    work.loss[i] = ExponentialTime(design.lossHazard[sample]);
  }
}

SurvivalSimDesign& SetUpSurvivalSimulation(Double hazard1, Double hazard2, Double n1, Double n2,
                                           Double recruitingTime, SimDesign& design) {
  SurvivalSimDesign& d = CurrentSimulation;
  // The reset clears losses and the recruiting rate left by the previous run.
  d = SurvivalSimDesign{};
  d.n1 = Long(std::nearbyint(n1));
  d.n2 = Long(std::nearbyint(n2));
  // Example: n1 = 100 at hazard 0.1 and n2 = 50 at hazard 0.2 give a pooled hazard of 20/150,
  // about 0.133.
  const Double pooled = (Double(d.n1) * hazard1 + Double(d.n2) * hazard2) / Double(d.n1 + d.n2);
  d.hazard[0][0] = d.hazard[0][1] = pooled;
  d.hazard[1][0] = hazard1;
  d.hazard[1][1] = hazard2;
  d.recruitingTime = recruitingTime;
  design.h0 = 0;
  design.h1 = 1;
  return d;
}

void SurvivalSimGenerate(Integer, Integer, Single hypothesis, const SimDesign&, SimWork& work) {
  // Patients are drawn only at the first analysis, so later analyses see the same times at later
  // calendar times.
  if (G.CurAnalysis == 1) GeneratePatients(CurrentSimulation, hypothesis > 0.5f ? 1 : 0, work);
}

const FollowUp& AnalysisFollowUp(const SimWork& work) {
  static FollowUp followUp;
  FollowUpAt(work, CurrentSimulation.n1, work.time, followUp);
  return followUp;
}

void FollowUpAt(const SimWork& work, Long n1, Double t, FollowUp& out) {
  out.time.clear();
  out.event.clear();
  out.secondSample.clear();
  for (std::size_t i = 0; i < work.entry.size(); ++i) {
    // Patients entering at or after t are not yet in the trial.
    if (work.entry[i] >= t) continue;
    const Double end = std::min(work.loss[i], t - work.entry[i]);
    out.time.push_back(std::min(work.event[i], end));
    // An event exactly at the end of follow-up counts as an event.
    out.event.push_back(work.event[i] <= end);
    out.secondSample.push_back(Long(i) >= n1);
  }
}

Single LogRankPValue(const FollowUp& f) {
  const std::size_t n = f.time.size();
  std::vector<std::size_t> order(n);
  std::iota(order.begin(), order.end(), std::size_t{0});
  std::sort(order.begin(), order.end(),
            [&](std::size_t a, std::size_t b) { return f.time[a] < f.time[b]; });
  Double atRisk[2] = {0, 0};
  for (char second : f.secondSample) ++atRisk[second ? 1 : 0];
  Score s;
  for (std::size_t k = 0; k < n;) {
    Double events[2] = {0, 0}, leaving[2] = {0, 0};
    const Double t = f.time[order[k]];
    // Tied times form one table. The patients leave the risk set only after Add, so the table
    // includes them.
    for (; k < n && f.time[order[k]] == t; ++k) {
      const int sample = f.secondSample[order[k]] ? 1 : 0;
      events[sample] += f.event[order[k]] ? 1 : 0;
      ++leaving[sample];
    }
    s.Add(events[0], events[1], atRisk[0], atRisk[1]);
    atRisk[0] -= leaving[0];
    atRisk[1] -= leaving[1];
  }
  return NormalPValue(s.score, s.variance);
}

Single LifeTablePValue(const FollowUp& f, Double length, Double t) {
  // The 1e-9 keeps an exact multiple from adding an empty interval: t = 3 with length 1 gives 3
  // intervals.
  const Long intervals = std::max<Long>(1, Long(std::ceil(t / length - 1e-9)));
  // Per interval and sample: events, then withdrawals.
  std::vector<Double> counts(std::size_t(intervals) * 4, 0);
  Double atRisk[2] = {0, 0};
  for (std::size_t i = 0; i < f.time.size(); ++i) {
    const int sample = f.secondSample[i] ? 1 : 0;
    // Times at or beyond the last boundary fall into the last interval.
    const Long j = std::min(intervals - 1, Long(f.time[i] / length));
    ++counts[std::size_t(j) * 4 + (f.event[i] ? 0 : 2) + sample];
    ++atRisk[sample];
  }
  Score s;
  for (Long j = 0; j < intervals; ++j) {
    const Double* c = &counts[std::size_t(j) * 4];
    s.Add(c[0], c[1], atRisk[0] - c[2] / 2, atRisk[1] - c[3] / 2);
    atRisk[0] -= c[0] + c[2];
    atRisk[1] -= c[1] + c[3];
  }
  return NormalPValue(s.score, s.variance);
}
