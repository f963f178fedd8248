/*
 * Does arithmetic, comparison and text output on pairs of a float and a power of ten. The
 * arithmetic operators combine the two parts separately and pass the raw result through
 * CreateInstance to ToShorten, which alone restores the normal form. Conversions to plain numbers
 * apply the power again, and the integer ones stop at the ends of their range. Text goes through
 * two private formatters, one stepping by thousands and one by ten thousands, which share
 * Scientific for the true power of ten.
 */
#include "core/InfiniteFloat.h"

#include <cmath>
#include <limits>

#include "core/FloatExtentions.h"
#include "core/StringFormat.h"
#include "engine/base/Log.h"

namespace wobu {
namespace {

// Scale factors between indexes are taken in double and the result rounded to float once.
double Pow10(int64_t n) { return std::pow(10.0, static_cast<double>(n)); }
// Float powers, as the game's float arithmetic uses: a float product such as 4.35f × 1000
// lands on 4350, where the exact double product would floor to 4349.
float Pow10f(int64_t n) { return static_cast<float>(Pow10(n)); }

// The double operators' normal form: |m| in [1, 1000) and k counted from 0.
void ShortenDouble(double d, double& m, int64_t& k) {
  k = 0;
  if (std::isinf(d)) {
    Log::Warning("double value is Infinity.");
    m = 1.0;
    return;
  }
  // NaN needs its own exit: it fails the comparisons in both loops and would come out as the
  // mantissa.
  if (std::isnan(d)) {
    Log::Warning("double value is NaN.");
    m = 1.0;
    return;
  }
  // Large values step by three and fractions by one, so 2.5e7 becomes 25 with k = 6 and 0.05
  // becomes 5 with k = -2.
  while (std::fabs(d) >= 1000.0) {
    d *= 0.001;
    k += 3;
  }
  // The test for zero is what ends this loop for zero, which no multiplication lifts to 1.
  while (d != 0.0 && std::fabs(d) < 1.0) {
    d *= 10.0;
    k -= 1;
  }
  m = d;
}

}  // namespace

InfiniteFloat::InfiniteFloat(float v, int64_t i) {
  // For (2, 7) the remainder 1 gives 20 × 10^6. For (5, -2) the remainder is -2, so 0.05 × 10^0
  // goes to ToShorten, which turns it back into 5 × 10^-2.
  const int64_t r = i % 3;
  // Scaled in double and rounded once: 5 × 0.01f would already be 0.04999…
  *this = ToShorten(static_cast<float>(v * Pow10(r)), i - r);
}

InfiniteFloat::InfiniteFloat(uint64_t n) {
  int64_t i = 0;
  // Dropping three digits at a time leaves at least a million, so about as many digits as a float
  // can hold survive. 12345678901 becomes 12345678 with i = 3.
  while (n > 1000000000ULL) {
    n /= 1000;
    i += 3;
  }
  *this = ToShorten(static_cast<float>(n), i);
}

InfiniteFloat InfiniteFloat::CreateInstance(float v, int64_t i) { return ToShorten(v, i); }

InfiniteFloat InfiniteFloat::ToShorten(float v, int64_t i) {
  // A value that is not finite is replaced by 1 while the index stays as passed; the loops below
  // need a finite number to end.
  if (std::isinf(v)) {
    Log::Warning("float value is Infinity.");
    v = 1.0f;
  } else if (std::isnan(v)) {
    Log::Warning("float value is NaN.");
    v = 1.0f;
  }
  // Makes a positive index divisible by three by moving the rest into the value: 2 × 10^4 becomes
  // 20 × 10^3. Zero and negative indexes are left alone.
  auto moveRemainder = [&] {
    if (i > 0 && i % 3 != 0) {
      const int64_t r = i % 3;
      v *= Pow10f(r);
      i -= r;
    }
  };
  // Needed before the loops: a positive index divisible by three can go down in threes and stop
  // exactly on 0.
  moveRemainder();
  while (true) {
    if (v > 0.0f) {
      while (v >= 1000.0f) {
        v *= 0.001f;
        i += 3;
      }
      // With a negative index the value must end below 10, unless the index reaches 0 first: 250 ×
      // 10^-3 becomes 2.5 × 10^-1.
      while (v >= 10.0f && i < 0) {
        v *= 0.1f;
        i += 1;
      }
      // 0.5 × 10^3 becomes 500 × 10^0 here. If the index runs out while the value is still below
      // 1, the next loop goes on in single powers.
      while (v > 0.0f && v < 1.0f && i > 0) {
        v *= 1000.0f;
        i -= 3;
      }
      while (v > 0.0f && v < 1.0f && i <= 0) {
        v *= 10.0f;
        i -= 1;
      }
    } else if (v < 0.0f) {
      // The same four steps mirrored for negative values; the sign is kept throughout.
      while (v <= -1000.0f) {
        v *= 0.001f;
        i += 3;
      }
      while (v <= -10.0f && i < 0) {
        v *= 0.1f;
        i += 1;
      }
      while (v < 0.0f && v > -1.0f && i > 0) {
        v *= 1000.0f;
        i -= 3;
      }
      while (v < 0.0f && v > -1.0f && i <= 0) {
        v *= 10.0f;
        i -= 1;
      }
    } else {
      // Zero drops its index, so that the memberwise == sees one zero whatever power it was
      // computed at.
      i = 0;
    }
    moveRemainder();
    // A fraction that climbed past 10^0 can take back up to two powers of ten and land on
    // 1000 or more again (5 × 10^-1 + 5000 is 50005 × 10^-1): go round once more.
    if (std::fabs(v) < 1000.0f) break;
  }
  InfiniteFloat out;
  out.value = v;
  out.index = i;
  return out;
}

InfiniteFloat operator+(const InfiniteFloat& a, const InfiniteFloat& b) {
  // The operand with the smaller index is scaled to the larger one, so the factor is at most 1: it
  // may fade to zero but cannot overflow. For 1.5 × 10^3 + 200 the sum is 1.5 + 0.2 at index 3.
  if (a.index >= b.index)
    return InfiniteFloat::CreateInstance(static_cast<float>(a.value + b.value * Pow10(b.index - a.index)), a.index);
  return InfiniteFloat::CreateInstance(static_cast<float>(a.value * Pow10(a.index - b.index) + b.value), b.index);
}

InfiniteFloat operator-(const InfiniteFloat& a, const InfiniteFloat& b) {
  if (a.index >= b.index)
    return InfiniteFloat::CreateInstance(static_cast<float>(a.value - b.value * Pow10(b.index - a.index)), a.index);
  return InfiniteFloat::CreateInstance(static_cast<float>(a.value * Pow10(a.index - b.index) - b.value), b.index);
}

InfiniteFloat operator*(const InfiniteFloat& a, const InfiniteFloat& b) {
  // Two normal values multiply to less than about a million, well inside a float. 200 × 10^3 times
  // 50 × 10^3 gives 10000 × 10^6, which ToShorten turns into 10 × 10^9.
  return InfiniteFloat::CreateInstance(a.value * b.value, a.index + b.index);
}

InfiniteFloat operator/(const InfiniteFloat& a, const InfiniteFloat& b) {
  return InfiniteFloat::CreateInstance(a.value / b.value, a.index - b.index);
}

InfiniteFloat operator+(const InfiniteFloat& a, float f) {
  // A plain float counts as f × 10^0, so it is brought to a's power before the values are added.
  return InfiniteFloat::CreateInstance(static_cast<float>(a.value + f * Pow10(-a.index)), a.index);
}
InfiniteFloat operator+(float f, const InfiniteFloat& a) { return a + f; }
InfiniteFloat operator-(const InfiniteFloat& a, float f) {
  return InfiniteFloat::CreateInstance(static_cast<float>(a.value - f * Pow10(-a.index)), a.index);
}
InfiniteFloat operator-(float f, const InfiniteFloat& a) {
  return InfiniteFloat::CreateInstance(static_cast<float>(f * Pow10(-a.index) - a.value), a.index);
}
InfiniteFloat operator*(const InfiniteFloat& a, float f) { return InfiniteFloat::CreateInstance(a.value * f, a.index); }
InfiniteFloat operator*(float f, const InfiniteFloat& a) { return a * f; }
InfiniteFloat operator/(const InfiniteFloat& a, float f) { return InfiniteFloat::CreateInstance(a.value / f, a.index); }
// Dividing by a power of ten negates its index: 6 / (2 × 10^3) is 3 × 10^-3.
InfiniteFloat operator/(float f, const InfiniteFloat& a) { return InfiniteFloat::CreateInstance(f / a.value, -a.index); }

InfiniteFloat operator*(const InfiniteFloat& a, double d) {
  double m;
  int64_t k;
  ShortenDouble(d, m, k);
  // Multiplying 2 × 10^3 by 1e50 uses a mantissa of about 100 and adds 48 to the index, so the
  // factor itself never has to fit a float.
  return InfiniteFloat::CreateInstance(static_cast<float>(a.value * m), a.index + k);
}
InfiniteFloat operator*(double d, const InfiniteFloat& a) { return a * d; }
InfiniteFloat operator/(const InfiniteFloat& a, double d) {
  double m;
  int64_t k;
  ShortenDouble(d, m, k);
  return InfiniteFloat::CreateInstance(static_cast<float>(a.value / m), a.index - k);
}
InfiniteFloat operator/(double d, const InfiniteFloat& a) {
  double m;
  int64_t k;
  ShortenDouble(d, m, k);
  return InfiniteFloat::CreateInstance(static_cast<float>(m / a.value), k - a.index);
}

bool operator>(const InfiniteFloat& a, const InfiniteFloat& b) {
  return a.index == b.index ? a.value > b.value : a.index > b.index;
}
bool operator>=(const InfiniteFloat& a, const InfiniteFloat& b) {
  return a.index == b.index ? a.value >= b.value : a.index > b.index;
}
bool operator<(const InfiniteFloat& a, const InfiniteFloat& b) {
  return a.index == b.index ? a.value < b.value : a.index < b.index;
}
bool operator<=(const InfiniteFloat& a, const InfiniteFloat& b) {
  return a.index == b.index ? a.value <= b.value : a.index < b.index;
}

// Only the float is rescaled, in double: 1.5 × 10^3 > 1200 compares 1.5 with 1.2.
bool operator>(const InfiniteFloat& a, float f) { return a.value > f * Pow10(-a.index); }
bool operator>=(const InfiniteFloat& a, float f) { return a.value >= f * Pow10(-a.index); }
bool operator<(const InfiniteFloat& a, float f) { return a.value < f * Pow10(-a.index); }
bool operator<=(const InfiniteFloat& a, float f) { return a.value <= f * Pow10(-a.index); }

InfiniteFloat InfiniteFloat::Pow(int p) const {
  if (p == 0) return One;
  // Widened before negating, because the lowest int has no positive counterpart in int.
  const int64_t n = p > 0 ? static_cast<int64_t>(p) : -static_cast<int64_t>(p);
  InfiniteFloat r = *this;
  // Plain repeated multiplication, normalised at each step, so the cost grows with |p|. A negative
  // power inverts at the end: (2 × 10^3)^-2 is 1 / (4 × 10^6), or 2.5 × 10^-7.
  for (int64_t i = 1; i < n; ++i) r = r * *this;
  return p > 0 ? r : One / r;
}

InfiniteFloat InfiniteFloat::Floor() const {
  // Indexes of 6 and up pass through unrounded. Below that the number is written out and floored
  // towards minus infinity, so 1234.5 gives 1234 and -0.5 gives -1.
  if (index > 5) return *this;
  return CreateInstance(std::floor(value * Pow10f(index)), 0);
}

int InfiniteFloat::FloorToInt() const {
  const InfiniteFloat f = Floor();
  // Floor returns a normalised pair, whose index can be positive again, so the power has to be
  // applied once more.
  const float x = f.value * Pow10f(f.index);
  // Past the int range the nearest end is the honest answer (a cast would be undefined).
  if (x >= 2147483647.0f) return std::numeric_limits<int>::max();
  if (x <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(x);
}

// Numbers past a float's range come out as infinity, and powers too small for it as zero.
float InfiniteFloat::ToFloat() const { return value * Pow10f(index); }

uint64_t InfiniteFloat::ToULong() const {
  constexpr uint64_t kMax = std::numeric_limits<uint64_t>::max();
  if (index < 7) {
    const float x = value * Pow10f(index);
    // Written as a negation so that NaN gives 0 along with zero and negative values.
    if (!(x > 0.0f)) return 0;
    if (x >= 18446744073709551615.0f) return kMax;
    return static_cast<uint64_t>(x);
  }
  // Larger numbers become an integer at 10^6 and take the remaining powers in integer arithmetic:
  // 1.5 × 10^9 starts as 1500000 and is multiplied by ten three times.
  const float x = value * 1e6f;
  if (!(x > 0.0f)) return 0;
  uint64_t r = static_cast<uint64_t>(x);
  // Saturates instead of wrapping around: a count that large is "as much as fits".
  for (int64_t i = 6; i < index; ++i) {
    // Tested before multiplying, so r cannot wrap. It also ends the loop early for a huge index.
    if (r > kMax / 10) return kMax;
    r *= 10;
  }
  return r;
}

// t is not clamped: between 10^3 and 3 × 10^3, 0.5 gives 2 × 10^3 and 1.5 gives 4 × 10^3.
InfiniteFloat InfiniteFloat::Lerp(const InfiniteFloat& a, const InfiniteFloat& b, float t) { return a + (b - a) * t; }

void InfiniteFloat::Scientific(float& mantissa, int64_t& exponent) const {
  mantissa = value;
  exponent = index;
  // In normal form this takes at most two steps: 123.4 × 10^6 becomes 1.234 × 10^8.
  while (mantissa >= 10.0f || mantissa <= -10.0f) {
    mantissa *= 0.1f;
    exponent += 1;
  }
}

std::string InfiniteFloat::ToString() const { return UnitText(unit, false, 1, 3); }
std::string InfiniteFloat::ToString(std::span<const std::string_view> units) const {
  return UnitText(units, false, 1, 3);
}
std::string InfiniteFloat::ToString(uint32_t decimalCount, int minIndex) const {
  return UnitText(unit, false, decimalCount, minIndex);
}
std::string InfiniteFloat::ToStringInt(uint32_t decimalCount, int minIndex) const {
  return UnitText(unit, true, decimalCount, minIndex);
}

std::string InfiniteFloat::UnitText(std::span<const std::string_view> units, bool isInt, uint32_t decimalCount,
                                    int minIndex) const {
  const int decimals = static_cast<int>(decimalCount);
  const std::string number = "{0:N" + std::to_string(decimalCount) + "}";
  float m;
  int64_t e;
  Scientific(m, e);
  // The threshold is compared with the true power of ten, not the stored index, so it need not be
  // a multiple of three. 12.3 × 10^3 has e = 4: a minIndex of 5 writes it out in full, 3 gives
  // "12.3K".
  if (e < minIndex) {
    if (index < 0) return isInt ? "0" : Format("{0:F2}e{1}", FloatExtentions::Floor(value, 2), index);
    const float whole = value * Pow10f(index);
    if (isInt) return Format("{0:N0}", FloatExtentions::Floor(whole, 1));
    return Format(number, FloatExtentions::Floor(whole, decimals));
  }
  // The built-in table ends at u = 5, so 10^18 falls through to the exponent form. Flooring before
  // formatting keeps 1.99 × 10^3 at "1.9K" instead of rounding it up to "2.0K".
  const int64_t u = index / 3;
  if (u >= 0 && u < static_cast<int64_t>(units.size()))
    return Format(number + "{1}", FloatExtentions::Floor(value, decimals), units[static_cast<size_t>(u)]);
  return Format(number + "e{1}", FloatExtentions::Floor(m, decimals), e);
}

std::string InfiniteFloat::ToChineseNumerals() const { return ChineseNumeralsText("{0:F1}", unitC, "極", false); }
std::string InfiniteFloat::ToChineseNumeralsInt() const { return ChineseNumeralsText("{0:F0}", unitC, "極", true); }
std::string InfiniteFloat::ToChineseNumerals(std::span<const std::string_view> units, std::string_view lastUnit) const {
  return ChineseNumeralsText("{0:F1}", units, lastUnit, false);
}
std::string InfiniteFloat::ToChineseNumeralsInt(std::span<const std::string_view> units,
                                                std::string_view lastUnit) const {
  return ChineseNumeralsText("{0:F0}", units, lastUnit, true);
}

std::string InfiniteFloat::ChineseNumeralsText(std::string_view zeroIndexFormat,
                                               std::span<const std::string_view> units, std::string_view lastUnit,
                                               bool isInt) const {
  if (index < 0) {
    if (isInt) return Format(zeroIndexFormat, 0);
    return Format("{0:F1}{1}+{2}", FloatExtentions::Floor(value, 1), lastUnit, index);
  }
  // zeroIndexFormat shapes only numbers below 10^4; those with a unit have a fixed format.
  if (index == 0) return Format(zeroIndexFormat, FloatExtentions::Floor(value, 1));
  float m;
  int64_t e;
  Scientific(m, e);
  // The stored index moves in threes but these units in fours, hence the detour through m and e.
  // For 1.2345 × 10^6, u is 1 and r is 2, so n is floor(1234.5) × 0.1 = 123.4.
  const int64_t u = e / 4;
  const int64_t r = e % 4;
  const float n = std::floor(m * Pow10f(r) * 10.0f) * 0.1f;
  if (u == 0) return Format(zeroIndexFormat, n);
  if (u < static_cast<int64_t>(units.size())) return Format("{0:F1}{1}", n, units[static_cast<size_t>(u)]);
  // Past the last unit: the built-in table's reach (13 units of 10^4) is what the offset counts.
  return Format("{0:F2}{1}+{2}", FloatExtentions::Floor(m, 2), lastUnit, e - (4 * 13 - 1));
}

}  // namespace wobu
