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
constexpr int kMaxPrecision = 99;
constexpr int kMaxAlignment = 10000;
constexpr size_t kMaxIndex = 1000000;

// A number as decimal digits: value = 0.digits × 10^exponent. Digits carry no leading or
// trailing zeros, so zero is the empty string. Built from the exact binary value, so rounding
// below sees every digit and can round halves away from zero as the texts expect.
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;

  bool IsZero() const { return digits.empty(); }
  char DigitAt(int i) const {
    return (i >= 0 && i < static_cast<int>(digits.size())) ? digits[static_cast<size_t>(i)] : '0';
  }
};

void Normalize(Decimal& d) {
  size_t lead = 0;
  while (lead < d.digits.size() && d.digits[lead] == '0') ++lead;
  d.digits.erase(0, lead);
  d.exponent -= static_cast<int>(lead);
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  if (d.digits.empty()) d.exponent = 0;
}

Decimal FromInteger(uint64_t magnitude, bool negative) {
  Decimal d;
  d.negative = negative;
  d.digits = std::to_string(magnitude);
  d.exponent = static_cast<int>(d.digits.size());
  Normalize(d);
  return d;
}

// The exact decimal expansion of a finite double (a float widens to it exactly).
Decimal FromDouble(double v) {
  Decimal d;
  d.negative = std::signbit(v);
  const double a = std::fabs(v);
  if (a == 0.0) return d;
  int exp2 = 0;
  const double mantissa = std::frexp(a, &exp2);
  uint64_t m = static_cast<uint64_t>(std::ldexp(mantissa, 53));
  int e = exp2 - 53;
  while (e < 0 && (m & 1u) == 0) {
    m >>= 1;
    ++e;
  }
  const int fractionDigits = e < 0 ? -e : 0;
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
    if (*first == '+') ++first;
    std::from_chars(first, text.data() + text.size(), exp10);
  }
  d.exponent = exp10 + 1;
  Normalize(d);
  return d;
}

// Keeps `keep` leading digits, rounding the rest half away from zero.
void RoundDigits(Decimal& d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return;
  if (keep < 0) {
    d.digits.clear();
    d.exponent = 0;
    return;
  }
  const bool up = d.digits[static_cast<size_t>(keep)] >= '5';
  d.digits.resize(static_cast<size_t>(keep));
  if (up) {
    int i = keep - 1;
    while (i >= 0 && d.digits[static_cast<size_t>(i)] == '9') {
      d.digits[static_cast<size_t>(i)] = '0';
      --i;
    }
    if (i < 0) {
      d.digits.insert(d.digits.begin(), '1');
      d.exponent += 1;
    } else {
      d.digits[static_cast<size_t>(i)]++;
    }
  }
  Normalize(d);
}

void RoundToFraction(Decimal& d, int fractionDigits) { RoundDigits(d, d.exponent + fractionDigits); }

// Whole part without leading zeros ("" below 1).
std::string IntegerDigits(const Decimal& d) {
  std::string s;
  for (int i = 0; i < d.exponent; ++i) s += d.DigitAt(i);
  return s;
}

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
  Decimal ToDecimal() const { return integer ? FromInteger(magnitude, negative) : FromDouble(real); }
};

template <typename S>
Number FromSigned(S v, int bits) {
  Number n;
  n.integer = true;
  n.bits = bits;
  n.negative = v < 0;
  n.magnitude = v < 0 ? static_cast<uint64_t>(0) - static_cast<uint64_t>(v) : static_cast<uint64_t>(v);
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
  do {
    s.insert(s.begin(), table[v & 0xF]);
    v >>= 4;
  } while (v != 0);
  while (static_cast<int>(s.size()) < precision) s.insert(s.begin(), '0');
  return s;
}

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
      if (!d.IsZero()) d.exponent += 2;
      out = FixedText(d, precision < 0 ? 2 : precision, true) + " %";
      return true;
    }
    case 'E':
      out = ScientificText(n.ToDecimal(), precision < 0 ? 6 : precision, letter == 'E' ? 'E' : 'e');
      return true;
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
        out = GeneralText(d, std::max(static_cast<int>(d.digits.size()), n.single ? 7 : 15), e);
        return true;
      }
      Decimal d = n.ToDecimal();
      RoundDigits(d, precision);
      out = GeneralText(d, precision, e);
      return true;
    }
    default:
      return false;
  }
}

