#pragma once
#include <CLI/CLI.hpp>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

namespace wobu {

// Strict readers and command-line checks for the numbers options take. A number is read whole
// (no trailing text, no hexadecimal, no wrapping: a value that does not fit is refused), and a
// real number must be finite (NaN and infinities are refused).
class OptionNumbers {
 public:
  // The largest frame number an option may name: a key or a finger goes up on the frame after.
  static constexpr int64_t MaxFrame = std::numeric_limits<int64_t>::max() - 1;

  static std::optional<int64_t> Whole(const std::string& text, int64_t min, int64_t max);
  static std::optional<uint64_t> Unsigned(const std::string& text);
  static std::optional<double> Real(const std::string& text, double min, double max);

  // CLI11 checks with messages that say what is wanted.
  static CLI::Validator WholeIn(int64_t min, int64_t max);
  static CLI::Validator UnsignedWhole();
  static CLI::Validator RealIn(double min, double max);
  static CLI::Validator NotEmpty();
};

}  // namespace wobu
