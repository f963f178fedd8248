/*
 * Replaces each listed renderer's sprite with the one for the loaded language, leaving entries
 * without a renderer or a picture as they are.
 */
#include "framework/localization/SpriteLocalizer.h"

#include <string>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "framework/localization/LanguageManager.h"

namespace wobu {

void SpriteLocalizer::Awake() {
  LanguageManager* manager = LanguageManager::Loaded();
  if (!manager) return;
  const LanguageDataType language = manager->languageDataType();
  if (language == LanguageDataType::Japan) return;
  // The arrays have no Japanese slot, so English, value 1, takes index 0. The return above also
  // keeps Japanese, value 0, from wrapping round here.
  const size_t index = static_cast<size_t>(language) - 1;
  for (SpriteLocalizeData& data : localizeDataArray) {
    if (!data.spriteRenderer) continue;
    // A missing picture keeps the authored one rather than showing nothing.
    if (index >= data.localizeSpriteArray.size() || !data.localizeSpriteArray[index]) {
      Log::Warning("SpriteLocalizer on " + gameObject()->name() + " has no " + ToString(language) + " sprite.");
      continue;
    }
    data.spriteRenderer->SetSprite(data.localizeSpriteArray[index]);
  }
}

}  // namespace wobu
