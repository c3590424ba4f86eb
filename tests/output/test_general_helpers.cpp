/*
 * Tests general helpers from DIMGNRL: bounded exponentials, lenient number reading that accepts a
 * decimal comma, text replacement, caption and repeat helpers, small numeric utilities, rounding
 * to a power of ten, and splitting a value list into a 1-based vector. The DesignHelpers fixture
 * resets the shared G state because SecondValue, CapEffect and SeparateTableParams read or write
 * its fields.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"

namespace {

// The exponent is capped at 75 before exponentiating. Lower values, including negative ones, pass
// through unchanged.
TEST(SafeExp, CapsTheExponentAt75) {
  EXPECT_DOUBLE_EQ(SafeExp(80.0f), std::exp(75.0));
  EXPECT_DOUBLE_EQ(SafeExp(75.0f), std::exp(75.0));
  EXPECT_DOUBLE_EQ(SafeExp(1.0f), std::exp(1.0));
  EXPECT_DOUBLE_EQ(SafeExp(-3.0f), std::exp(-3.0));
}

// A comma is read as the decimal point, so "0,05" gives 0.05. Blanks between digits are skipped ("
// 1 2" gives 12), and text without a number gives 0.
TEST(ReadValueText, TakesACommaAsTheDecimalPoint) {
  const struct {
    const char* text;
    Double value;
  } cases[] = {{"0,05", 0.05}, {"0.05", 0.05}, {" 1 2", 12}, {"1E-3", 0.001},
               {"abc", 0},     {"", 0},        {"-", 0},     {"-2,5E1", -25}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ReadValueText(c.text), c.value) << '"' << c.text << '"';
}

// Replacement continues after the inserted text. That is why "aaa" becomes "aba", and why a
// replacement containing the searched text ("," becoming ",,") does not loop. An empty search text
// leaves the input unchanged.
TEST(ReplaceChars, OverwritesEveryOccurrence) {
  EXPECT_EQ(ReplaceChars("1,5 2,25 ,", ",", "."), "1.5 2.25 .");
  EXPECT_EQ(ReplaceChars("aaa", "aa", "ab"), "aba");
  EXPECT_EQ(ReplaceChars("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceChars("a,b", ",", ",,"), "a,,b");
}

// Text after the last match is kept, and text with no match comes back unchanged.
TEST(ReplaceText, ReplacesLineBreaksAndKeepsTheTail) {
  EXPECT_EQ(ReplaceText("a\r\nb\r\n", "\r\n", "\\par\r\n"), "a\\par\r\nb\\par\r\n");
  EXPECT_EQ(ReplaceText("a\r\nlast", "\r\n", "|"), "a|last");
  EXPECT_EQ(ReplaceText("none", "\r\n", "|"), "none");
}

// A single & is dropped and a doubled && becomes one &. A zero or negative repeat count gives an
// empty string.
TEST(TextHelpers, StripAcceleratorAndRepeatText) {
  EXPECT_EQ(StripAccelerator("S&ignificance Level"), "Significance Level");
  EXPECT_EQ(StripAccelerator("A && B"), "A & B");
  EXPECT_EQ(StripAccelerator("Plain"), "Plain");
  EXPECT_EQ(RepeatText(3, "ab"), "ababab");
  EXPECT_EQ(RepeatText(0, "ab"), "");
  EXPECT_EQ(RepeatText(-2, "ab"), "");
}

// ChooseInt picks by zero-based index among its three choices, and any index outside 0 to 2 gives
// 0. GeometricMean returns NaN when one argument is negative.
TEST(NumericHelpers, MaxMinAndChooseInt) {
  EXPECT_EQ(MaxInt(3, -4), 3);
  EXPECT_EQ(MinInt(3, -4), -4);
  EXPECT_EQ(MaxSng(0.5f, 0.25f), 0.5f);
  EXPECT_EQ(MinDbl(0.5, 0.25), 0.25);
  EXPECT_EQ(ChooseInt(0, 37, 38, 5), 37);
  EXPECT_EQ(ChooseInt(1, 37, 38, 5), 38);
  EXPECT_EQ(ChooseInt(2, 37, 38, 5), 5);
  EXPECT_EQ(ChooseInt(3, 37, 38, 5), 0);
  EXPECT_EQ(ChooseInt(-1, 37, 38, 5), 0);
  EXPECT_DOUBLE_EQ(GeometricMean(2, 8), 4);
  EXPECT_TRUE(std::isnan(GeometricMean(-2, 8)));
}

// Values are rounded to multiples of 10^k with halves going upwards: -0.125 at k = -2 becomes
// -0.12, -2.5 becomes -2, and 1250 at k = 2 becomes 1300. Values finer than the step, such as
// 3.8E-06 at k = -7 or 0.3 at k = -10, are returned as they are.
TEST(RoundToPower, HalvesRoundUpwards) {
  const struct {
    Single x;
    Integer k;
    Single rounded;
  } cases[] = {
      {0.12345f, -4, 0.1235f},  {-0.125f, -2, -0.12f}, {2.5f, 0, 3},
      {-2.5f, 0, -2},           {1234, 2, 1200},       {1250, 2, 1300},
      {3.8E-06f, -7, 3.8E-06f}, {0.3f, -10, 0.3f},
  };
  for (const auto& c : cases) EXPECT_FLOAT_EQ(RoundToPower(c.x, c.k), c.rounded) << c.x;
}

// The text is trimmed in place, but the double blank inside it is kept. A run of blanks still
// separates only once, giving three values. Values are stored from index 1 after a 0 placeholder,
// and the comma in "2,5" is read as a decimal point.
TEST(ParseValueList, BlankRunsSeparateOnce) {
  std::string text = "  1 2,5  3 ";
  std::vector<Single> values;
  Integer count = -1;
  ParseValueList(text, " ", values, count);
  EXPECT_EQ(text, "1 2,5  3");
  EXPECT_EQ(count, 3);
  EXPECT_EQ(values, (std::vector<Single>{0, 1, 2.5f, 3}));
}

// Text that is only blanks is emptied, and the earlier contents of values are replaced by the lone
// placeholder.
TEST(ParseValueList, EmptyTextGivesNoValues) {
  std::string text = "   ";
  std::vector<Single> values = {7, 8};
  Integer count = 5;
  ParseValueList(text, " ", values, count);
  EXPECT_EQ(text, "");
  EXPECT_EQ(count, 0);
  EXPECT_EQ(values, std::vector<Single>{0});
}

// An item with no number still counts and stores 0, while a trailing separator adds no item. With
// an empty separator the whole text is one item, and its inner blank is skipped, so "4 5" gives
// 45.
TEST(ParseValueList, OtherSeparatorsAndItemsWithoutNumbers) {
  std::string text = "0.1;x; 2;";
  std::vector<Single> values;
  Integer count = 0;
  ParseValueList(text, ";", values, count);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(values, (std::vector<Single>{0, 0.1f, 0, 2}));

  text = "4 5";
  ParseValueList(text, "", values, count);
  EXPECT_EQ(count, 1);
  EXPECT_EQ(values, (std::vector<Single>{0, 45}));
}

class DesignHelpers : public ::testing::Test {
 protected:
  void SetUp() override { G = DimGlob{}; }
};

TEST_F(DesignHelpers, SecondValueByMode) {
  G.ParValues[6] = 1.5;
  EXPECT_FLOAT_EQ(SecondValue(6, 2, 0), 1.5f);
  EXPECT_FLOAT_EQ(SecondValue(6, 2, 1), 3.5f);
  EXPECT_FLOAT_EQ(SecondValue(6, 2, 2), 3.0f);
  EXPECT_EQ(SecondValue(6, 2, 3), 0);
  EXPECT_EQ(SecondValue(13, 2, 0), 0);
  EXPECT_EQ(SecondValue(-1, 2, 1), 0);
}

struct Effect {
  Single h0, h1, lower, upper;
};

// NoOfTails is set in G before the call, since CapEffect's rule depends on it.
Effect Capped(Integer tails, Effect e, Single sd) {
  G.NoOfTails = tails;
  CapEffect(e.h0, e.h1, e.lower, e.upper, sd);
  return e;
}

void ExpectEffect(const Effect& got, const Effect& want) {
  EXPECT_FLOAT_EQ(got.h0, want.h0);
  EXPECT_FLOAT_EQ(got.h1, want.h1);
  EXPECT_FLOAT_EQ(got.lower, want.lower);
  EXPECT_FLOAT_EQ(got.upper, want.upper);
}

// With one or two tails, h1 is shifted by h0 (0.5 - 0.2 = 0.3), h0 becomes 0 and the limits are
// left alone. The shifted effect is then capped at ten standard deviations: 30 with sd 2 becomes
// 20, and -30 - 1 with sd 1 becomes -10.
TEST_F(DesignHelpers, CapEffectOneOrTwoTails) {
  ExpectEffect(Capped(2, {0.2f, 0.5f, 7, 8}, 1), {0, 0.3f, 7, 8});
  ExpectEffect(Capped(1, {0, 30, 0, 0}, 2), {0, 20, 0, 0});
  ExpectEffect(Capped(2, {1, -30, 0, 0}, 1), {0, -10, 0, 0});
  ExpectEffect(Capped(2, {1, 1, 0, 0}, 1), {0, 0, 0, 0});
}

// In the first case the midpoint of -0.4 and 0.8 is 0.2, and subtracting it from all four values
// gives -0.6, 0.4, -0.6, 0.6. In the second case the effect of 40 exceeds 10 * 2 = 20, so the
// factor 0.5 scales h0 and both limits along with it.
TEST_F(DesignHelpers, CapEffectTwoOneSidedTests) {
  // centred on the middle of the equivalence limits
  ExpectEffect(Capped(3, {-0.4f, 0.6f, -0.4f, 0.8f}, 1), {-0.6f, 0.4f, -0.6f, 0.6f});
  // an effect beyond ten standard deviations shrinks the limits with it
  ExpectEffect(Capped(3, {-1, 40, -1, 1}, 2), {-0.5f, 20, -0.5f, 0.5f});
  // A negative effect is capped the same way, keeping its sign.
  ExpectEffect(Capped(3, {-1, -40, -1, 1}, 2), {-0.5f, -20, -0.5f, 0.5f});
}

// The call rearranges CalcPar, XPar and ZPar within the design's LastPar positions. For example,
// 9, 8 and 7 with LastPar 5 end as 5, 4 and 3, and three equal positions of 4 end as 3, 2 and 4.
TEST_F(DesignHelpers, SeparateTableParams) {
  const struct {
    Integer lastPar, calc, x, z;
    Integer wantCalc, wantX, wantZ;
  } cases[] = {
      {5, 1, 3, 4, 1, 3, 4},   // already fine
      {5, 9, 8, 7, 5, 4, 3},   // all beyond the design
      {5, 4, 4, 4, 3, 2, 4},   // all on one position: calc and x step down
      {3, 3, 9, 2, 3, 1, 2},   // x falls below calc and z
      {1, 1, 1, 1, 0, -1, 1},  // two parameters only: x is left at -1
  };
  for (const auto& c : cases) {
    G.LastPar = c.lastPar;
    G.CalcPar = c.calc;
    G.XPar = c.x;
    G.ZPar = c.z;
    SeparateTableParams();
    EXPECT_EQ(G.CalcPar, c.wantCalc) << c.lastPar << c.calc << c.x << c.z;
    EXPECT_EQ(G.XPar, c.wantX);
    EXPECT_EQ(G.ZPar, c.wantZ);
  }
}

}  // namespace
