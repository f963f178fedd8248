/*
 * Fills numbered placeholders such as "{0,8:N2}" in a text from a list of arguments. FormatArgs
 * copies literal text, lets ParsePlaceholder read the index, alignment and format, then sends the
 * value through FormatValue and Align. A numeric value becomes a Number and, for most formats, a
 * Decimal, which FormatStandard or FormatCustom rounds and lays out. A placeholder that cannot be
 * parsed or filled is logged and left in the output as written, so a faulty text still yields a
 * string.
 */
#include "core/StringFormat.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "engine/base/Log.h"

namespace wobu {
namespace {

// Limits that keep a typo in a word table from asking for a megabyte of padding.
constexpr int kMaxAlignment = 10000;
constexpr std::string_view kCurrencySign = "\xC2\xA4";  // the invariant culture's currency symbol
constexpr size_t kMaxIndex = 1000000;

// A number as decimal digits: value = 0.digits × 10^exponent. Digits carry no leading or
// trailing zeros, so zero is the empty string. Built from the exact binary value, so rounding
// below sees every digit and can round halves away from zero as the texts expect.
struct Decimal {
  bool negative = false;
  std::string digits;
  // Places the point relative to the first digit: 1234.5 is "12345" with exponent 4, and 0.05 is
  // "5" with exponent -1.
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
  // Positions outside the stored digits read as '0', so callers may ask for places before the
  // first digit or after the last.
  char DigitAt(int i) const {
    return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(i)] : '0';
  }
};

void Normalize(Decimal& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  // Dropping a leading zero moves the point, while dropping a trailing one does not: "0050" with
  // exponent 2 becomes "5" with exponent 0, still 0.5.
  d.exponent -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

Decimal FromInteger(uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  // The exponent is taken before Normalize strips trailing zeros, so 1200 ends as "12" with
  // exponent 4.
  d.exponent = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

// The exact decimal expansion of a finite double (a float widens to it exactly).
Decimal FromDouble(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  const double a = std::fabs(v);
  // -0.0 leaves here with its sign flag set; the writers test IsZero before they show a sign.
  if (a == 0.0) return d;
  int exp2 = 0;
  const double mantissa = std::frexp(a, &exp2);
  // Scales the mantissa from [0.5, 1) to a whole number of at most 53 bits, so that `a` equals m *
  // 2^e exactly.
  uint64_t m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  int e = exp2 - 53;
  // Removing factors of two finds the number of decimals needed, as an odd m over 2^k has exactly
  // k of them: 0.375 is 3 / 2^3 and needs 3.
  while (e < 0 && (m & 1u) == 0) {
    m >>= 1;
    ++e;
  }
  const int fractionDigits = e < 0 ? -e : 0;
  // The extra 400 characters hold the whole part, at most 309 digits for a double, and the point.
  std::string buffer(static_cast<size_t>(fractionDigits) + 400, '\0');
  const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), a, std::chars_format::fixed,
                                    fractionDigits);
  buffer.resize(static_cast<size_t>(result.ptr - buffer.data()));
  const size_t point = buffer.find('.');
  const std::string integerPart = buffer.substr(0, point);
  d.digits = integerPart + (point == std::string::npos ? std::string() : buffer.substr(point + 1));
  d.exponent = static_cast<int>(integerPart.size());
  Normalize(d);
  return d;
}

// The shortest digits that read back as the same float (or double).
Decimal Shortest(double v, bool single) {
  char buffer[64];
  const auto result = single ? std::to_chars(buffer, buffer + sizeof buffer, static_cast<float>(v),
                                             std::chars_format::scientific)
                             : std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<size_t>(result.ptr - buffer));
  Decimal d;
  size_t i = 0;
  if (i < text.size() && text[i] == '-') {
    d.negative = true;
    ++i;
  }
  for (; i < text.size() && text[i] != 'e'; ++i)
    if (text[i] != '.') d.digits += text[i];
  int exp10 = 0;
  if (i < text.size()) {
    const char* first = text.data() + i + 1;
    // from_chars accepts a minus sign but not a plus.
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), exp10);
  }
  // Scientific text has one digit before the point and Decimal has none, hence the 1: "1.25e+03"
  // becomes "125" with exponent 4.
  d.exponent = exp10 + 1;
  Normalize(d);
  return d;
}

