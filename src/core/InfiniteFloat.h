#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace wobu {

// A number far beyond a float's range: `value` × 10^`index`. After every construction and
// operation it is in normal form: zero is (0, 0); from 1 up, 1 <= |value| < 1000 with `index` a
// multiple of 3 (so index / 3 picks a thousands unit); below 1, 1 <= |value| < 10 with a negative
// `index`. Comparisons rely on that form. `value` and `index` are the stored field names.
class InfiniteFloat {
 public:
  float value = 0.0f;
  int64_t index = 0;

  // Thousands units (10^0 … 10^15) and the CJK units of ten thousand (10^0 … 10^48).
  static constexpr std::array<std::string_view, 6> unit{"", "K", "M", "B", "T", "Q"};
  static constexpr std::array<std::string_view, 13> unitC{"",   "万", "億", "兆", "京", "垓", "秭",
                                                          "穣", "溝", "澗", "正", "載", "極"};

  static const InfiniteFloat Zero;
  static const InfiniteFloat One;

  constexpr InfiniteFloat() = default;
  // The index's remainder modulo 3 (truncated, so negative for a negative index) moves into the value.
  InfiniteFloat(float value, int64_t index);
  explicit InfiniteFloat(uint64_t n);
  // The pair as passed, normalised.
  static InfiniteFloat CreateInstance(float value, int64_t index);
  static InfiniteFloat ToShorten(float value, int64_t index);

  void Reset() { *this = Zero; }

  InfiniteFloat Pow(int p) const;
  InfiniteFloat Floor() const;
  int FloorToInt() const;
  float ToFloat() const;
  uint64_t ToULong() const;
  static InfiniteFloat Lerp(const InfiniteFloat& a, const InfiniteFloat& b, float t);

  // Unit text ("1.5K", "12.3", "5.0e18"); the default is one decimal from the thousands up.
  std::string ToString() const;
  std::string ToString(std::span<const std::string_view> units) const;
  std::string ToString(uint32_t decimalCount, int minIndex) const;
  std::string ToStringInt(uint32_t decimalCount, int minIndex) const;
  // CJK numerals ("123.4万", "1500.0").
  std::string ToChineseNumerals() const;
  std::string ToChineseNumeralsInt() const;
  std::string ToChineseNumerals(std::span<const std::string_view> units, std::string_view lastUnit) const;
  std::string ToChineseNumeralsInt(std::span<const std::string_view> units, std::string_view lastUnit) const;

  bool operator==(const InfiniteFloat&) const = default;

  template <typename T>
  InfiniteFloat& operator+=(const T& o);
  template <typename T>
  InfiniteFloat& operator-=(const T& o);
  template <typename T>
  InfiniteFloat& operator*=(const T& o);
  template <typename T>
  InfiniteFloat& operator/=(const T& o);

 private:
  struct RawTag {};
  constexpr InfiniteFloat(RawTag, float v, int64_t i) : value(v), index(i) {}

  // Mantissa below 10 in magnitude and its power of ten.
  void Scientific(float& mantissa, int64_t& exponent) const;
  std::string UnitText(std::span<const std::string_view> units, bool isInt, uint32_t decimalCount,
                       int minIndex) const;
  std::string ChineseNumeralsText(std::string_view zeroIndexFormat, std::span<const std::string_view> units,
                                  std::string_view lastUnit, bool isInt) const;
};

inline constexpr InfiniteFloat InfiniteFloat::Zero{RawTag{}, 0.0f, 0};
inline constexpr InfiniteFloat InfiniteFloat::One{RawTag{}, 1.0f, 0};

InfiniteFloat operator+(const InfiniteFloat& a, const InfiniteFloat& b);
InfiniteFloat operator-(const InfiniteFloat& a, const InfiniteFloat& b);
InfiniteFloat operator*(const InfiniteFloat& a, const InfiniteFloat& b);
InfiniteFloat operator/(const InfiniteFloat& a, const InfiniteFloat& b);

