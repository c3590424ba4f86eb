#pragma once
// General helpers: number formats, input checks and small shared routines.
#include <string>
#include <vector>

#include "base/Arithmetic.h"
#include "output/DisplayFormats.h"
#include "output/InputChecks.h"
#include "output/NumberText.h"
#include "state/Types.h"

// Every occurrence of find overwritten by replacement (meant for texts of equal length).
std::string ReplaceChars(std::string text, const std::string& find, const std::string& replacement);

// A new text with every occurrence of find replaced.
std::string ReplaceText(const std::string& source, const std::string& find,
                        const std::string& replacement);

// The text without its first "&" (a caption's accelerator mark).
std::string StripAccelerator(const std::string& text);

// text repeated n times; empty for n below 1.
std::string RepeatText(Integer n, const std::string& text);

// The value of a typed number: "," counts as the decimal point, then the lenient reading.
Double ReadValueText(const std::string& text);

// Reads a list of values separated by separator (runs of blanks after a separator count once).
// The text is trimmed in place; values gets indexes 0 to count, index 0 unused and 0.
void ParseValueList(std::string& text, const std::string& separator, std::vector<Single>& values,
                    Integer& count);

// The second sample's value from the first one and the parameter at position, entered as the
// value itself (mode 0), a difference (1) or a ratio (2); 0 for any other mode.
Single SecondValue(Integer position, Single first, Integer mode);

// Moves the effect to a zero reference and keeps it within ten standard deviations.
void CapEffect(Single& h0, Single& h1, Single& lower, Single& upper, Single sd);

// Keeps CalcPar, XPar and ZPar within 0..LastPar and apart from each other, where they fit.
void SeparateTableParams();