// Keeps `keep` leading digits, rounding the rest half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  // The cut lies left of a zero that precedes the first digit, so nothing can round up: 0.009 to
  // one decimal has exponent -2 and `keep` -1.
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  // `keep` may be 0 here. 0.6 without decimals drops its 6, and the carry below then makes "1"
  // with exponent 1, which is 1.
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    // The carry ran out of the first digit: 9.96 to one decimal keeps "99", turns it into "00",
    // then "100" with exponent 2, which is 10.0.
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exponent += 1;
    } else {
      d.digits[static_cast<size_t>(i)]++;
    }
  }
  Normalize(d);
}

// The digits kept are those before the point plus the decimals. 0.125 to two decimals gives 0.13,
// but the double 2.675 gives 2.67, because its exact value lies just below the half.
void RoundToFraction(Decimal& d, int fractionDigits) { RoundDigits(d, d.exponent + fractionDigits); }

// Whole part without leading zeros ("" below 1).
std::string IntegerDigits(const Decimal& d) {
  std::string s;
  for (int i = 0; i < d.exponent; ++i) s += d.DigitAt(i);
  return s;
}

// With a negative exponent the first positions are negative and read as zeros: 0.05 reads
// positions -1 and 0 for two decimals, giving "05".
std::string FractionDigits(const Decimal& d, int count) {
  std::string s;
  for (int k = 0; k < count; ++k) s += d.DigitAt(d.exponent + k);
  return s;
}

std::string Grouped(const std::string& digits) {
  std::string out;
  const size_t n = digits.size();
  for (size_t i = 0; i < n; ++i) {
    out += digits[i];
    // Counting the digits still to come forms the groups from the right: in 1234 three remain
    // after the 1, so the comma goes there.
    const size_t left = n - 1 - i;
    if (left > 0 && left % 3 == 0) out += ',';
  }
  return out;
}

// A value the numeric formats can work on.
struct Number {
  bool integer = false;
  bool single = false;  // a float: its shortest text differs from a double's
  int bits = 64;        // width for hexadecimal text of negative integers
  bool negative = false;
  uint64_t magnitude = 0;
  uint64_t raw = 0;  // the two's-complement bits for "X"
  double real = 0.0;

  bool Finite() const { return integer || std::isfinite(real); }
  // Needs a finite value. FormatValue answers NaN and the infinities before any format asks for
  // digits.
  Decimal ToDecimal() const { return integer ? FromInteger(magnitude, negative) : FromDouble(real); }
};

template <typename S>
Number FromSigned(S v, int bits) {
  Number n;
  n.integer = true;
  n.bits = bits;
  n.negative = v < 0;
  // Subtracting in unsigned arithmetic also gives the magnitude of the lowest value of the type,
  // which plain negation could not represent.
  n.magnitude = v < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
  // Going through uint32_t keeps the extended sign out of the upper half, so a 32-bit -1 prints as
  // FFFFFFFF and not as sixteen Fs.
  n.raw = bits == 32 ? static_cast<uint64_t>(static_cast<uint32_t>(v)) : static_cast<uint64_t>(v);
  return n;
}

std::string Signed(bool negative, const std::string& body) { return negative ? "-" + body : body; }

std::string FixedText(Decimal d, int precision, bool grouping) {
  RoundToFraction(d, precision);
  std::string whole = IntegerDigits(d);
  if (whole.empty()) whole = "0";
  std::string body = grouping ? Grouped(whole) : whole;
  if (precision > 0) body += "." + FractionDigits(d, precision);
  // No "-0.00": a value that rounds to zero shows no sign.
  return Signed(d.negative && !d.IsZero(), body);
}

