/*
 * Chooses one of four fonts by the package's language name and copies only its script into the
 * Text on the same object.
 */
#include "framework/localization/ChangeFont.h"

#include "engine/object/GameObject.h"
#include "engine/ui/Text.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {

const FontAsset& ChangeFont::FontFor(const std::string& language) const {
  if (language == LocalizationManager::Chinese) return Chinese;
  if (language == LocalizationManager::ChineseTW) return Chinese_TW;
  if (language == LocalizationManager::Japanese) return Japanese;
  return English;
}

void ChangeFont::Start() {
  // Nothing happens on an object without a Text.
  if (Text* text = GetComponent<Text>()) text->script = FontFor(LocalizationManager::CurrentLanguage()).script;
}

}  // namespace wobu
