/*
 * Turns the colour strings of catalogue rows into Color values and fills a row from its JSON
 * object. ParseHtmlColor decodes text that starts with '#' as pairs of hex digits and looks up
 * anything else by its lowercased name. Either path gives an empty optional on failure, which the
 * header's wrapper turns into white.
 */
#include "data/tables/AvatarData.h"

#include <algorithm>
#include <cctype>
#include <map>

#include "data/tables/RecordJson.h"

namespace wobu {
namespace {

// Gives -1 for a character that is no hex digit, so the sign must be tested before digits are
// combined.
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Keys must stay lowercase, because the lookup lowercases its input first.
const std::map<std::string, Color>& NamedColors() {
  static const std::map<std::string, Color> colors = {
      {"red", Color::FromBytes(255, 0, 0)},       {"cyan", Color::FromBytes(0, 255, 255)},
      {"blue", Color::FromBytes(0, 0, 255)},      {"darkblue", Color::FromBytes(0, 0, 160)},
      {"lightblue", Color::FromBytes(173, 216, 230)}, {"purple", Color::FromBytes(128, 0, 128)},
      {"yellow", Color::FromBytes(255, 255, 0)},  {"lime", Color::FromBytes(0, 255, 0)},
      {"fuchsia", Color::FromBytes(255, 0, 255)}, {"white", Color::FromBytes(255, 255, 255)},
      {"silver", Color::FromBytes(192, 192, 192)}, {"grey", Color::FromBytes(128, 128, 128)},
      {"gray", Color::FromBytes(128, 128, 128)},  {"black", Color::FromBytes(0, 0, 0)},
      {"orange", Color::FromBytes(255, 165, 0)},  {"brown", Color::FromBytes(165, 42, 42)},
      {"maroon", Color::FromBytes(128, 0, 0)},    {"green", Color::FromBytes(0, 128, 0)},
      {"olive", Color::FromBytes(128, 128, 0)},   {"navy", Color::FromBytes(0, 0, 128)},
      {"teal", Color::FromBytes(0, 128, 128)},    {"aqua", Color::FromBytes(0, 255, 255)},
      {"magenta", Color::FromBytes(255, 0, 255)},
  };
  return colors;
}

}  // namespace

std::optional<Color> AvatarData::ParseHtmlColor(const std::string& text) {
  if (!text.empty() && text[0] == '#') {
    const std::string hex = text.substr(1);
    // An even length also keeps hex[i + 1] inside the string in the loop below.
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    // Alpha starts at 255, so six digits give an opaque colour.
    uint8_t channels[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < hex.size(); i += 2) {
      const int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
      if (hi < 0 || lo < 0) return std::nullopt;
      // "#FF8000" gives 15 * 16 + 15 = 255, then 8 * 16 + 0 = 128, then 0.
      channels[i / 2] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(channels[0], channels[1], channels[2], channels[3]);
  }
  std::string name = text;
  std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  auto it = NamedColors().find(name);
  if (it == NamedColors().end()) return std::nullopt;
  return it->second;
}

void from_json(const nlohmann::json& j, AvatarData& r) { RecordJson::ReadRecord(j, r); }

}  // namespace wobu
