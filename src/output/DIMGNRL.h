#pragma once
// General helpers: number formats, input checks and small shared routines.
#include <string>

#include "output/NumberText.h"
#include "state/Types.h"

Integer MaxInt(Integer a, Integer b);
Integer MinInt(Integer a, Integer b);
Single MaxSng(Single a, Single b);
Single MinSng(Single a, Single b);
Double MaxDbl(Double a, Double b);
Double MinDbl(Double a, Double b);

// e raised to min(x, 75): keeps the exponentials of the distributions from overflowing.
Double SafeExp(Single x);

// Every occurrence of find overwritten by replacement (meant for texts of equal length).
std::string ReplaceChars(std::string text, const std::string& find,
                         const std::string& replacement);

// The value of a typed number: "," counts as the decimal point, then the lenient reading.
Double ReadValueText(const std::string& text);
