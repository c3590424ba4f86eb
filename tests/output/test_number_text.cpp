/*
 * Tests the conversions between numbers and text. Str writes non-negative values with a leading
 * blank, drops the zero before the point and switches to E notation for very large or small
 * values. Val reads leniently and clamps overflow. ShortestText writes the fewest digits with a
 * leading zero. Format applies patterns where # is an optional digit and 0 a forced one. The last
 * test shows that none of these follow the process locale's decimal comma.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <clocale>
#include <limits>
#include <string>

#include "output/NumberText.h"

namespace {

struct StrCase {
  Single value;
  const char* text;
};

// A Single shows at most seven significant digits: 9999999 stays plain, while 10000000 becomes "
// 1E+07". Magnitudes from 0.0001 upwards are written plainly, and smaller ones use E notation with
// a signed two-digit exponent. Negative zero prints as " 0".
TEST(Str, SingleStandardForms) {
  const StrCase cases[] = {
      {0.1f, " .1"},
      {1.0f / 3.0f, " .3333333"},
      {1E-05f, " 1E-05"},
      {0.00001f, " 1E-05"},
      {0.0001f, " .0001"},
      {-2.5f, "-2.5"},
      {-0.5f, "-.5"},
      {123456789.0f, " 1.234568E+08"},
      {9999999.0f, " 9999999"},
      {10000000.0f, " 1E+07"},
      {0.0f, " 0"},
      {-0.0f, " 0"},
      {3.8E-06f, " 3.8E-06"},
      {5.0f, " 5"},
      {-1.5E-05f, "-1.5E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(Str(c.value), c.text) << c.value;
}

// A Double keeps fifteen significant digits, so 0.1 + 0.2 rounds back to .3. A Single widened to
// Double shows its binary error, as in .999989986419678.
TEST(Str, DoubleKeepsFifteenDigits) {
  EXPECT_EQ(Str(1.0 / 3.0), " .333333333333333");
  EXPECT_EQ(Str(0.1 + 0.2), " .3");
  EXPECT_EQ(Str(123456789.0), " 123456789");
  EXPECT_EQ(Str(1E15), " 1E+15");
  EXPECT_EQ(Str(0.99999f * 1.0), " .999989986419678");
}

TEST(Str, WholeNumbersGetTheBlankToo) {
  EXPECT_EQ(Str(Long{200}), " 200");
  EXPECT_EQ(Str(Long{-3}), "-3");
  EXPECT_EQ(Str(Integer{100}), " 100");
}

// The text goes through Val first, so empty text becomes "0". Trailing zeros are dropped, a
// leading zero is added, and E notation such as "1E-05" is kept.
TEST(ShortestText, WritesTheLeastDigitsWithALeadingZero) {
  const struct {
    const char* text;
    const char* shortest;
  } cases[] = {
      {"0.10", "0.1"}, {".35", "0.35"}, {"1.0", "1"},       {"", "0"},
      {"-.4", "-0.4"}, {"500", "500"},  {"0.001", "0.001"}, {"1E-05", "1E-05"},
  };
  for (const auto& c : cases) EXPECT_EQ(ShortestText(Val(c.text)), c.shortest) << c.text;
}

// Blanks are skipped anywhere (" 1 2" gives 12, "3 E 2" gives 300), and reading stops at the first
// other character ("12abc" gives 12, "1.5.3" gives 1.5). A comma ends the number, so "2,5" gives
// 2. One leading sign is allowed, while "--1" gives 0, and a trailing E with no digits is ignored.
TEST(Val, ReadsLeniently) {
  const struct {
    const char* text;
    Double value;
  } cases[] = {
      {"0.05", 0.05}, {" 1 2", 12},  {"1E-3", 0.001}, {"abc", 0},  {"", 0},
      {"-", 0},       {".", 0},      {"0,05", 0},     {"2,5", 2},  {"  -.5x", -0.5},
      {"1.5.3", 1.5}, {"1E", 1},     {"1e+2", 100},   {"- 3", -3}, {"--1", 0},
      {"+7", 7},      {"12abc", 12}, {"3 E 2", 300},
  };
  for (const auto& c : cases) EXPECT_DOUBLE_EQ(Val(c.text), c.value) << '"' << c.text << '"';
}

// Overflow gives plus or minus DBL_MAX and underflow gives 0, even for exponents longer than any
// integer type or for 400-digit mantissas.
TEST(Val, OverflowIsClampedNotInfinite) {
  EXPECT_EQ(Val("1E999"), DBL_MAX);
  EXPECT_EQ(Val("-1E999"), -DBL_MAX);
  EXPECT_EQ(Val("1E99999999999999999999"), DBL_MAX);
  EXPECT_EQ(Val("0.001E-400"), 0);
  EXPECT_EQ(Val("-1E-99999999999999999999"), 0);
  EXPECT_EQ(Val(std::string(400, '9')), DBL_MAX);
  EXPECT_EQ(Val("0." + std::string(400, '0') + "1"), 0);
}

struct FormatCase {
  Double value;
  const char* pattern;
  const char* text;
};

// Surplus decimals are rounded, with 0.045 giving 0.05 and -0.045 giving -0.05, and a carry widens
// the whole part (9999.96 becomes 10000.0). A point with no forced decimals is still written
// ("3."). An all-# pattern prints 0 as empty text. A negative value that rounds to zero loses its
// minus sign, and a trailing blank in the pattern is kept.
TEST(Format, DoublePatterns) {
  const FormatCase cases[] = {
      {3, "#####0.######", "3."},
      {0.00001, "#####0.######", "0.00001"},
      {0.999989986419678, "#####0.######", "0.99999"},
      {99999, "#####0.######", "99999."},
      {-99999, "#####0.######", "-99999."},
      {0.12345678, "0.0####", "0.12346"},
      {0.5, "0.0####", "0.5"},
      {5, "0.0###", "5.0"},
      {2.675, "0.0##", "2.675"},
      {2.675, "0.0#", "2.68"},
      {0.000004, "0", "0"},
      {9999.96, "0.0", "10000.0"},
      {123456.7, "0", "123457"},
      {0.5, ".0", ".5"},
      {3, ".0", "3.0"},
      {0, ".0", ".0"},
      {0.25, ".0#", ".25"},
      {1.5, "##.0#", "1.5"},
      {12345, "##############", "12345"},
      {0, "##############", ""},
      {1E20, "##############", "100000000000000000000"},
      {0.5, "#0.0000", "0.5000"},
      {-0.12344, "#0.0000", "-0.1234"},
      {-0.00001, "#0.0000", "0.0000"},
      {0.05, "######0.00 ", "0.05 "},
      {0.045, "######0.00 ", "0.05 "},
      {-0.045, "######0.00 ", "-0.05 "},
      {0.995, "######0.00 ", "1.00 "},
      {1234567, "#########0 ", "1234567 "},
      {7, "00", "07"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Format(c.value, c.pattern), c.text) << c.value << " with " << c.pattern;
}

TEST(Format, SingleIsTakenAtSevenDigits) {
  // 0.1f is 0.100000001490116 as a Double; a Single shows only its own digits.
  EXPECT_EQ(Format(0.1f, "0.0000000000"), "0.1000000000");
  EXPECT_EQ(Format(0.1, "0.0000000000000000"), "0.1000000000000000");
  // The seven digits of a Single are followed by zeros instead of its binary tail.
  EXPECT_EQ(Format(1.0f / 3.0f, "0.0000000000"), "0.3333333000");
  EXPECT_EQ(Format(0.5f, "####0.0000 "), "0.5000 ");
}

// Whole-number types accept the same patterns.
TEST(Format, WholeNumbers) {
  EXPECT_EQ(Format(Long{3}, "#0.0000"), "3.0000");
  EXPECT_EQ(Format(Integer{-12}, "0"), "-12");
}

// NaN and negative infinity print as fixed words whatever the pattern.
TEST(Format, NonFiniteValuesDoNotBreakTheText) {
  EXPECT_EQ(Format(std::numeric_limits<Double>::quiet_NaN(), "0.00"), "NaN");
  EXPECT_EQ(Format(-std::numeric_limits<Double>::infinity(), "0.00"), "-Inf");
}

// The results are captured under the decimal-comma locale, and the "C" locale is restored before
// any expectation runs, so a failed check cannot leave the locale changed. The test is skipped
// where no such locale exists.
TEST(NumberText, DecimalPointIgnoresTheDesktopLocale) {
  if (!std::setlocale(LC_ALL, "de_DE.UTF-8")) GTEST_SKIP() << "no locale with a decimal comma";
  const std::string str = Str(0.5f), shortest = ShortestText(0.35), formatted = Format(0.5, "0.00");
  const Double value = Val("2.5");
  std::setlocale(LC_ALL, "C");
  EXPECT_EQ(str, " .5");
  EXPECT_EQ(shortest, "0.35");
  EXPECT_EQ(formatted, "0.50");
  EXPECT_EQ(value, 2.5);
}

}  // namespace