InfiniteFloat operator+(const InfiniteFloat& a, float f);
InfiniteFloat operator+(float f, const InfiniteFloat& a);
InfiniteFloat operator-(const InfiniteFloat& a, float f);
InfiniteFloat operator-(float f, const InfiniteFloat& a);
InfiniteFloat operator*(const InfiniteFloat& a, float f);
InfiniteFloat operator*(float f, const InfiniteFloat& a);
InfiniteFloat operator/(const InfiniteFloat& a, float f);
InfiniteFloat operator/(float f, const InfiniteFloat& a);

// Doubles are split into their own (mantissa, power) first, so they may exceed a float.
InfiniteFloat operator*(const InfiniteFloat& a, double d);
InfiniteFloat operator*(double d, const InfiniteFloat& a);
InfiniteFloat operator/(const InfiniteFloat& a, double d);
InfiniteFloat operator/(double d, const InfiniteFloat& a);

bool operator>(const InfiniteFloat& a, const InfiniteFloat& b);
bool operator>=(const InfiniteFloat& a, const InfiniteFloat& b);
bool operator<(const InfiniteFloat& a, const InfiniteFloat& b);
bool operator<=(const InfiniteFloat& a, const InfiniteFloat& b);

bool operator>(const InfiniteFloat& a, float f);
bool operator>=(const InfiniteFloat& a, float f);
bool operator<(const InfiniteFloat& a, float f);
bool operator<=(const InfiniteFloat& a, float f);
inline bool operator>(float f, const InfiniteFloat& a) { return a < f; }
inline bool operator>=(float f, const InfiniteFloat& a) { return a <= f; }
inline bool operator<(float f, const InfiniteFloat& a) { return a > f; }
inline bool operator<=(float f, const InfiniteFloat& a) { return a >= f; }

// Integers take the float forms (what `a * 2` means), so plain literals are not ambiguous.
template <std::integral I>
InfiniteFloat operator+(const InfiniteFloat& a, I n) { return a + static_cast<float>(n); }
template <std::integral I>
InfiniteFloat operator+(I n, const InfiniteFloat& a) { return static_cast<float>(n) + a; }
template <std::integral I>
InfiniteFloat operator-(const InfiniteFloat& a, I n) { return a - static_cast<float>(n); }
template <std::integral I>
InfiniteFloat operator-(I n, const InfiniteFloat& a) { return static_cast<float>(n) - a; }
template <std::integral I>
InfiniteFloat operator*(const InfiniteFloat& a, I n) { return a * static_cast<float>(n); }
template <std::integral I>
InfiniteFloat operator*(I n, const InfiniteFloat& a) { return static_cast<float>(n) * a; }
template <std::integral I>
InfiniteFloat operator/(const InfiniteFloat& a, I n) { return a / static_cast<float>(n); }
template <std::integral I>
InfiniteFloat operator/(I n, const InfiniteFloat& a) { return static_cast<float>(n) / a; }
template <std::integral I>
bool operator>(const InfiniteFloat& a, I n) { return a > static_cast<float>(n); }
template <std::integral I>
bool operator>=(const InfiniteFloat& a, I n) { return a >= static_cast<float>(n); }
template <std::integral I>
bool operator<(const InfiniteFloat& a, I n) { return a < static_cast<float>(n); }
template <std::integral I>
bool operator<=(const InfiniteFloat& a, I n) { return a <= static_cast<float>(n); }

template <typename T>
InfiniteFloat& InfiniteFloat::operator+=(const T& o) { return *this = *this + o; }
template <typename T>
InfiniteFloat& InfiniteFloat::operator-=(const T& o) { return *this = *this - o; }
template <typename T>
InfiniteFloat& InfiniteFloat::operator*=(const T& o) { return *this = *this * o; }
template <typename T>
InfiniteFloat& InfiniteFloat::operator/=(const T& o) { return *this = *this / o; }

}  // namespace wobu
