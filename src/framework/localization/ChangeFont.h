#pragma once
#include "engine/object/Component.h"
#include "framework/localization/FontAsset.h"

namespace wobu {

// Gives the text on its object the font of the localization package's current language when it
// starts: "Chinese", "Chinese_TW", "English", "Japanese"; any other language takes `English`.
class ChangeFont : public Behaviour {
 public:
  FontAsset Chinese = FontAsset::OfLanguage(LanguageDataType::ChinaCn);
  FontAsset English = FontAsset::OfLanguage(LanguageDataType::English);
  FontAsset Chinese_TW = FontAsset::OfLanguage(LanguageDataType::ChinaTw);
  FontAsset Japanese = FontAsset::OfLanguage(LanguageDataType::Japan);

  // The font for a package language.
  const FontAsset& FontFor(const std::string& language) const;

  void Start() override;
};

}  // namespace wobu
