/*
 * Turns colour tokens in SVG text into hex colours. Apply cuts out what stands between braces,
 * Resolve finds the base colour and applies the derivation letters from left to right, and Hex
 * writes the result. Parse goes the other way for colour texts.
 */
#include "collection/looks/ArtPalette.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace wobu {
namespace {

// Alpha is kept. A white channel becomes 0.65 in Outline and 0.85 in Shadow.
Color Towards(Color c, Color target, float t) {
  return {c.r + (target.r - c.r) * t, c.g + (target.g - c.g) * t, c.b + (target.b - c.b) * t, c.a};
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Color ArtPalette::Outline(Color c) { return Towards(c, Color::black(), 0.35f); }
Color ArtPalette::Shadow(Color c) { return Towards(c, Color::black(), 0.15f); }
Color ArtPalette::Highlight(Color c) { return Towards(c, Color::white(), 0.25f); }

std::string ArtPalette::Hex(Color c) {
  // Clamping first keeps each channel at two digits; 0.5 gives 127.5, rounded to 128 and written
  // as 80.
  auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
  char out[8];
  std::snprintf(out, sizeof out, "#%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b));
  return out;
}

std::optional<Color> ArtPalette::Parse(std::string_view text) {
  if (text.empty() || text[0] != '#' || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  int v[4] = {0, 0, 0, 255};
  // Seven characters give three pairs and leave alpha at 255; nine give four.
  for (size_t i = 1, k = 0; i + 1 < text.size(); i += 2, ++k) {
    const int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    v[k] = hi * 16 + lo;
  }
  return Color::FromBytes(static_cast<uint8_t>(v[0]), static_cast<uint8_t>(v[1]), static_cast<uint8_t>(v[2]),
                          static_cast<uint8_t>(v[3]));
}

bool ArtPalette::Set(const std::string& token, std::string_view text) {
  const auto c = Parse(text);
  if (!c) return false;
  colors_[token] = *c;
  return true;
}

void ArtPalette::Alias(const std::string& token, const std::string& from) {
  // The colour is copied now, so a later Set of the source does not reach the alias.
  if (auto it = colors_.find(from); it != colors_.end()) colors_[token] = it->second;
}

std::optional<Color> ArtPalette::Resolve(std::string_view token) const {
  const size_t dot = token.find('.');
  auto it = colors_.find(token.substr(0, dot));
  if (it == colors_.end()) return std::nullopt;
  Color c = it->second;
  if (dot == std::string_view::npos) return c;
  // Each pass takes a dot and one letter. "hair.s.o" passes twice, while "hair." and "hair.so"
  // give nothing.
  for (size_t i = dot; i < token.size(); i += 2) {
    if (token[i] != '.' || i + 1 >= token.size()) return std::nullopt;
    switch (token[i + 1]) {
      case 'o': c = Outline(c); break;
      case 's': c = Shadow(c); break;
      case 'h': c = Highlight(c); break;
      default: return std::nullopt;
    }
    if (i + 2 < token.size() && token[i + 2] != '.') return std::nullopt;
  }
  return c;
}

std::string ArtPalette::Apply(std::string_view svg, std::vector<std::string>* unknown) const {
  std::string out;
  out.reserve(svg.size());
  size_t i = 0;
  while (i < svg.size()) {
    const size_t open = svg.find('{', i);
    if (open == std::string_view::npos) {
      out.append(svg.substr(i));
      break;
    }
    const size_t close = svg.find('}', open);
    // An opening brace without a closing one ends the search, and the rest is copied unchanged.
    if (close == std::string_view::npos) {
      out.append(svg.substr(i));
      break;
    }
    out.append(svg.substr(i, open - i));
    // Whatever stands in braces counts as a token, so a CSS rule in the art would be replaced by
    // magenta.
    const std::string_view token = svg.substr(open + 1, close - open - 1);
    if (auto c = Resolve(token)) {
      out += Hex(*c);
    } else {
      out += "#FF00FF";
      if (unknown) unknown->emplace_back(token);
    }
    i = close + 1;
  }
  return out;
}

}  // namespace wobu
