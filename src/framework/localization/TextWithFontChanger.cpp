/*
 * Sets the script after the base Start; without a LanguageManager it is left alone.
 */
#include "framework/localization/TextWithFontChanger.h"

#include "framework/localization/LanguageManager.h"

namespace wobu {

void TextWithFontChanger::Start() {
  Text::Start();
  if (LanguageManager* manager = LanguageManager::Loaded()) script = manager->Font().script;
}

}  // namespace wobu
