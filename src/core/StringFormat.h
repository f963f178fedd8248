#pragma once
#include <array>
#include <concepts>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>

namespace wobu {

// One argument of a composite format: the few kinds the game's texts pass. Other integer
// types widen to these; bool prints as "True"/"False" like the texts were written for.
class FormatArg {
 public:
  using Value = std::variant<int32_t, int64_t, uint64_t, float, double, std::string>;

  FormatArg(int32_t v) : value_(v) {}  // NOLINT: arguments convert implicitly
  FormatArg(int64_t v) : value_(v) {}  // NOLINT
  FormatArg(uint64_t v) : value_(v) {}  // NOLINT
  FormatArg(float v) : value_(v) {}  // NOLINT
  FormatArg(double v) : value_(v) {}  // NOLINT
  FormatArg(std::string v) : value_(std::move(v)) {}  // NOLINT
  FormatArg(std::string_view v) : value_(std::string(v)) {}  // NOLINT
  FormatArg(const char* v) : value_(std::string(v ? v : "")) {}  // NOLINT
  FormatArg(bool v) : value_(std::string(v ? "True" : "False")) {}  // NOLINT
  template <std::integral I>
    requires(!std::same_as<I, bool> && !std::same_as<I, char> && !std::same_as<I, int32_t> &&
             !std::same_as<I, int64_t> && !std::same_as<I, uint64_t>)
  FormatArg(I v)  // NOLINT
      : value_(Widen(v)) {}

  const Value& value() const { return value_; }

 private:
  template <std::integral I>
  static Value Widen(I v) {
    if constexpr (std::is_signed_v<I>) {
      if constexpr (sizeof(I) <= sizeof(int32_t)) return static_cast<int32_t>(v);
      else return static_cast<int64_t>(v);
    } else {
      return static_cast<uint64_t>(v);
    }
  }

  Value value_;
};

// The composite format of the game's texts and word tables: "{index[,alignment][:format]}",
// "{{" and "}}" for braces, and the numeric formats C, D, E, F, G, N, P, R, X (with a precision
// of up to two digits; a letter with more is a custom pattern) plus custom patterns such as "00",
// "#,0", "0.0", "#,0.00", "0.0E+0", "0;(0);zero" in the invariant culture, halves rounded away
// from zero. Alignment counts UTF-16 units, as the runtime the texts were written for does. Texts
// come from data, so a bad placeholder or a missing argument never throws: it writes an error
// line and stays in the result as it was written.
std::string FormatArgs(std::string_view format, std::span<const FormatArg> args);

template <typename... Args>
std::string Format(std::string_view format, const Args&... args) {
  const std::array<FormatArg, sizeof...(Args)> list{FormatArg(args)...};
  return FormatArgs(format, list);
}

}  // namespace wobu