// ---- Custom patterns ("00", "#,0.00", "0.0%", "#;(#);zero") ----

// Splits on ';' outside quotes and escapes.
std::vector<std::string_view> Sections(std::string_view spec) {
  std::vector<std::string_view> out;
  size_t start = 0;
  char quote = 0;
  for (size_t i = 0; i < spec.size(); ++i) {
    const char c = spec[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\\') {
      ++i;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == ';') {
      out.push_back(spec.substr(start, i - start));
      start = i + 1;
    }
  }
  out.push_back(spec.substr(start));
  return out;
}

constexpr std::string_view kPerMille = "\xE2\x80\xB0";

struct Pattern {
  int intPlaceholders = 0;
  int minInt = 0;
  int fracPlaceholders = 0;
  int minFrac = 0;
  bool grouping = false;
  int scale = 0;  // powers of ten from %, ‰ and scaling commas
};

// Walks a section, telling `visit` about every unquoted character and every literal run.
template <typename Visit>
void WalkSection(std::string_view s, Visit&& visit) {
  for (size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c == '\\') {
      if (i + 1 < s.size()) visit(std::string_view(s.substr(i + 1, 1)), true);
      ++i;
    } else if (c == '\'' || c == '"') {
      const size_t close = s.find(c, i + 1);
      const size_t end = close == std::string_view::npos ? s.size() : close;
      visit(s.substr(i + 1, end - i - 1), true);
      i = end;
    } else if (s.substr(i, kPerMille.size()) == kPerMille) {
      visit(kPerMille, false);
      i += kPerMille.size() - 1;
    } else {
      visit(s.substr(i, 1), false);
    }
  }
}

Pattern Analyse(std::string_view section) {
  Pattern p;
  bool seenPoint = false;
  int firstZero = -1;
  int lastZero = -1;
  int pendingCommas = 0;
  int scaleCommas = 0;
  int percent = 0;
  WalkSection(section, [&](std::string_view token, bool literal) {
    if (literal) return;
    if (token == kPerMille) {
      percent += 3;
      return;
    }
    const char c = token[0];
    if (c == '0' || c == '#') {
      if (!seenPoint) {
        if (pendingCommas > 0) p.grouping = true;
        pendingCommas = 0;
        if (c == '0' && firstZero < 0) firstZero = p.intPlaceholders;
        ++p.intPlaceholders;
      } else {
        if (c == '0') lastZero = p.fracPlaceholders;
        ++p.fracPlaceholders;
      }
    } else if (c == ',') {
      if (!seenPoint && p.intPlaceholders > 0) ++pendingCommas;
    } else if (c == '.') {
      if (!seenPoint) {
        seenPoint = true;
        scaleCommas = pendingCommas;
        pendingCommas = 0;
      }
    } else if (c == '%') {
      percent += 2;
    }
  });
  if (!seenPoint) scaleCommas = pendingCommas;
  p.minInt = firstZero >= 0 ? p.intPlaceholders - firstZero : 0;
  p.minFrac = lastZero + 1;
  p.scale = percent - 3 * scaleCommas;
  return p;
}