std::string ExponentText(int exponent, int minDigits, char letter) {
  std::string digits = std::to_string(exponent < 0 ? -exponent : exponent);
  while (static_cast<int>(digits.size()) < minDigits) digits.insert(digits.begin(), '0');
  return std::string(1, letter) + (exponent < 0 ? "-" : "+") + digits;
}

std::string ScientificText(Decimal d, int precision, char letter) {
  // One digit stands before the point, so precision 2 keeps three: 12345 becomes 1.23E+004.
  RoundDigits(d, precision + 1);
  std::string body(1, d.IsZero() ? '0' : d.DigitAt(0));
  if (precision > 0) {
    body += '.';
    for (int k = 1; k <= precision; ++k) body += d.DigitAt(k);
  }
  body += ExponentText(d.IsZero() ? 0 : d.exponent - 1, 3, letter);
  return Signed(d.negative && !d.IsZero(), body);
}

// The general form: fixed notation while the exponent is reasonable, else scientific.
std::string GeneralText(const Decimal& d, int maxDigits, char letter) {
  if (d.IsZero()) return "0";
  std::string body;
  // The exponent here is one above the scientific one. 0.0001 has -3 and stays fixed, while
  // 0.00001 has -4 and becomes 1E-05.
  if (d.exponent > maxDigits || d.exponent < -3) {
    body += d.DigitAt(0);
    if (d.digits.size() > 1) body += "." + d.digits.substr(1);
    body += ExponentText(d.exponent - 1, 2, letter);
  } else if (d.exponent <= 0) {
    body = "0." + std::string(static_cast<size_t>(-d.exponent), '0') + d.digits;
  } else {
    body = IntegerDigits(d);
    if (static_cast<int>(d.digits.size()) > d.exponent) body += "." + d.digits.substr(static_cast<size_t>(d.exponent));
  }
  return Signed(d.negative, body);
}

