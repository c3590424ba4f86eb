// Solving every position of random valid mean designs, as the calculation driver does: the
// solution satisfies the equation, and a sample size is found back from the power it achieves.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <random>
#include <string>

#include "MeanDesignFixture.h"
#include "support/RecordingPlatform.h"

using namespace meanfixture;

namespace {

using Rng = std::mt19937;

Double Uniform(Rng& rng, Double lo, Double hi) {
  return std::uniform_real_distribution<Double>(lo, hi)(rng);
}

// A value for a catalogue entry, in the region where designs are planned.
Double RandomValue(Rng& rng, Integer index) {
  static const std::map<Integer, std::pair<Double, Double>> ranges = {
      {0, {0.01, 0.1}},  {2, {0.2, 1.5}},    {3, {0.2, 1.5}},   {4, {5, 80}},
      {5, {0.5, 2}},     {6, {-1, -0.2}},    {7, {0.2, 1}},     {17, {2, 6}},
      {36, {3, 60}},     {37, {5, 80}},      {38, {-2, 30}},    {57, {-0.5, 0.5}},
      {58, {-1, 1}},     {59, {-1, 1}},      {60, {0.3, 2.5}},  {61, {-0.5, 0.5}},
      {62, {-1, 1}},     {85, {5, 80}},      {86, {-1, 1}},     {87, {-1, 1}},
      {88, {0.3, 2.5}},  {157, {-0.5, 0.5}}, {158, {-1, 1}},    {159, {-1, 1}},
      {160, {0.3, 2.5}}, {216, {0.2, 1.5}},  {217, {0.2, 1.5}}, {218, {-0.15, 0.5}},
      {219, {0.5, 2}},
  };
  const auto& [lo, hi] = ranges.at(index);
  return Uniform(rng, lo, hi);
}

MeanDesign RandomDesign(Rng& rng) {
  MeanDesign d;
  d.family = static_cast<MeanFamily>(rng() % 4);
  d.samples = d.family == MeanFamily::Paired     ? 1
              : d.family == MeanFamily::Unpaired ? 2
                                                 : Integer(1 + rng() % 2);
  d.tails = Integer(1 + rng() % 3);
  d.left = d.tails != 2 && rng() % 2 == 0;
  for (Integer& c : d.choices) c = Integer(rng() % 3);
  for (bool& b : d.boxes) b = rng() % 3 == 0;
  return d;
}

// The effect lies on the side of H0 (or of the limits' midpoint) where the search intervals
// look for it: right of it unless the design is left-tailed.
bool EffectOnTheTailSide() {
  const MeanValues v = ReadMeanValues();
  const bool left = IsTrue(G.LeftTail);
  if (G.NoOfTails == 3) {
    const Single middle = (v.lower + v.upper) / 2;
    return v.lower < v.h1 && v.h1 < v.upper && (left ? v.h1 <= middle : v.h1 >= middle);
  }
  return left ? v.h1 < v.h0 : v.h1 > v.h0;
}

bool WithinCatalogue() {
  for (Integer i = 0; i <= G.LastPar; ++i) {
    const Integer index = G.ParIndex[i];
    if (G.ParValues[i] < G.ParLowLimit[index] || G.ParValues[i] > G.ParHighLimit[index])
      return false;
  }
  return true;
}

// Random values until the design is valid and its power neither trivial nor certain; the
// required power is then the one achieved.
bool FillValidValues(Rng& rng, MeanFamily family, RecordingPlatform& platform) {
  for (int attempt = 0; attempt < 200; ++attempt) {
    for (Integer i = 0; i <= G.LastPar; ++i)
      if (i != 1) G.ParValues[i] = RandomValue(rng, G.ParIndex[i]);
    G.CalcPar = 1;
    if (!WithinCatalogue() || !EffectOnTheTailSide()) continue;
    if (!Check(family)) {
      platform.messages.clear();
      continue;
    }
    const Double power = AchievedPower(family);
    if (power < 0.15 || power > 0.95) continue;
    G.ParValues[1] = power;
    return true;
  }
  return false;
}

std::string Describe(const MeanDesign& d) {
  std::string text = std::string(FamilyName(d.family)) + ", " + std::to_string(d.samples) +
                     " sample(s), tails " + std::to_string(d.tails) + (d.left ? " left" : "") +
                     ", choices " + std::to_string(d.choices[0]) + std::to_string(d.choices[1]) +
                     std::to_string(d.choices[2]) + ", list";
  for (Integer i = 0; i <= G.LastPar; ++i) text += " " + std::to_string(G.ParIndex[i]);
  text += ", values";
  for (Integer i = 0; i <= G.LastPar; ++i) text += " " + std::to_string(G.ParValues[i]);
  return text;
}

// H0 of a one-sample design cannot be solved while H1 is given as a difference from it.
bool UnsolvableByDesign(Integer position) {
  return G.NoOfSamples == 1 && G.NoOfTails != 3 && position == 2 && EffectChoice == 1;
}

bool IsSampleSize(Integer position) {
  const MeanPositions p = MeanDesignPositions();
  return position == p.size1 || position == p.size2;
}

// How far a found sample size may lie from the true one: the root finder's tolerance, widened
// where the power changes so slowly with the sample size that its single-precision value stays
// the same over a wider range (the residual is then exactly 0 there).
Double SizeTolerance(MeanFamily family, Integer position, Double n) {
  const Double h = 0.01 * std::max(1.0, std::fabs(n));
  G.ParValues[position] = n + h;
  const Double above = AchievedPower(family);
  G.ParValues[position] = n - h;
  const Double below = AchievedPower(family);
  G.ParValues[position] = n;
  const Double slope = std::fabs(above - below) / (2 * h);
  constexpr Double PowerResolution = 1e-6;  // a few units in the last place of a Single power
  return 0.00002 + PowerResolution / slope;
}

class FamilySolving : public ::testing::Test {
 protected:
  void SetUp() override { StartUp(); }
  RecordingPlatform platform;
};

}  // namespace

TEST_F(FamilySolving, EveryPositionOfRandomDesignsSolves) {
  Rng rng(1234567);
  int designs = 0, solved = 0, sizesFound = 0;
  while (designs < 400) {
    const MeanDesign design = RandomDesign(rng);
    ApplyMeanDesign(design);
    if (!FillValidValues(rng, design.family, platform)) continue;
    ++designs;
    const auto values = G.ParValues;
    for (Integer k = 0; k <= G.LastPar; ++k) {
      G.ParValues = values;
      SCOPED_TRACE(Describe(design) + "; solving position " + std::to_string(k));
      const Solution s = Solve(design.family, k);
      if (UnsolvableByDesign(k)) {
        EXPECT_FALSE(s.searched);
        continue;
      }
      ASSERT_TRUE(s.searched) << "empty interval [" << s.lo << ", " << s.hi << "]";
      EXPECT_LE(std::fabs(s.root.residual), 0.001) << "root " << s.root.root;
      ++solved;

      // The sample size is found back from the power it achieves.
      const Double n = values[k];
      if (IsSampleSize(k) && s.lo <= n && n <= s.hi) {
        EXPECT_NEAR(s.root.root, n, SizeTolerance(design.family, k, n))
            << "residual " << s.root.residual;
        ++sizesFound;
      }
    }
    EXPECT_TRUE(platform.messages.empty());
  }
  EXPECT_GT(sizesFound, designs);  // every design has at least one sample size in range
  RecordProperty("positions solved", solved);
}
