#include "output/DIMGNRL.h"

#include <cmath>

Integer MaxInt(Integer a, Integer b) { return a > b ? a : b; }
Integer MinInt(Integer a, Integer b) { return a < b ? a : b; }
Single MaxSng(Single a, Single b) { return a > b ? a : b; }
Single MinSng(Single a, Single b) { return a < b ? a : b; }
Double MaxDbl(Double a, Double b) { return a > b ? a : b; }
Double MinDbl(Double a, Double b) { return a < b ? a : b; }

Double SafeExp(Single x) { return std::exp(static_cast<Double>(x < 75.0f ? x : 75.0f)); }

std::string ReplaceChars(std::string text, const std::string& find,
                         const std::string& replacement) {
  if (find.empty()) return text;
  for (std::size_t at = text.find(find); at != std::string::npos;
       at = text.find(find, at + replacement.size()))
    text.replace(at, find.size(), replacement);
  return text;
}

Double ReadValueText(const std::string& text) { return Val(ReplaceChars(text, ",", ".")); }
