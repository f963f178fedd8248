/*
 * Looks up each listed UI word and writes it into its texts; without a LanguageManager the labels
 * stay unchanged.
 */
#include "framework/localization/TextLocalizer.h"

#include "framework/localization/LanguageManager.h"

namespace wobu {

void TextLocalizer::Awake() {
  LanguageManager* manager = LanguageManager::Loaded();
  if (!manager) return;
  for (const TextFontLocalizeData& group : localizeDataArray) {
    for (const TextLocalizeData& data : group.textLocalizeDataArray) {
      // An unknown id gives " ", which blanks its labels.
      const std::string word = manager->GetWordUI(data.localizeTextId);
      for (const Ref<TextWithFontChanger>& text : data.textArray)
        if (text) text->SetText(word);
    }
  }
}

}  // namespace wobu
