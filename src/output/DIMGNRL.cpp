/*
 * Small shared helpers: trimming, replacing and repeating text, reading typed numbers with a
 * decimal comma into value lists, deriving a second sample's value, capping an effect and keeping
 * the table's parameter roles apart. SecondValue, CapEffect and SeparateTableParams read or change
 * the globals in G; the rest work on their arguments alone.
 */
#include "output/DIMGNRL.h"

#include <cmath>
#include <cstdint>

#include "state/DIMGLOB.h"

namespace {

std::string TrimLeadingBlanks(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first);
}

std::string TrimBlanks(const std::string& text) {
  const std::string left = TrimLeadingBlanks(text);
  // A text of blanks only is already empty here, and find_last_not_of then gives npos, whose +1
  // wraps to 0, so the result stays empty.
  return left.substr(0, left.find_last_not_of(' ') + 1);
}

// Returns -1, 0 or 1.
Single Sign(Single x) { return static_cast<Single>((x > 0) - (x < 0)); }

// Lowers a table role until it fits the design and differs from the other two roles.
void MoveRoleDown(Integer& role, Integer other, Integer another) {
  // With LastPar 3, role 5, other 3 and another 2: 5 goes to 4, then 3 (taken), then 2 (taken),
  // and stops at 1.
  while (role > G.LastPar || role == other || role == another) {
    if (role == INT16_MIN) return;  // keeps the loop finite for nonsense roles
    --role;
  }
}

}  // namespace

std::string ReplaceChars(std::string text, const std::string& find,
                         const std::string& replacement) {
  // An empty find would match at every position without end.
  if (find.empty()) return text;
  for (std::size_t at = text.find(find); at != std::string::npos;
       at = text.find(find, at + replacement.size()))
    text.replace(at, find.size(), replacement);
  return text;
}

std::string ReplaceText(const std::string& source, const std::string& find,
                        const std::string& replacement) {
  return ReplaceChars(source, find, replacement);
}

std::string StripAccelerator(const std::string& text) {
  std::string stripped = text;
  const std::size_t mark = stripped.find('&');
  // Only the first mark goes, so "&&" becomes "&".
  if (mark != std::string::npos) stripped.erase(mark, 1);
  return stripped;
}

std::string RepeatText(Integer n, const std::string& text) {
  std::string repeated;
  for (Integer i = 0; i < n; ++i) repeated += text;
  return repeated;
}

// "1,5" is read as "1.5", giving 1.5.
Double ReadValueText(const std::string& text) { return Val(ReplaceChars(text, ",", ".")); }

void ParseValueList(std::string& text, const std::string& separator, std::vector<Single>& values,
                    Integer& count) {
  text = TrimBlanks(text);
  // Index 0 holds an unused 0, so the values read are at 1..count.
  values.assign(1, 0.0f);
  count = 0;
  if (text.empty()) return;
  if (separator.empty()) {
    values.push_back(static_cast<Single>(ReadValueText(text)));
    count = 1;
    return;
  }
  std::string rest = text;
  // A closing separator lets the loop read the last item like all the others. For "1; 2;3" with
  // ";", the loop reads 1, then 2 (its blank trimmed), then 3, leaving count 3 and values {0, 1,
  // 2, 3}.
  if (!rest.ends_with(separator)) rest += separator;
  while (!rest.empty() && count < INT16_MAX) {
    const std::size_t at = rest.find(separator);
    if (at == std::string::npos) break;
    values.push_back(static_cast<Single>(ReadValueText(rest.substr(0, at))));
    ++count;
    rest = TrimLeadingBlanks(rest.substr(at + separator.size()));
  }
}

Single SecondValue(Integer position, Single first, Integer mode) {
  // Checked before ParValues is indexed.
  if (position < 0 || position >= MaxPositions) return 0;
  const Double parameter = G.ParValues[position];
  switch (mode) {
    case 0: return static_cast<Single>(parameter);
    case 1: return static_cast<Single>(first + parameter);
    case 2: return static_cast<Single>(first * parameter);
    default: return 0;
  }
}

void CapEffect(Single& h0, Single& h1, Single& lower, Single& upper, Single sd) {
  const Single cap = 10.0f * sd;
  // The bounds are centred on zero, and an h1 beyond the cap scales all three by the same factor.
  // With sd 1, lower -2, upper 4 and h1 31, the middle 1 gives h1 30 and bounds -3 and 3; the
  // factor 1/3 then gives h1 10, bounds -1 and 1, and h0 -1.
  if (G.NoOfTails >= 3) {
    const Single middle = (lower + upper) / 2.0f;
    h1 -= middle;
    upper -= middle;
    lower -= middle;
    if (std::fabs(h1) > cap && h1 != 0) {
      const Single shrink = cap / std::fabs(h1);
      upper *= shrink;
      lower *= shrink;
      h1 = Sign(h1) * cap;
    }
    h0 = lower;
  } else {
    // Otherwise only the difference is kept, within plus or minus the cap: h0 2 and h1 15 with sd
    // 1 give h0 0 and h1 10.
    h1 -= h0;
    h0 = 0;
    h1 = Sign(h1) * MinSng(std::fabs(h1), cap);
  }
}

void SeparateTableParams() {
  // Each later move avoids the roles already settled, so unless a loop stopped at its floor, the
  // three end up distinct.
  MoveRoleDown(G.CalcPar, G.XPar, G.ZPar);
  MoveRoleDown(G.XPar, G.CalcPar, G.ZPar);
  MoveRoleDown(G.ZPar, G.CalcPar, G.XPar);
}