// Formats with one section; `withSign` is false for a dedicated negative section.
std::string FormatSection(Decimal d, std::string_view section, bool withSign, bool* roundedToZero) {
  const Pattern p = Analyse(section);
  if (!d.IsZero()) d.exponent += p.scale;
  RoundToFraction(d, p.fracPlaceholders);
  *roundedToZero = d.IsZero();

  std::string whole = IntegerDigits(d);
  while (static_cast<int>(whole.size()) < p.minInt) whole.insert(whole.begin(), '0');
  std::string fraction = FractionDigits(d, p.fracPlaceholders);
  while (static_cast<int>(fraction.size()) > p.minFrac && fraction.back() == '0') fraction.pop_back();

  std::string out = (withSign && d.negative && !d.IsZero()) ? "-" : "";
  const int wholeSize = static_cast<int>(whole.size());
  auto emitWholeDigit = [&](int fromRight) {
    out += whole[static_cast<size_t>(wholeSize - 1 - fromRight)];
    if (p.grouping && fromRight > 0 && fromRight % 3 == 0) out += ',';
  };
  int intIndex = 0;
  int fracIndex = 0;
  bool seenPoint = false;
  WalkSection(section, [&](std::string_view token, bool literal) {
    if (literal) {
      out += token;
      return;
    }
    const char c = token[0];
    if ((c == '0' || c == '#') && token.size() == 1) {
      if (!seenPoint) {
        const int fromRight = p.intPlaceholders - 1 - intIndex;
        // Digits beyond the placeholders all go where the first one stands.
        if (intIndex == 0)
          for (int k = wholeSize - 1; k > fromRight; --k) emitWholeDigit(k);
        if (fromRight < wholeSize) emitWholeDigit(fromRight);
        ++intIndex;
      } else {
        if (fracIndex < static_cast<int>(fraction.size())) out += fraction[static_cast<size_t>(fracIndex)];
        ++fracIndex;
      }
    } else if (c == '.' && token.size() == 1) {
      if (!seenPoint) {
        seenPoint = true;
        if (p.intPlaceholders == 0)
          for (int k = wholeSize - 1; k >= 0; --k) emitWholeDigit(k);
        if (!fraction.empty()) out += '.';
      }
    } else if (c == ',' && token.size() == 1) {
      // grouping and scaling only; never printed
    } else {
      out += token;
    }
  });
  return out;
}

std::string FormatCustom(const Number& n, std::string_view spec) {
  const std::vector<std::string_view> sections = Sections(spec);
  const Decimal d = n.ToDecimal();
  const bool hasNegative = sections.size() >= 2 && !sections[1].empty();
  const bool hasZero = sections.size() >= 3 && !sections[2].empty();
  bool roundedToZero = false;
  if (d.IsZero() && hasZero) return FormatSection(d, sections[2], false, &roundedToZero);
  const bool useNegative = d.negative && hasNegative;
  std::string out = FormatSection(d, useNegative ? sections[1] : sections[0], !useNegative, &roundedToZero);
  if (roundedToZero && hasZero) out = FormatSection(Decimal{}, sections[2], false, &roundedToZero);
  return out;
}

// Recognises "L" and "Ldd" (a letter with a precision); anything else is a custom pattern.
bool ParseStandard(std::string_view spec, char& letter, int& precision, bool& valid) {
  valid = true;
  precision = -1;
  if (spec.empty()) {
    letter = 'G';
    return true;
  }
  const char c = spec[0];
  if (!((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'))) return false;
  for (size_t i = 1; i < spec.size(); ++i)
    if (spec[i] < '0' || spec[i] > '9') return false;
  letter = c;
  if (spec.size() > 1) {
    if (spec.size() > 3) {
      valid = false;
      return true;
    }
    precision = 0;
    std::from_chars(spec.data() + 1, spec.data() + spec.size(), precision);
    if (precision > kMaxPrecision) valid = false;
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
    n.real = std::get<double>(value);
  }

  char letter = 'G';
  int precision = -1;
  bool valid = true;
  const bool standard = ParseStandard(spec, letter, precision, valid);
  if (standard && !valid) return false;
  if (!n.Finite()) {
    out = std::isnan(n.real) ? "NaN" : (n.real < 0 ? "-Infinity" : "Infinity");
    return true;
  }
  if (standard) return FormatStandard(n, letter, precision, out);
  out = FormatCustom(n, spec);
  return true;
}

size_t CodePoints(const std::string& s) {
  size_t count = 0;
  for (const char c : s)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  return count;
}

void Align(std::string& text, int alignment) {
  const size_t width = static_cast<size_t>(alignment < 0 ? -alignment : alignment);
  const size_t length = CodePoints(text);
  if (length >= width) return;
  const std::string pad(width - length, ' ');
  text = alignment < 0 ? text + pad : pad + text;
}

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
      if (!problem.empty()) {
        // Keep the broken part as written, up to the next brace, so the rest still formats.
        size_t stop = i + 1;
        while (stop < n && format[stop] != '{' && format[stop] != '}') ++stop;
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
