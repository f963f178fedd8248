#pragma once
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"

namespace wobu {

// The colours a look gives the art's tokens. Art files paint with `{token}` and derived tones
// `{token.o}` (outline: 35 % towards black), `{token.s}` (shadow: 15 % towards black) and
// `{token.h}` (highlight: 25 % towards white); derivations chain ("{hair.s.o}" outlines the
// shadow tone). Apply() fills them in before the SVG is parsed.
class ArtPalette {
 public:
  static Color Outline(Color c);
  static Color Shadow(Color c);
  static Color Highlight(Color c);
  // "#RRGGBB" (alpha dropped).
  static std::string Hex(Color c);
  // "#RRGGBB" or "#RRGGBBAA" text; nothing when malformed.
  static std::optional<Color> Parse(std::string_view text);

  void Set(const std::string& token, Color c) { colors_[token] = c; }
  // A colour text from a look; false (and nothing set) when it does not parse.
  bool Set(const std::string& token, std::string_view text);
  // Copies another token's colour (nothing when it is not set).
  void Alias(const std::string& token, const std::string& from);
  bool Has(const std::string& token) const { return colors_.count(token) > 0; }
  // The colour of a token with its derivations ("hair.s.o"); nothing for an unknown base.
  std::optional<Color> Resolve(std::string_view token) const;

  // The text with every {token} replaced by its colour. Unknown tokens become magenta and are
  // listed in `unknown` (so a caller can log them once).
  std::string Apply(std::string_view svg, std::vector<std::string>* unknown = nullptr) const;

 private:
  std::map<std::string, Color, std::less<>> colors_;
};

}  // namespace wobu
