/*
 * Parses numbers from command-line text strictly and wraps the same parsers as CLI11 validators. A
 * value counts only if the whole text is a number within its limits; otherwise the parser returns
 * nullopt and the validator a message quoting the text. Because each validator calls its parser,
 * the check and a later read agree when given the same limits.
 */
#include "app/OptionNumbers.h"

#include <charconv>
#include <cmath>
#include <sstream>

namespace wobu {

// Both limits are included. from_chars skips no spaces and takes no plus sign, so " 5" and "+5"
// fail, and a number too big for int64_t comes back as an error instead of wrapping.
std::optional<int64_t> OptionNumbers::Whole(const std::string& text, int64_t min, int64_t max) {
  int64_t value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // Parsing "12x" succeeds with 12 but stops at the x, so `ptr` must have reached the end.
  if (text.empty() || ec != std::errc() || ptr != end || value < min || value > max) return std::nullopt;
  return value;
}

std::optional<uint64_t> OptionNumbers::Unsigned(const std::string& text) {
  uint64_t value = 0;
  const char* end = text.data() + text.size();
  // from_chars takes no sign for an unsigned type, so "-1" cannot wrap round.
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Exponents are accepted, so "1e3" reads as 1000, while "inf" parses but is refused as not finite.
std::optional<double> OptionNumbers::Real(const std::string& text, double min, double max) {
  double value = 0;
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // NaN fails both comparisons, so it goes with the out-of-range values.
  if (text.empty() || ec != std::errc() || ptr != end || !std::isfinite(value) || !(value >= min && value <= max))
    return std::nullopt;
  return value;
}

CLI::Validator OptionNumbers::WholeIn(int64_t min, int64_t max) {
  const std::string wanted = "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        // An empty result tells CLI11 the text is accepted; anything else is the error shown.
        return Whole(text, min, max) ? "" : "must be " + wanted + ", not \"" + text + "\"";
      },
      "INT in [" + std::to_string(min) + " - " + std::to_string(max) + "]");
}

CLI::Validator OptionNumbers::UnsignedWhole() {
  return CLI::Validator(
      [](std::string& text) -> std::string {
        return Unsigned(text) ? ""
                              : "must be a whole number from 0 to " +
                                    std::to_string(std::numeric_limits<uint64_t>::max()) + ", not \"" + text + "\"";
      },
      "UINT");
}

CLI::Validator OptionNumbers::RealIn(double min, double max) {
  std::ostringstream range;
  // A stream writes 0.5 as "0.5", where std::to_string would give "0.500000".
  range << min << " to " << max;
  const std::string wanted = range.str();
  return CLI::Validator(
      [=](std::string& text) -> std::string {
        return Real(text, min, max) ? "" : "must be a number from " + wanted + ", not \"" + text + "\"";
      },
      "NUMBER in [" + wanted + "]");
}

CLI::Validator OptionNumbers::NotEmpty() {
  return CLI::Validator([](std::string& text) -> std::string { return text.empty() ? "must not be empty" : ""; },
                        "");
}

}  // namespace wobu
