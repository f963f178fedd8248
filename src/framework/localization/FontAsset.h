#pragma once
#include <memory>
#include <optional>
#include <string>

#include "data/tables/LanguageDataType.h"
#include "engine/render/Font.h"

namespace wobu {

// A text font as the game names it, by resource path ("Fonts/natumemozi"). The game's fonts are
// all Noto Sans CJK, so a name stands for the face of one script; the size and the weight are
// each text's own, which is why this is a name and not a loaded font.
struct FontAsset {
  std::string name;  // "natumemozi"
  FontScript script = FontScript::Japanese;

  // The face at a size, through Resources (cached there).
  std::shared_ptr<Font> Load(FontFace face, int pixelSize, int outline = 0) const;

  // "Fonts/" + a known name; nothing (with an error line) for any other path.
  static std::optional<FontAsset> Find(const std::string& resourcePath);
  // The font that stands in when a name is unknown: the Japanese face, which also draws Latin.
  static FontAsset Default();
  // The language's font, "Fonts/" + Const::LanguageFontArray[type].
  static FontAsset OfLanguage(LanguageDataType type);

  bool operator==(const FontAsset&) const = default;
};

}  // namespace wobu
