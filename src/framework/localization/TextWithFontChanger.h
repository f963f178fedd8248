#pragma once
#include "engine/ui/Text.h"

namespace wobu {

// A text that takes the language's font (LanguageManager::Font) when it starts, so a layout
// authored with one face draws Chinese with the Chinese one.
class TextWithFontChanger : public Text {
 public:
  void Start() override;
};

}  // namespace wobu