std::string HexText(const Number& n, int precision, bool upper) {
  uint64_t v = n.raw;
  std::string s;
  const char* table = upper ? "0123456789ABCDEF" : "0123456789abcdef";
  // The body runs before the test, so zero still gives one digit.
  do {
    s.insert(s.begin(), table[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
  return s;
}

// Returns false for an unknown letter or one that does not fit the value, leaving `out` alone. A
// negative precision means none was given, and each letter picks its own default. The case of
// `letter` carries over to hexadecimal digits and to the exponent sign letter.
bool FormatStandard(const Number& n, char letter, int precision, std::string& out) {
  const char upper = static_cast<char>(letter >= 'a' && letter <= 'z' ? letter - 'a' + 'A' : letter);
  switch (upper) {
    case 'D': {
      if (!n.integer) return false;
      std::string digits = std::to_string(n.magnitude);
      while (static_cast<int>(digits.size()) < precision) digits.insert(digits.begin(), '0');
      out = Signed(n.negative, digits);
      return true;
    }
    case 'X':
      if (!n.integer) return false;
      out = HexText(n, precision, letter == 'X');
      return true;
    case 'F':
      out = FixedText(n.ToDecimal(), precision < 0 ? 2 : precision, false);
      return true;
    case 'N':
      out = FixedText(n.ToDecimal(), precision < 0 ? 2 : precision, true);
      return true;
    case 'P': {
      Decimal d = n.ToDecimal();
      // Moving the point two places multiplies by 100 without touching a digit: 0.125 prints as
      // "12.50 %". Zero has to keep exponent 0, or IntegerDigits would give it extra zeros.
      if (!d.IsZero()) d.exponent += 2;
      out = FixedText(d, precision < 0 ? 2 : precision, true) + " %";
      return true;
    }
    case 'E':
      out = ScientificText(n.ToDecimal(), precision < 0 ? 6 : precision, letter == 'E' ? 'E' : 'e');
      return true;
    case 'C': {
      // The invariant culture: "¤1,234.50", negatives in brackets "(¤1,234.50)".
      Decimal d = n.ToDecimal();
      const int digits = precision < 0 ? 2 : precision;
      // Rounding comes first so that the brackets depend on the value shown: -0.001 becomes zero
      // and gets none. The sign is then cleared, or FixedText would add a minus inside them.
      RoundToFraction(d, digits);
      const bool negative = d.negative && !d.IsZero();
      d.negative = false;
      const std::string body = std::string(kCurrencySign) + FixedText(d, digits, true);
      out = negative ? "(" + body + ")" : body;
      return true;
    }
    case 'R':
    case 'G': {
      const char e = letter == 'g' || letter == 'r' ? 'e' : 'E';
      if (upper == 'R' && n.integer) return false;
      if (n.integer && precision <= 0) {
        out = Signed(n.negative, std::to_string(n.magnitude));
        return true;
      }
      if (!n.integer && (precision <= 0 || upper == 'R')) {
        const Decimal d = Shortest(n.real, n.single);
        // These digits are not rounded again; the limit just chooses the notation. The double 1e15
        // has exponent 16, above 15, and prints as 1E+15, while the float 1234567 has exponent 7
        // and stays fixed.
        out = GeneralText(d, std::max(static_cast<int>(d.digits.size()), n.single ? 7 : 15), e);
        return true;
      }
      Decimal d = n.ToDecimal();
      // Here the precision counts significant digits: G3 of 1234.5 leaves "123" with exponent 4,
      // which exceeds 3, so the text is 1.23E+03.
      RoundDigits(d, precision);
      out = GeneralText(d, precision, e);
      return true;
    }
    default:
      return false;
  }
}

// ---- Custom patterns ("00", "#,0.00", "0.0%", "0.0E+0", "#;(#);zero") ----
// The runtime's own algorithm, on the exact digits: sections chosen by sign and zero, a value
// that rounds to zero falling back from its section, grouping, scaling commas, %, per mille,
// exponents, quoted and escaped literals.

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

bool PerMilleAt(std::string_view f, size_t i) { return f.substr(i, kPerMille.size()) == kPerMille; }

// When `ch` (just read, `src` after it) opens a quoted run or escapes the next character, moves
// `src` past the literal and says so.
bool SkipLiteral(std::string_view f, size_t& src, char ch) {
  if (ch == '\'' || ch == '"') {
    // Ends just after the closing quote; an unclosed one takes the rest of the pattern.
    while (src < f.size() && f[src++] != ch) {
    }
    return true;
  }
  if (ch == '\\') {
    if (src < f.size()) ++src;
    return true;
  }
  return false;
}

// Where section `section` (0 positive, 1 negative, 2 zero) starts; 0 when the pattern has no such
// section, or it is empty.
size_t FindSection(std::string_view f, int section) {
  if (section == 0) return 0;
  size_t src = 0;
  while (src < f.size()) {
    const char ch = f[src++];
    // A semicolon inside quotes or after a backslash is text and does not end a section.
    if (SkipLiteral(f, src, ch) || ch != ';') continue;
    // An empty section counts as absent: in "0;;z" section 1 gives 0, so negatives use the first
    // section.
    if (--section == 0) return src < f.size() && f[src] != ';' ? src : 0;
  }
  return 0;
}

// An exponent placeholder starts at `at` (just after the E or e): "0", "+0" or "-0".
bool ExponentFollows(std::string_view f, size_t at) {
  return (at < f.size() && f[at] == '0') ||
         (at + 1 < f.size() && (f[at] == '+' || f[at] == '-') && f[at + 1] == '0');
}

// Reads the chosen section twice. The first pass counts placeholders, finds the point, grouping
// and scaling, and rounds the value to fit. The second copies literals and puts digits in the
// placeholders. Both passes must recognise the same literals and exponents, or the counts no
// longer match the output.
std::string FormatCustom(const Number& n, std::string_view f) {
  Decimal d = n.ToDecimal();
  size_t section = FindSection(f, d.IsZero() ? 2 : d.negative ? 1 : 0);
  int digitCount = 0, decimalPos = -1, firstDigit = 0, lastDigit = 0;
  bool scientific = false, thousandSeps = false;
  // Repeats when rounding gives zero and another section then applies: -0.3 in "0;(0);none" starts
  // in the second section, rounds to zero and ends in the third. Since `d` is then zero, the next
  // turn takes the else branch and leaves the loop.
  while (true) {
    digitCount = 0;
    decimalPos = -1;
    firstDigit = 0x7FFFFFFF;
    lastDigit = 0;
    scientific = false;
    thousandSeps = false;
    int thousandPos = -1, thousandCount = 0, scaleAdjust = 0;
    for (size_t src = section; src < f.size() && f[src] != ';';) {
      const size_t at = src;
      const char ch = f[src++];
      if (PerMilleAt(f, at)) {
        scaleAdjust += 3;
        src = at + kPerMille.size();
        continue;
      }
      switch (ch) {
        case '#': ++digitCount; break;
        case '0':
          // The two marks enclose the required places, counted over both kinds of placeholder:
          // "#0.0#" gives firstDigit 1, lastDigit 3 and decimalPos 2.
          if (firstDigit == 0x7FFFFFFF) firstDigit = digitCount;
          ++digitCount;
          lastDigit = digitCount;
          break;
        case '.':
          if (decimalPos < 0) decimalPos = digitCount;
          break;
        case ',':
          if (digitCount > 0 && decimalPos < 0) {
            if (thousandPos >= 0) {
              // Another comma with no placeholder in between adds to the run. If one did come
              // between, the earlier comma stood among digits and so asks for grouping.
              if (thousandPos == digitCount) {
                ++thousandCount;
                break;
              }
              thousandSeps = true;
            }
            thousandPos = digitCount;
            thousandCount = 1;
          }
          break;
        case '%': scaleAdjust += 2; break;
        case '\'':
        case '"':
        case '\\': SkipLiteral(f, src, ch); break;
        case 'E':
        case 'e':
          if (ExponentFollows(f, src)) {
            while (++src < f.size() && f[src] == '0') {
            }
            scientific = true;
          }
          break;
        default: break;
      }
    }
    if (decimalPos < 0) decimalPos = digitCount;
    if (thousandPos >= 0) {
      // Commas directly before the point, or at the end of the digits, divide by 1000 each: "0,,"
      // prints 1234567 as 1. In another position they turn grouping on.
      if (thousandPos == decimalPos) scaleAdjust -= thousandCount * 3;
      else thousandSeps = true;
    }
    if (!d.IsZero()) {
      d.exponent += scaleAdjust;
      // A scientific pattern keeps one digit per placeholder. Others keep the whole digits plus
      // the placeholders after the point, which is digitCount - decimalPos.
      RoundDigits(d, scientific ? digitCount : d.exponent + digitCount - decimalPos);
      if (d.IsZero()) {
        // Rounded to zero: the zero section if there is one, else the first (without a sign).
        const size_t zero = FindSection(f, 2);
        if (zero != section) {
          section = zero;
          continue;
        }
      }
    } else {
      d.exponent = 0;
    }
    break;
  }

  // From here both marks are distances from the point: firstDigit is the number of whole places
  // that must be filled, and lastDigit is minus the number of decimals that must show. "#0.0#" now
  // gives 1 and -1.
  firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
  lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
  int digPos = 0, adjust = 0;
  if (scientific) {
    digPos = decimalPos;
  } else {
    // digPos is the place of the next digit, counting down to 0 at the point and below it for
    // decimals. adjust is the surplus of whole digits over whole placeholders: 1234 in "0" gives
    // digPos 4 and adjust 3, and a negative value means placeholders without a digit.
    digPos = std::max(d.exponent, decimalPos);
    adjust = d.exponent - decimalPos;
  }
  // Where group separators go, counted from the decimal point (the invariant culture groups by 3).
  std::vector<int> separators;
  if (thousandSeps) {
    // A negative adjust is taken off again, so unused '#' places get no separators, while the
    // zeros that '0' places force do count. Seven digits give the positions 3 and 6.
    const int totalDigits = digPos + std::min(adjust, 0);
    const int numDigits = std::max(firstDigit, totalDigits);
    for (int group = 3; numDigits > group; group += 3) separators.push_back(group);
  }
  int separator = static_cast<int>(separators.size()) - 1;
  const size_t count = d.digits.size();
  size_t cur = 0;
  std::string out;
  // A section of its own for negatives supplies its own sign or brackets, so the minus is added
  // just when the first section serves.
  if (d.negative && !d.IsZero() && section == 0) out += '-';
  auto emit = [&](char c) {
    out += c;
    // Runs before digPos is lowered, so it still names the digit just written: of seven digits the
    // first has place 7, which is 6 + 1, and a comma follows it.
    if (thousandSeps && digPos > 1 && separator >= 0 && digPos == separators[static_cast<size_t>(separator)] + 1) {
      out += ',';
      --separator;
    }
  };
  bool decimalWritten = false;
  for (size_t src = section; src < f.size() && f[src] != ';';) {
    const size_t at = src;
    const char ch = f[src++];
    if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
      // More whole digits than placeholders: they all go before the first one.
      while (adjust > 0) {
        // Trailing zeros that Normalize removed come back here, so 1200 still writes four digits.
        emit(cur < count ? d.digits[cur++] : '0');
        --digPos;
        --adjust;
      }
    }
    if (PerMilleAt(f, at)) {
      out += kPerMille;
      src = at + kPerMille.size();
      continue;
    }
    switch (ch) {
      case '#':
      case '0': {
        char c = 0;
        if (adjust < 0) {
          ++adjust;
          // No digit exists for this place, so it shows a zero if required and nothing otherwise:
          // 5 in "#00" gives "05".
          c = digPos <= firstDigit ? '0' : 0;
        } else {
          // Once the digits run out, zeros continue up to the last required place: 1.5 in "0.00#"
          // gives "1.50", with nothing for the '#'.
          c = cur < count ? d.digits[cur++] : digPos > lastDigit ? '0' : 0;
        }
        if (c) emit(c);
        --digPos;
        break;
      }
      case '.':
        if (digPos != 0 || decimalWritten) break;
        // The point needs a required decimal or a digit left to show after it: 3 in "0.##" prints
        // "3", not "3.".
        if (lastDigit < 0 || (decimalPos < digitCount && cur < count)) {
          out += '.';
          decimalWritten = true;
        }
        break;
      case ',': break;
      case '\'':
      case '"':
        while (src < f.size() && f[src] != ch) out += f[src++];
        if (src < f.size()) ++src;
        break;
      case '\\':
        if (src < f.size()) out += f[src++];
        break;
      case 'E':
      case 'e': {
        if (!scientific) {
          // Only the first exponent of a section is one; later ones are text.
          out += ch;
          if (src < f.size() && (f[src] == '+' || f[src] == '-')) out += f[src++];
          while (src < f.size() && f[src] == '0') out += f[src++];
          break;
        }
        if (!ExponentFollows(f, src)) {
          out += ch;
          break;
        }
        const bool plus = f[src] == '+';
        if (f[src] == '+' || f[src] == '-') ++src;
        int minDigits = 0;
        while (src < f.size() && f[src] == '0') {
          ++minDigits;
          ++src;
        }
        // The mantissa has decimalPos whole digits and the exponent takes the rest: 1234 in
        // "0.0E+0" keeps "12" with exponent 4, so 4 - 1 = 3 and the text is 1.2E+3.
        const int exponent = d.IsZero() ? 0 : d.exponent - decimalPos;
        std::string digits = std::to_string(exponent < 0 ? -static_cast<int64_t>(exponent) : exponent);
        while (static_cast<int>(digits.size()) < std::min(minDigits, 10)) digits.insert(digits.begin(), '0');
        out += ch;
        // A plus is shown if the pattern has one; with "E0" or "E-0" just a negative exponent
        // carries a sign.
        out += exponent < 0 ? "-" : plus ? "+" : "";
        out += digits;
        scientific = false;
        break;
      }
      default: out += ch; break;
    }
  }
  return out;
}

// Recognises "L", "Ld" and "Ldd" (a letter with a precision of at most two digits); anything
// else, "F100" included, is a custom pattern, as the runtime reads it.
bool ParseStandard(std::string_view spec, char& letter, int& precision) {
  precision = -1;
  // A placeholder without a format, "{0}", arrives here and gets the general form.
  if (spec.empty()) {
    letter = 'G';
    return true;
  }
  const char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) || spec.size() > 3) return false;
  for (size_t i = 1; i < spec.size(); ++i)
    if (spec[i] < '0' || spec[i] > '9') return false;
  letter = c;
  if (spec.size() > 1) {
    precision = 0;
    std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
  }
  return true;
}

