#include "output/NumberText.h"

#include <algorithm>
#include <cctype>
#include <cfloat>
#include <charconv>
#include <climits>
#include <cmath>
#include <system_error>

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

// Number texts are built with to_chars and read with from_chars: both ignore the C locale,
// so the decimal point stays "." whatever locale the desktop has set.
std::string CharsOf(Double x, std::chars_format form, int precision) {
  char buf[64];
  const auto end = std::to_chars(buf, buf + sizeof buf, x, form, precision).ptr;
  std::string text(buf, end);
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

Decimal ToDecimal(Double x, int significantDigits) {
  // d.dddddE+XX
  const std::string text =
      CharsOf(std::fabs(x), std::chars_format::scientific, significantDigits - 1);
  Decimal d;
  const std::size_t e = text.find('E');
  for (std::size_t i = 0; i < e; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  d.pointPos = exponent + 1;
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

// The general form (as C's "%G") chooses fixed or scientific notation as the standard form does.
std::string GeneralText(Double x, int significantDigits) {
  if (!std::isfinite(x)) return NonFiniteText(x);
  if (x == 0) x = 0;  // no "-0"
  return CharsOf(x, std::chars_format::general, significantDigits);
}

std::string StandardText(Double x, int significantDigits) {
  std::string text = GeneralText(x, significantDigits);
  const std::size_t zero = text[0] == '-' ? 1 : 0;
  if (text.compare(zero, 2, "0.") == 0) text.erase(zero, 1);
  return x < 0 ? text : " " + text;
}

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

struct ScannedNumber {
  std::string mantissa;  // sign, digits and point; empty when the text holds no number
  std::string exponent;  // sign and digits of the power of ten; may be empty
};

// Reads the characters of a number from text, skipping blanks wherever they stand.
class NumberScanner {
 public:
  explicit NumberScanner(const std::string& text) : text_(text) {}

  ScannedNumber Scan() {
    ScannedNumber n;
    if (Peek() == '-')
      n.mantissa += Take();
    else if (Peek() == '+')
      Take();
    while (IsDigit(Peek())) n.mantissa += Take();
    if (Peek() == '.') {
      n.mantissa += Take();
      while (IsDigit(Peek())) n.mantissa += Take();
    }
    if (n.mantissa.find_first_of("0123456789") == std::string::npos) return {};
    if (Peek() == 'E' || Peek() == 'e') {
      Take();
      if (Peek() == '-')
        n.exponent += Take();
      else if (Peek() == '+')
        Take();
      while (IsDigit(Peek())) n.exponent += Take();
      if (n.exponent.find_first_of("0123456789") == std::string::npos) n.exponent.clear();
    }
    return n;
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

// A number too large or too small for a Double: the largest Double or zero, with its sign.
Double OutOfRange(const ScannedNumber& n) {
  const bool negative = n.mantissa[0] == '-';
  const std::string digits = negative ? n.mantissa.substr(1) : n.mantissa;
  const std::size_t point = std::min(digits.find('.'), digits.size());
  const std::size_t lead = digits.find_first_of("123456789");
  if (lead == std::string::npos) return 0;
  // decimal exponent of the leading digit without the written exponent
  const long long magnitude = lead < point ? static_cast<long long>(point - lead) - 1
                                           : -static_cast<long long>(lead - point);
  long long exponent = 0;
  if (!n.exponent.empty() &&
      std::from_chars(n.exponent.data(), n.exponent.data() + n.exponent.size(), exponent).ec !=
          std::errc())
    exponent = n.exponent[0] == '-' ? LLONG_MIN : LLONG_MAX;
  const Double limit = exponent > -magnitude ? DBL_MAX : 0;
  return negative ? -limit : limit;
}

}  // namespace

std::string Format(Single x, const std::string& pattern) {
  return FormatDigits(x, SingleDigits, pattern);
}

std::string Format(Double x, const std::string& pattern) {
  return FormatDigits(x, DoubleDigits, pattern);
}

std::string Format(Long n, const std::string& pattern) {
  return FormatDigits(n, DoubleDigits, pattern);
}

std::string Str(Single x) { return StandardText(x, SingleDigits); }
std::string Str(Double x) { return StandardText(x, DoubleDigits); }
std::string Str(Long n) { return (n < 0 ? "" : " ") + std::to_string(n); }

std::string ShortestText(Double x) { return GeneralText(x, DoubleDigits); }

Double Val(const std::string& text) {
  const ScannedNumber n = NumberScanner(text).Scan();
  if (n.mantissa.empty()) return 0;
  const std::string number = n.mantissa + (n.exponent.empty() ? "" : "e" + n.exponent);
  Double value = 0;
  if (std::from_chars(number.data(), number.data() + number.size(), value).ec != std::errc())
    return OutOfRange(n);
  return value;
}
