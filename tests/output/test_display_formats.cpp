/*
 * Tests the helpers that choose numeric display patterns for table columns and the function that
 * renders one value into a cell. FormatForSpacing works from the step between grid values,
 * FormatForMagnitude from the size of one value, and FormatForValues from the decimals a series of
 * values needs. FormatCell then applies a chosen pattern. The fixture fills the shared G state
 * with x, z and y series. TableFormats derives the x, z and cell patterns from that state, and
 * when TableDecimals is -1 it writes the automatic decimal count back into G so that later calls
 * reuse it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"

namespace {

// Going by the cases, the step is (hi - lo) / n. With it, 1000 / 10 = 100 gives no decimals,
// 999.99 / 10 = 99.999 gives one, and each further tenfold drop adds one decimal, down to eight. A
// zero or negative range gives eight decimals, and so does n = 0 with no range. With n = 0 and a
// positive range the pattern has no decimals.
TEST(FormatForSpacing, PicksTheFirstThresholdTheStepReaches) {
  const struct {
    Integer n;
    Single lo, hi;
    const char* pattern;
  } cases[] = {
      {10, 0, 1000, "#########0 "},      {10, 0, 999.99f, "#######0.0 "},
      {10, 0, 10, "#######0.0 "},        {10, 0, 1, "######0.00 "},
      {10, 0, 0.99999f, "#####0.000 "},  {10, 0, 0.1f, "#####0.000 "},
      {1, 0, 0.001f, "####0.0000 "},     {1, 0, 0.0001f, "###0.00000 "},
      {1, 0, 0.00001f, "##0.000000 "},   {1, 0, 0.000001f, "#0.0000000 "},
      {1, 0, 0.0000009f, "0.00000000 "}, {10, 1, 0, "0.00000000 "},
      {10, 0.5f, 0.5f, "0.00000000 "},   {0, 0, 0, "0.00000000 "},
      {0, 0, 1, "#########0 "},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(FormatForSpacing(c.n, c.lo, c.hi), c.pattern) << c.n << " " << c.lo << " " << c.hi;
    // Every pattern has the same width of eleven characters, including the trailing blank, so that
    // columns line up.
    EXPECT_EQ(std::string(c.pattern).size(), 11u);
  }
}

// The sign is ignored: -999.9 gets the same pattern as 999.9. Magnitudes below 0.000005 and from
// 10000 upwards get the bare "0", and each tenfold band in between drops one optional decimal.
TEST(FormatForMagnitude, Boundaries) {
  const struct {
    Double x;
    const char* pattern;
  } cases[] = {
      {0.000004, "0"},   {0.000005, "0.0####"},
      {-0.5, "0.0####"}, {0.99999, "0.0####"},
      {1, "0.0###"},     {9.99, "0.0###"},
      {10, "0.0##"},     {99.9, "0.0##"},
      {100, "0.0#"},     {-999.9, "0.0#"},
      {1000, "0.0"},     {9999.9, "0.0"},
      {10000, "0"},      {0, "0"},
      {99999, "0"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatForMagnitude(c.x), c.pattern) << c.x;
}

// The most precise value sets the pattern. For example, 0.25 needs two decimals, so 0.5, 0.25 and
// 2 together give "######0.00 ".
TEST(FormatForValues, WideEnoughForTheDecimalsNeeded) {
  const struct {
    std::vector<Single> values;  // index 0 unused
    const char* pattern;
  } cases[] = {
      {{0, 0.5f, 0.25f, 2}, "######0.00 "},
      {{0, 10, 20, 30}, "#########0 "},
      {{0, 0.001f, 0.05f, 0.1f}, "#####0.000 "},
      {{0, 0.00005f}, "###0.00000 "},  // " 5E-05": the exponent gives the decimals
      {{0, 0.0001f}, "####0.0000 "},
      {{0, 3E-07f}, "#########0 "},  // rounded to 1E-07 steps, still without a point
      {{0, -0.5f, 1.125f}, "#####0.000 "},
      {{123.456f}, "#########0 "},  // index 0 is not looked at
  };
  // Starting at index 1 and ending at size - 1 keeps the unused slot 0 out of the scan.
  for (const auto& c : cases)
    EXPECT_EQ(FormatForValues(1, static_cast<Integer>(c.values.size() - 1), c.values), c.pattern);
}

// Even the whole-number pattern ends in a forced 0 digit, so a zero cell prints "0" instead of
// blanks.
TEST(FormatForValues, WholeNumberColumnStillShowsZero) {
  const std::vector<Single> values = {0, -50, 0, 50};
  const std::string pattern = FormatForValues(1, 3, values);
  EXPECT_EQ(FormatCell(0, pattern), "         0 ");
  EXPECT_EQ(FormatCell(-50, pattern), "       -50 ");
}

// Indexes past the end or below zero are not read, so only 0.5 (and the zero at index 0, which
// needs no decimals) decides the pattern.
TEST(FormatForValues, IndexesOutsideTheArrayAreSkipped) {
  const std::vector<Single> values = {0, 0.5f};
  EXPECT_EQ(FormatForValues(1, 40, values), "#######0.0 ");
  EXPECT_EQ(FormatForValues(-3, 1, values), "#######0.0 ");
}

// A value of 99999 or -99999 prints as a lone dash padded to the pattern's width. A value too wide
// for its pattern makes the cell wider instead of being cut.
TEST(FormatCell, RightAlignsToThePatternWidth) {
  const struct {
    Single x;
    const char* pattern;
    const char* cell;
  } cases[] = {
      {99999, "####0.0000 ", "         - "},
      {-99999, "####0.0000 ", "         - "},
      {0.5f, "####0.0000 ", "    0.5000 "},
      {-12.3456f, "####0.0000 ", "  -12.3456 "},
      {0.12345f, "####0.0000 ", "    0.1235 "},
      {123456789.0f, "######0.00 ", "123456800.00 "},
      {99999, "0", "- "},
      {7, "#########0", "         7"},
  };
  for (const auto& c : cases) EXPECT_EQ(FormatCell(c.x, c.pattern), c.cell) << c.x;
}

// The series are indexed from 1, giving three x values and two z values. The y range of 0.1 is
// what drives the automatic cell decimals.
class TableFormatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    G = DimGlob{};
    G.XValues = {0, 10, 20, 30};
    G.ZValues = {0, 0.5f, 0.25f};
    G.YValues.assign(4, std::vector<Single>(3, 0));  // 3 x rows by 2 z columns
    G.YMin = 0.8f;
    G.YMax = 0.9f;
  }
};

// The first call with -1 stores 3 decimals. The second call would need more for its tiny range,
// but because TableDecimals is no longer -1 it keeps three.
TEST_F(TableFormatsTest, AutomaticDecimalsAreFixedByTheFirstOutput) {
  G.TableDecimals = -1;
  TablePatterns p = TableFormats();
  EXPECT_EQ(p.x, "#########0 ");
  EXPECT_EQ(p.z, "######0.00 ");
  // step (0.9 - 0.8) / (2 * 3) is about 0.0167
  EXPECT_EQ(p.cell, "#####0.000 ");
  EXPECT_EQ(G.TableDecimals, 3);

  G.YMax = 0.80001f;
  EXPECT_EQ(TableFormats().cell, "#####0.000 ");
}

// The range 0.012 spread over 2 * 3 gives a step of 0.002, which needs four decimals, and that
// count is stored.
TEST_F(TableFormatsTest, AutomaticChoiceRemembersFourDecimals) {
  G.TableDecimals = -1;
  G.YMax = 0.812f;  // step 0.002
  EXPECT_EQ(TableFormats().cell, "####0.0000 ");
  EXPECT_EQ(G.TableDecimals, 4);
}

// A range of 6000 over six steps gives 1000 per step, so no decimals are used and 0 is stored.
TEST_F(TableFormatsTest, AutomaticChoiceWithWholeNumbers) {
  G.TableDecimals = -1;
  G.YMin = 0;
  G.YMax = 6000;
  EXPECT_EQ(TableFormats().cell, "#########0 ");
  EXPECT_EQ(G.TableDecimals, 0);
}

// A fixed count of zero or below gives a pattern without the trailing blank. Counts above eight
// are not capped (10 gives a 12-character pattern), and TableDecimals itself is left unchanged.
TEST_F(TableFormatsTest, FixedDecimals) {
  const struct {
    Integer decimals;
    const char* cell;
  } cases[] = {{0, "#########0"},  {-5, "#########0"}, {1, "#######0.0 "},
               {3, "#####0.000 "}, {8, "0.00000000 "}, {10, "0.0000000000 "}};
  for (const auto& c : cases) {
    G.TableDecimals = c.decimals;
    EXPECT_EQ(TableFormats().cell, c.cell) << c.decimals;
    EXPECT_EQ(G.TableDecimals, c.decimals);
  }
}

// Empty series must still yield full-width patterns rather than failing.
TEST_F(TableFormatsTest, EmptySeriesDoNotBreak) {
  G.XValues.clear();
  G.ZValues.clear();
  G.YValues.clear();
  G.TableDecimals = -1;
  const TablePatterns p = TableFormats();
  EXPECT_EQ(p.x, "#########0 ");
  EXPECT_EQ(p.cell.size(), 11u);
}

}  // namespace