// False when the format does not apply to the value (the caller reports it).
bool FormatValue(const FormatArg::Value& value, std::string_view spec, std::string& out) {
  if (const auto* s = std::get_if<std::string>(&value)) {
    out = *s;  // texts ignore the format, as they always have
    return true;
  }
  Number n;
  if (const auto* i = std::get_if<int32_t>(&value)) {
    n = FromSigned(*i, 32);
  } else if (const auto* l = std::get_if<int64_t>(&value)) {
    n = FromSigned(*l, 64);
  } else if (const auto* u = std::get_if<uint64_t>(&value)) {
    n.integer = true;
    n.magnitude = *u;
    n.raw = *u;
  } else if (const auto* f = std::get_if<float>(&value)) {
    n.real = *f;
    n.single = true;
  } else {
    // std::get throws if the value is not a double, so a type added to the variant needs its own
    // branch above.
    n.real = std::get<double>(value);
  }

  char letter = 'G';
  int precision = -1;
  const bool standard = ParseStandard(spec, letter, precision);
  // These values have no digits, so their names replace the number whatever format was asked for.
  if (!n.Finite()) {
    out = std::isnan(n.real) ? "NaN" : (n.real < 0 ? "-Infinity" : "Infinity");
    return true;
  }
  if (standard) return FormatStandard(n, letter, precision, out);
  out = FormatCustom(n, spec);
  return true;
}

