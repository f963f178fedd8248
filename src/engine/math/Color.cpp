/*
 * Parses six or eight hex digits, with or without a leading '#', into a Color, and falls back to
 * white for null, another length or a wrong digit.
 */
#include "engine/math/Color.h"

#include <cctype>
#include <cstring>

namespace wobu {

Color Color::FromHex(const char* text) {
  if (text == nullptr) return white();
  if (*text == '#') ++text;
  const size_t n = std::strlen(text);
  if (n != 6 && n != 8) return white();
  // The fourth byte stays 255 when six digits are given.
  uint8_t bytes[4] = {0, 0, 0, 255};
  for (size_t i = 0; i < n; i += 2) {
    int v = 0;
    for (size_t k = 0; k < 2; ++k) {
      const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[i + k])));
      int d;
      if (c >= '0' && c <= '9') d = c - '0';
      else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
      else return white();
      // "8f" gives 8 * 16 + 15 = 143.
      v = v * 16 + d;
    }
    bytes[i / 2] = static_cast<uint8_t>(v);
  }
  return FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

}  // namespace wobu
