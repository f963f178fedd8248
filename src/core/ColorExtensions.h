#pragma once
#include <string>
#include <string_view>

#include "engine/math/Color.h"

namespace wobu {

// Channel edits that keep colours in 0..1, and the "#RRGGBB" text of a colour.
namespace ColorExtensions {

// White that shows nothing: the start of a fade-in that must not tint.
inline constexpr Color invisibleWhite{1.0f, 1.0f, 1.0f, 0.0f};

Color SetR(Color c, float r);
Color SetG(Color c, float g);
Color SetB(Color c, float b);
Color SetA(Color c, float a);
Color AddR(Color c, float r);
Color AddG(Color c, float g);
Color AddB(Color c, float b);
Color AddA(Color c, float a);
// Per channel, clamped.
Color Add(Color a, Color b);
// "#FF0000" for opaque red: upper-case RRGGBB of the 8-bit channels; alpha is dropped.
std::string ToColorCode(Color c);
// The text without its first character ("FF0000" from "#FF0000"); "" stays "".
std::string Slice(std::string_view text);

}  // namespace ColorExtensions
}  // namespace wobu
