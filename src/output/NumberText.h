#pragma once
// Text forms of numbers: format patterns, the standard text form, the shortest text form,
// and the lenient reading of typed numbers.
#include <string>

#include "state/Types.h"

// x written with a format pattern: "#" optional digit, "0" compulsory digit, "." decimal point;
// characters before the first and after the last placeholder are literal text. The value is
// rounded (halves away from zero) to the decimals the pattern shows. A Single is taken at its
// own 7 significant digits, a Double at 15.
std::string Format(Single x, const std::string& pattern);
std::string Format(Double x, const std::string& pattern);
std::string Format(Long n, const std::string& pattern);

// The standard text form: a leading blank for a number that is not negative, no zero before
// the point (" .5", "-.25"), at most 7 (Single) or 15 (Double) significant digits, scientific
// form below 0.0001 and above the precision (" 1E-05", " 1.234568E+08").
std::string Str(Single x);
std::string Str(Double x);
std::string Str(Long n);

// The shortest text of a Double, as the catalogue keeps its value texts: "0.1", "0.35", "-2",
// "1E-05"; no leading blank, a zero before the point.
std::string ShortestText(Double x);

// Lenient conversion of text to a number: blanks are skipped wherever they stand, an exponent
// "E" is accepted, reading stops at the first character that cannot continue the
// number, and text without a leading number gives 0. Overflow gives the largest Double.
Double Val(const std::string& text);
