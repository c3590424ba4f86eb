#include <gtest/gtest.h>

#include <cmath>

#include "output/DIMGNRL.h"

TEST(SafeExp, CapsTheExponentAt75) {
  EXPECT_DOUBLE_EQ(SafeExp(80.0f), std::exp(75.0));
  EXPECT_DOUBLE_EQ(SafeExp(1.0f), std::exp(1.0));
  EXPECT_DOUBLE_EQ(SafeExp(-3.0f), std::exp(-3.0));
}

TEST(ReadValueText, TakesACommaAsTheDecimalPoint) {
  const struct {
    const char* text;
    Double value;
  } cases[] = {{"0,05", 0.05}, {"0.05", 0.05}, {" 1 2", 12}, {"1E-3", 0.001},
               {"abc", 0},     {"", 0},        {"-", 0},     {"-2,5E1", -25}};
  for (const auto& c : cases)
    EXPECT_DOUBLE_EQ(ReadValueText(c.text), c.value) << '"' << c.text << '"';
}

TEST(ReplaceChars, OverwritesEveryOccurrence) {
  EXPECT_EQ(ReplaceChars("1,5 2,25 ,", ",", "."), "1.5 2.25 .");
  EXPECT_EQ(ReplaceChars("aaa", "aa", "ab"), "aba");
  EXPECT_EQ(ReplaceChars("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceChars("a,b", ",", ",,"), "a,,b");
}
