/*
 * Turns font paths and languages into one of three known names, each tied to a script, and loads
 * the face by that script. OfLanguage builds a path and passes it to Find, with Default as the
 * fallback.
 */
#include "framework/localization/FontAsset.h"

#include <array>
#include <string_view>
#include <utility>

#include "data/Const.h"
#include "engine/base/Log.h"
#include "engine/render/Sprite.h"  // Resources.h needs the complete types
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"

namespace wobu {
namespace {

constexpr std::string_view kFontFolder = "Fonts/";

// The fonts the word tables were written for and the Noto Sans CJK face that stands for each.
constexpr std::array<std::pair<std::string_view, FontScript>, 3> kFaces = {{
    {"natumemozi", FontScript::Japanese},  // Japanese and English
    {"DFPYuanW7-GB", FontScript::SimplifiedChinese},
    {"DFPGHaoTaiWangBeiW4", FontScript::TraditionalChinese},
}};

}  // namespace

std::shared_ptr<Font> FontAsset::Load(FontFace face, int pixelSize, int outline) const {
  return Resources::LoadFont(face, pixelSize, script, outline);
}

std::optional<FontAsset> FontAsset::Find(const std::string& resourcePath) {
  const std::string_view path = resourcePath;
  // substr shortens its count on a short path, so this test cannot throw; "Fonts/natumemozi"
  // leaves "natumemozi" to look up.
  if (path.substr(0, kFontFolder.size()) == kFontFolder) {
    const std::string_view name = path.substr(kFontFolder.size());
    for (const auto& [known, script] : kFaces)
      if (name == known) return FontAsset{std::string(name), script};
  }
  Log::Error("There is no font " + resourcePath + ".");
  return std::nullopt;
}

// Uses the first row of kFaces, so reordering that table changes the fallback.
FontAsset FontAsset::Default() { return FontAsset{std::string(kFaces[0].first), kFaces[0].second}; }

FontAsset FontAsset::OfLanguage(LanguageDataType type) {
  const auto i = static_cast<size_t>(type);
  // The unsigned cast makes a negative value huge, so one comparison covers both ends.
  if (i >= Const::LanguageFontArray.size()) return Default();
  return Find("Fonts/" + Const::LanguageFontArray[i]).value_or(Default());
}

}  // namespace wobu
