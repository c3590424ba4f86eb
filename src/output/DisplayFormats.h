#pragma once
// Which format pattern a calculated value, a table column or a table cell is shown with.
#include <string>
#include <vector>

#include "state/Types.h"

// Spacing pattern (eleven characters, trailing blank) for values that step by (hi - lo) / n.
std::string FormatForSpacing(Integer n, Single lo, Single hi);

// Pattern with as many decimals as the standard text forms of values(first..last) need.
std::string FormatForValues(Integer first, Integer last, const std::vector<Single>& values);

// Pattern for one calculated value: more decimals for smaller magnitudes.
std::string FormatForMagnitude(Double x);

struct TablePatterns {
  std::string x;     // x column
  std::string cell;  // calculated cells
  std::string z;     // z column headings
};

// The patterns of the current table (XValues, ZValues, YValues). An automatic choice of the
// cell decimals (TableDecimals = -1) is stored in TableDecimals so later outputs keep it.
TablePatterns TableFormats();

// x formatted with the pattern and right-aligned to the pattern's length; the no-value mark
// 99999 (either sign) shows as "- ".
std::string FormatCell(Single x, const std::string& pattern);
