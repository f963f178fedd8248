/*
 * Percent-encodes text one byte at a time, so a multi-byte character becomes several escapes.
 */
#include "core/Uri.h"

namespace wobu {

std::string Uri::EscapeDataString(const std::string& text) {
  static const char* kHex = "0123456789ABCDEF";
  std::string out;
  // Three output characters per byte is the worst case.
  out.reserve(text.size() * 3);
  for (unsigned char c : text) {
    const bool unreserved = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                            c == '.' || c == '_' || c == '~';
    if (unreserved) {
      out += static_cast<char>(c);
    } else {
      out += '%';
      // High nibble first: byte 0x2F becomes %2F.
      out += kHex[c >> 4];
      out += kHex[c & 0x0F];
    }
  }
  return out;
}

}  // namespace wobu
