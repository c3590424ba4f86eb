/*
 * Chooses the format patterns for table values, table cells and single calculated values. Spacing
 * patterns take their decimals from the step between neighbouring values. Value patterns take
 * theirs from the decimals each value's Str text needs. The cell pattern either follows a fixed
 * G.TableDecimals or is derived from the Y range over the cell count, and that choice is then
 * stored back. TableFormats puts the x, z and cell patterns together, and FormatCell right-aligns
 * one value to its pattern's length.
 */
#include "output/DisplayFormats.h"

#include <algorithm>
#include <cmath>

#include "output/DIMGNRL.h"
#include "state/DIMGLOB.h"

namespace {

constexpr int PatternDigits = 8;  // digits after the first of a table pattern

// Pattern with a fixed number of decimals, as wide as the spacing patterns.
std::string FixedDecimalsPattern(int decimals) {
  // With PatternDigits 8, FixedDecimalsPattern(3) gives five "#", then "0.", "000" and a blank:
  // "#####0.000 ", eleven characters like the spacing patterns.
  return RepeatText(static_cast<Integer>(PatternDigits - decimals), "#") + "0." +
         std::string(decimals, '0') + " ";
}

int CharactersAfterPoint(const std::string& text) {
  const std::size_t point = text.find('.');
  return point == std::string::npos ? 0 : static_cast<int>(text.size() - point - 1);
}

// Decimals the standard text form of a Single needs; scientific forms count their exponent.
int DecimalsNeeded(Single value) {
  // "1.25" needs 2. For an "E-" form with an exponent below 7, the exponent itself is returned, so
  // "1.5E-03" gives 3. Any other scientific form is rounded by RoundToPower(value, -7) and its
  // decimals counted.
  const std::string text = Str(value);
  const std::size_t exponent = text.find("E-");
  if (exponent == std::string::npos) return CharactersAfterPoint(text);
  const int e = static_cast<int>(Val(text.substr(exponent + 2)));
  if (e < 7) return e;
  return CharactersAfterPoint(Str(RoundToPower(value, -7)));
}

// Counts only the zeros right after the point: "#####0.000 " gives 3, and "#########0 " (no point)
// gives 0.
int ZerosAfterPoint(const std::string& pattern) {
  const std::size_t point = pattern.find('.');
  if (point == std::string::npos) return 0;
  const std::size_t end = pattern.find_first_not_of('0', point + 1);
  return static_cast<int>((end == std::string::npos ? pattern.size() : end) - point - 1);
}

// An empty vector gives -1, which keeps the loops that run up to it empty.
int UpperBound(std::size_t size) { return static_cast<int>(size) - 1; }

std::string CellPattern() {
  // Automatic choice. With 11 rows of 6, the upper bounds give 10 * 5 = 50 cells. With YMin 0 and
  // YMax 10 the step is 0.2, which picks "######0.00 ", so TableDecimals becomes 2.
  if (G.TableDecimals == -1) {
    const int rows = G.YValues.empty() ? 0 : UpperBound(G.YValues.size());
    const int columns = G.YValues.empty() ? 0 : UpperBound(G.YValues[0].size());
    const int cells = std::clamp(rows * columns, -32768, 32767);
    const std::string pattern = FormatForSpacing(static_cast<Integer>(cells), G.YMin, G.YMax);
    // Storing the count sends later calls to the fixed branch below, so every output keeps the
    // same decimals.
    G.TableDecimals = static_cast<Integer>(ZerosAfterPoint(pattern));
    return pattern;
  }
  // Zero decimals, or a negative count other than -1, gives the whole-number pattern.
  if (G.TableDecimals <= 0) return "#########0";
  return FixedDecimalsPattern(G.TableDecimals);
}

}  // namespace

std::string FormatForSpacing(Integer n, Single lo, Single hi) {
  static const struct {
    Single threshold;
    const char* pattern;
  } Steps[] = {
      {100.0f, "#########0 "},   {1.0f, "#######0.0 "},      {0.1f, "######0.00 "},
      {0.01f, "#####0.000 "},    {0.001f, "####0.0000 "},    {0.0001f, "###0.00000 "},
      {0.00001f, "##0.000000 "}, {0.000001f, "#0.0000000 "},
  };
  // The first threshold the step reaches wins: a step of 0.05 misses 0.1 but reaches 0.01, so it
  // gets "#####0.000 ". Any step below 0.000001 gets eight decimals.
  const Single d = (hi - lo) / static_cast<Single>(n);
  for (const auto& step : Steps)
    if (d >= step.threshold) return step.pattern;
  return "0.00000000 ";
}

std::string FormatForValues(Integer first, Integer last, const std::vector<Single>& values) {
  int maxDecimals = 0;
  // The range is clipped to the vector's bounds. An empty range gives the whole-number pattern,
  // and TableFormats starts at 1, so element 0 is never counted.
  const int end = std::min<int>(last, UpperBound(values.size()));
  for (int i = std::max<int>(first, 0); i <= end; ++i)
    maxDecimals = std::max(maxDecimals, DecimalsNeeded(values[i]));
  // Whole numbers get a compulsory units digit, so that a value 0 shows as "0", not blank.
  if (maxDecimals == 0) return "#########0 ";
  return FixedDecimalsPattern(maxDecimals);
}

std::string FormatForMagnitude(Double x) {
  const Double a = std::fabs(x);
  // Smaller magnitudes get more optional decimals: 3.14159 uses "0.0###". Anything below 0.000005,
  // or of 10000 and over, shows with no decimals.
  if (a < 0.000005) return "0";
  if (a < 1) return "0.0####";
  if (a < 10) return "0.0###";
  if (a < 100) return "0.0##";
  if (a < 1000) return "0.0#";
  if (a < 10000) return "0.0";
  return "0";
}

TablePatterns TableFormats() {
  TablePatterns patterns;
  patterns.x = FormatForValues(1, static_cast<Integer>(UpperBound(G.XValues.size())), G.XValues);
  patterns.z = FormatForValues(1, static_cast<Integer>(UpperBound(G.ZValues.size())), G.ZValues);
  patterns.cell = CellPattern();
  return patterns;
}

std::string FormatCell(Single x, const std::string& pattern) {
  // The text is padded with leading blanks up to the pattern's length; a text longer than the
  // pattern is kept whole.
  const std::string text = std::fabs(x) == static_cast<Single>(NoValue) ? "- " : Format(x, pattern);
  const std::size_t width = pattern.size();
  return std::string(width > text.size() ? width - text.size() : 0, ' ') + text;
}
