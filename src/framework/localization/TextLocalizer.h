#pragma once
#include <cstdint>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "framework/localization/TextWithFontChanger.h"

namespace wobu {

// One UI word and the texts that show it.
struct TextLocalizeData {
  int32_t localizeTextId = 0;
  std::vector<Ref<TextWithFontChanger>> textArray;
};

// A group of words of one screen part.
struct TextFontLocalizeData {
  std::vector<TextLocalizeData> textLocalizeDataArray;
};

// Fills a screen's labels with the UI words of the current language when its object is
// created. Each word is looked up once, however many texts show it; texts that are gone are
// skipped. Later language changes reload the screen instead.
class TextLocalizer : public Behaviour {
 public:
  std::vector<TextFontLocalizeData> localizeDataArray;

  void Awake() override;
};

}  // namespace wobu
