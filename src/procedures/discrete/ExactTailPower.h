#pragma once
// Power of the exact one-sample tests of a count (binomial, hypergeometric) with equal-tailed
// critical counts: right {X >= k_R}, k_R the smallest k with P0(X >= k) <= a; left
// {X <= k_L}, k_L the largest k with P0(X <= k) <= a; two-sided both at a = alpha / 2; two
// one-sided tests the region between the right count under the left limit and the left count
// under the right limit. The power is carried along a growing sample with the tail steppers: the
// critical counts never decrease as the sample grows, so a step raises them only as far as needed.
#include <algorithm>
#include <array>
#include <optional>

#include "stats/PROBDIST2.h"

// The initial critical counts of each model.
inline int CriticalRight(const BinomialModel& m, int n, double a) {
  return BinomialCriticalRight(n, m.p, a);
}
inline int CriticalLeft(const BinomialModel& m, int n, double a) {
  return BinomialCriticalLeft(n, m.p, a);
}
inline int CriticalRight(const HyperModel& m, int n, double a) {
  return HyperCriticalRight(m.N, m.M, n, a);
}
inline int CriticalLeft(const HyperModel& m, int n, double a) {
  return HyperCriticalLeft(m.N, m.M, n, a);
}

// The null models and the H1 distribution of an exact test. H1 is the mixture
// (1 - weight) * h1[0] + weight * h1[1] (a hypergeometric H1 between two integer counts).
template <class Model>
struct ExactTest {
  int tails = 2;  // 1, 2, or 3 (two one-sided tests)
  bool leftTail = false;
  double alpha = 0.05;
  Model h0{};              // tails 1 and 2
  Model lower{}, upper{};  // tails 3: the equivalence limits
  std::array<Model, 2> h1{};
  double weight = 0;
};

template <class Model>
class ExactPowerSteps {
 public:
  ExactPowerSteps(const ExactTest<Model>& test, int n) : tails_(test.tails) {
    const double a = test.tails == 2 ? test.alpha / 2 : test.alpha;
    const bool left = test.tails == 1 && test.leftTail;
    if (test.tails == 1 || test.tails == 2 || test.tails == 3)
      regions_[0].emplace(test.tails == 3 ? test.lower : test.h0, test.h1, test.weight, n, a,
                          !left);
    if (test.tails == 2 || test.tails == 3)
      regions_[1].emplace(test.tails == 3 ? test.upper : test.h0, test.h1, test.weight, n, a,
                          false);
  }

  // The rejection probability under H1 at the current sample size.
  double Power() const {
    double sum = 0;
    for (const auto& region : regions_)
      if (region) sum += region->Probability();
    return tails_ == 3 ? std::max(0.0, sum - 1) : sum;
  }

  void Grow() {
    for (auto& region : regions_)
      if (region) region->Grow();
  }

 private:
  using Stepper = UpperTailStepper<Model>;

  // A one-sided rejection region with the null and H1 tails: the right region {X >= k} holds
  // both at k; the left region {X <= k} holds H1 at k + 1 and the null tail one further, at the
  // count whose inclusion is tested next. The second H1 tail is carried only where H1 is a
  // mixture.
  class Region {
   public:
    Region(const Model& null, const std::array<Model, 2>& h1, double weight, int n, double level,
           bool right)
        : right_(right),
          a_(level),
          weight_(weight),
          null_(null, right ? CriticalRight(null, n, level) : CriticalLeft(null, n, level) + 2, n),
          h1_(h1[0], right ? null_.Count() : null_.Count() - 1, n) {
      if (weight > 0) mixed_.emplace(h1[1], h1_.Count(), n);
    }

    double Probability() const {
      double upper = h1_.Upper();
      if (mixed_) upper = (1 - weight_) * upper + weight_ * mixed_->Upper();
      return right_ ? upper : 1 - upper;
    }

    void Grow() {
      null_.AddObservation();
      h1_.AddObservation();
      if (mixed_) mixed_->AddObservation();
      if (right_) {
        while (null_.Upper() > a_) Raise();
      } else {
        while (1 - null_.Upper() <= a_) Raise();  // the wider region keeps the level
      }
    }

   private:
    void Raise() {
      null_.RaiseCount();
      h1_.RaiseCount();
      if (mixed_) mixed_->RaiseCount();
    }

    bool right_;
    double a_, weight_;
    Stepper null_, h1_;
    std::optional<Stepper> mixed_;
  };

  int tails_;
  std::array<std::optional<Region>, 2> regions_;
};

// The exact power at one sample size.
template <class Model>
double ExactPower(const ExactTest<Model>& test, int n) {
  return ExactPowerSteps<Model>(test, n).Power();
}

// The power at m, m + 1, ... in turn, as an exact sample-size search asks for it.
template <class Model>
class ExactPowerSeries {
 public:
  explicit ExactPowerSeries(const ExactTest<Model>& test) : test_(test) {}
  double operator()(int m) {
    if (!steps_ || size_ > m) steps_.emplace(test_, size_ = m);
    while (size_ < m) {
      steps_->Grow();
      ++size_;
    }
    return steps_->Power();
  }

 private:
  ExactTest<Model> test_;
  std::optional<ExactPowerSteps<Model>> steps_;
  int size_ = 0;
};