// The length the runtime counts: UTF-16 units, so a character beyond the basic plane (an
// emoji, a rare kanji) counts twice.
size_t Utf16Units(const std::string& s) {
  size_t count = 0;
  for (const char c : s) {
    const auto byte = static_cast<unsigned char>(c);
    // Continuation bytes add nothing. A lead byte from F0 up starts a four-byte sequence, which is
    // a surrogate pair in UTF-16.
    if ((byte & 0xC0) != 0x80) count += byte >= 0xF0 ? 2 : 1;
  }
  return count;
}

void Align(std::string& text, int alignment) {
  const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
  const size_t length = Utf16Units(text);
  // The width is a minimum: longer text stays whole.
  if (length >= width) return;
  const std::string pad(width - length, ' ');
  // A negative alignment puts the text on the left: "ab" with -5 gets three spaces after it, with
  // 5 three before it.
  text = alignment < 0 ? text + pad : pad + text;
}

// ParsePlaceholder appends to `index` and `spec`, so each parse needs a fresh object. An alignment
// of 0 adds no padding.
struct Placeholder {
  size_t index = 0;
  int alignment = 0;
  std::string spec;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Parses the placeholder that opens at `start`; on success returns the position after its
// closing brace, else sets `problem`.
size_t ParsePlaceholder(std::string_view f, size_t start, Placeholder& ph, std::string& problem) {
  const size_t n = f.size();
  size_t i = start + 1;
  auto skipSpaces = [&] {
    while (i < n && f[i] == ' ') ++i;
  };
  if (i >= n || !IsDigit(f[i])) {
    problem = "an argument number must follow '{'";
    return 0;
  }
  while (i < n && IsDigit(f[i])) {
    ph.index = ph.index * 10 + static_cast<size_t>(f[i] - '0');
    // Tested after each digit, so the number cannot overflow however many digits follow.
    if (ph.index >= kMaxIndex) {
      problem = "the argument number is too large";
      return 0;
    }
    ++i;
  }
  skipSpaces();
  if (i < n && f[i] == ',') {
    ++i;
    skipSpaces();
    bool left = false;
    if (i < n && f[i] == '-') {
      left = true;
      ++i;
    }
    if (i >= n || !IsDigit(f[i])) {
      problem = "an alignment must follow ','";
      return 0;
    }
    int width = 0;
    while (i < n && IsDigit(f[i])) {
      width = width * 10 + (f[i] - '0');
      if (width > kMaxAlignment) {
        problem = "the alignment is too large";
        return 0;
      }
      ++i;
    }
    ph.alignment = left ? -width : width;
    skipSpaces();
  }
  if (i < n && f[i] == ':') {
    ++i;
    while (true) {
      if (i >= n) {
        problem = "the placeholder is not closed";
        return 0;
      }
      if (f[i] == '}') {
        // A doubled brace is a literal one, even where it seems to close the placeholder: "{0:0}}"
        // puts '}' into the format and then counts as not closed.
        if (i + 1 < n && f[i + 1] == '}') {
          ph.spec += '}';
          i += 2;
          continue;
        }
        break;
      }
      if (f[i] == '{') {
        if (i + 1 < n && f[i + 1] == '{') {
          ph.spec += '{';
          i += 2;
          continue;
        }
        problem = "'{' inside a format";
        return 0;
      }
      ph.spec += f[i++];
    }
  }
  if (i >= n || f[i] != '}') {
    problem = i >= n ? "the placeholder is not closed" : "unexpected character in the placeholder";
    return 0;
  }
  return i + 1;
}

void Report(std::string_view format, const std::string& what) {
  Log::Error("Format \"" + std::string(format) + "\": " + what);
}

}  // namespace

