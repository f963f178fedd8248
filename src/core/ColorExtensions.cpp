/*
 * Edits colours channel by channel and writes them as hex text. The single-channel Add functions
 * go through the matching Set function, which clamps only the channel it changes and passes the
 * other three on as they are. Colours are taken and returned by value, so the caller's colour
 * stays untouched.
 */
#include "core/ColorExtensions.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace wobu {
namespace ColorExtensions {
namespace {

// The 8-bit channel a colour is drawn with: clamped, scaled and rounded.
int Byte(float channel) { return static_cast<int>(std::nearbyint(Mathf::Clamp01(channel) * 255.0f)); }

}  // namespace

Color SetR(Color c, float r) { return {Mathf::Clamp01(r), c.g, c.b, c.a}; }
Color SetG(Color c, float g) { return {c.r, Mathf::Clamp01(g), c.b, c.a}; }
Color SetB(Color c, float b) { return {c.r, c.g, Mathf::Clamp01(b), c.a}; }
Color SetA(Color c, float a) { return {c.r, c.g, c.b, Mathf::Clamp01(a)}; }
Color AddR(Color c, float r) { return SetR(c, c.r + r); }
Color AddG(Color c, float g) { return SetG(c, c.g + g); }
Color AddB(Color c, float b) { return SetB(c, c.b + b); }
Color AddA(Color c, float a) { return SetA(c, c.a + a); }
// Alpha is summed too, so adding two half-transparent colours gives an opaque one.
Color Add(Color a, Color b) {
  return {Mathf::Clamp01(a.r + b.r), Mathf::Clamp01(a.g + b.g), Mathf::Clamp01(a.b + b.b), Mathf::Clamp01(a.a + b.a)};
}

std::string ToColorCode(Color c) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string code = "#";
  for (const float channel : {c.r, c.g, c.b}) {
    // A channel of 0.5 scales to 127.5, rounds to 128 under the default rounding mode and is
    // written as "80", high four bits first.
    const int v = Byte(channel);
    code += kHex[v >> 4];
    code += kHex[v & 0xF];
  }
  return code;
}

std::string Slice(std::string_view text) {
  if (text.empty()) return "";
  // Drop one whole character, not one byte of it.
  size_t next = 1;
  while (next < text.size() && (static_cast<unsigned char>(text[next]) & 0xC0) == 0x80) ++next;
  // The loop above skipped UTF-8 continuation bytes, so "秒5" loses three bytes and gives "5". For
  // a single character next equals the size, which substr accepts and answers with an empty
  // string.
  return std::string(text.substr(next));
}

}  // namespace ColorExtensions
}  // namespace wobu
