#include "output/NumberText.h"

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr int SingleDigits = 7;
constexpr int DoubleDigits = 15;

// |x| as significant decimal digits: |x| = 0.d1d2d3... x 10^pointPos. Zero has no digits.
struct Decimal {
  std::string digits;
  int pointPos = 0;

  char DigitAt(int i) const {
    return i >= 0 && i < static_cast<int>(digits.size()) ? digits[i] : '0';
  }
};

Decimal ToDecimal(Double x, int significantDigits) {
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*e", significantDigits - 1, std::fabs(x));
  const std::string text = buf;  // d.ddddde+XX
  Decimal d;
  const std::size_t e = text.find('e');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  d.pointPos = std::atoi(text.c_str() + e + 1) + 1;
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
  return d;
}

// Rounds to the given number of decimals, halves away from zero.
void RoundDecimals(Decimal& d, int decimals) {
  const int keep = d.pointPos + decimals;
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d = Decimal{};
    return;
  }
  const bool up = d.digits[keep] >= '5';
  d.digits.resize(keep);
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[i] == '9') d.digits[i--] = '0';
    if (i >= 0) {
      ++d.digits[i];
    } else {
      d.digits.insert(d.digits.begin(), '1');
      ++d.pointPos;
    }
  }
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.pointPos = 0;
}

struct Pattern {
  std::string prefix, suffix;
  bool point = false;
  int minIntDigits = 0;  // placeholders from the first "0" up to the point
  int minDecimals = 0;   // decimals up to the last "0"
  int maxDecimals = 0;   // all decimal placeholders
};

bool IsPlaceholder(char c) { return c == '#' || c == '0'; }

Pattern ParsePattern(const std::string& text) {
  Pattern p;
  const std::size_t first = text.find_first_of("#0.");
  if (first == std::string::npos) {
    p.prefix = text;
    return p;
  }
  const std::size_t last = text.find_last_of("#0.");
  p.prefix = text.substr(0, first);
  p.suffix = text.substr(last + 1);
  bool seenZero = false;
  for (std::size_t i = first; i <= last; ++i) {
    const char c = text[i];
    if (c == '.') {
      p.point = true;
    } else if (IsPlaceholder(c) && !p.point) {
      seenZero = seenZero || c == '0';
      if (seenZero) ++p.minIntDigits;
    } else if (IsPlaceholder(c)) {
      ++p.maxDecimals;
      if (c == '0') p.minDecimals = p.maxDecimals;
    }
  }
  return p;
}

std::string NonFiniteText(Double x) {
  if (std::isnan(x)) return "NaN";
  return x < 0 ? "-Inf" : "Inf";
}

std::string FormatDigits(Double x, int significantDigits, const std::string& patternText) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  const Pattern p = ParsePattern(patternText);
  Decimal d = ToDecimal(x, significantDigits);
  RoundDecimals(d, p.maxDecimals);

  std::string whole;
  for (int i = 0; i < d.pointPos; ++i) whole += d.DigitAt(i);
  if (static_cast<int>(whole.size()) < p.minIntDigits)
    whole.insert(0, p.minIntDigits - whole.size(), '0');

  std::string fraction;
  for (int j = 0; j < p.maxDecimals; ++j) fraction += d.DigitAt(d.pointPos + j);
  while (static_cast<int>(fraction.size()) > p.minDecimals && fraction.back() == '0')
    fraction.pop_back();

  // A value that shows as zero gets no sign.
  const std::string sign = x < 0 && !d.digits.empty() ? "-" : "";
  return p.prefix + sign + whole + (p.point ? "." + fraction : "") + p.suffix;
}

// The C "%G" form chooses fixed or scientific notation as the standard form does.
std::string GeneralText(Double x, int significantDigits) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (x == 0) x = 0;  // no "-0"
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.*G", significantDigits, x);
  return buf;
}

std::string StandardText(Double x, int significantDigits) {
  std::string text = GeneralText(x, significantDigits);
  const std::size_t zero = text[0] == '-' ? 1 : 0;
  if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  return x < 0 ? text : " " + text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Reads the characters of a number from text, skipping blanks, into plain "strtod" form.
class NumberScanner {
 public:
  explicit NumberScanner(const std::string& text) : text_(text) {}

  std::string Scan() {
    std::string number;
    if (Peek() == '-' || Peek() == '+') number += Take();
    while (IsDigit(Peek())) number += Take();
    if (Peek() == '.') {
      number += Take();
      while (IsDigit(Peek())) number += Take();
    }
    if (number.find_first_of("0123456789") == std::string::npos) return "";
    if (Peek() == 'E' || Peek() == 'e') {
      Take();
      std::string exponent = "e";
      if (Peek() == '-' || Peek() == '+') exponent += Take();
      const std::size_t start = exponent.size();
      while (IsDigit(Peek())) exponent += Take();
      if (exponent.size() > start) number += exponent;
    }
    return number;
  }

 private:
  char Peek() {
    while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
    return pos_ < text_.size() ? text_[pos_] : '\0';
  }
  char Take() { return text_[pos_++]; }

  const std::string& text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string Format(Single x, const std::string& pattern) {
  return FormatDigits(x, SingleDigits, pattern);
}

std::string Format(Double x, const std::string& pattern) {
  return FormatDigits(x, DoubleDigits, pattern);
}

std::string Str(Single x) { return StandardText(x, SingleDigits); }
std::string Str(Double x) { return StandardText(x, DoubleDigits); }
std::string Str(Long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string ShortestText(Double x) { return GeneralText(x, DoubleDigits); }

Double Val(const std::string& text) {
  const std::string number = NumberScanner(text).Scan();
  if (number.empty()) return 0;
  const Double value = std::strtod(number.c_str(), nullptr);
  if (std::isinf(value)) return value < 0 ? -DBL_MAX : DBL_MAX;
  return value;
}