std::string FormatArgs(std::string_view format, std::span<const FormatArg> args) {
  std::string out;
  out.reserve(format.size() + 16);
  const size_t n = format.size();
  size_t i = 0;
  while (i < n) {
    const char c = format[i];
    if (c == '{') {
      if (i + 1 < n && format[i + 1] == '{') {
        out += '{';
        i += 2;
        continue;
      }
      Placeholder ph;
      std::string problem;
      const size_t end = ParsePlaceholder(format, i, ph, problem);
      // `problem` is the sign of failure; `end` has no use when it is set.
      if (!problem.empty()) {
        // Keep the broken part as written, up to the next brace, so the rest still formats.
        size_t stop = i + 1;
        while (stop < n && format[stop] != '{' && format[stop] != '}') ++stop;
        // A closing brace belongs to the kept part, but an opening one is left for the next turn,
        // as it may start a valid placeholder: "{x} {0}" keeps "{x}" and fills "{0}".
        if (stop < n && format[stop] == '}') ++stop;
        const std::string_view raw = format.substr(i, stop - i);
        Report(format, problem + " in \"" + std::string(raw) + "\"");
        out += raw;
        i = stop;
        continue;
      }
      const std::string_view raw = format.substr(i, end - i);
      i = end;
      if (ph.index >= args.size()) {
        Report(format, "no argument for \"" + std::string(raw) + "\" (" + std::to_string(args.size()) + " given)");
        out += raw;
        continue;
      }
      std::string text;
      if (!FormatValue(args[ph.index].value(), ph.spec, text)) {
        Report(format, "the format \"" + ph.spec + "\" does not apply to argument " + std::to_string(ph.index));
        out += raw;
        continue;
      }
      // Padding comes after formatting, so the width covers signs, separators and literals too.
      Align(text, ph.alignment);
      out += text;
    } else if (c == '}') {
      if (i + 1 < n && format[i + 1] == '}') {
        out += '}';
        i += 2;
        continue;
      }
      Report(format, "a lone '}' (write \"}}\" for a brace)");
      out += '}';
      ++i;
    } else {
      out += c;
      ++i;
    }
  }
  return out;
}

}  // namespace wobu
