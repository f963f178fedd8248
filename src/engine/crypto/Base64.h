#pragma once
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace wobu {

// Base64 (RFC 4648, standard alphabet, padded). Decoding is strict: anything that is not the
// canonical encoding of some bytes is refused, so a damaged text never reads as other bytes.
class Base64 {
 public:
  // Line length of the wrapped form, as in MIME.
  static constexpr std::size_t LineLength = 76;

  static std::string Encode(std::string_view bytes);
  // The same text with "\r\n" after every 76 characters (none after the last line).
  static std::string EncodeWithLineBreaks(std::string_view bytes);

  // Empty when the text is not strict Base64 (wrong alphabet, length or padding, stray bits).
  static std::optional<std::string> Decode(std::string_view text);
  // As Decode, but CR and LF anywhere are ignored first (reads EncodeWithLineBreaks output).
  static std::optional<std::string> DecodeIgnoringLineBreaks(std::string_view text);
};

}  // namespace wobu
