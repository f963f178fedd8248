/*
 * Splits the caption after the typed characters and wraps the rest in transparent colour tags.
 */
#include "framework/widgets/text/RichTextWithCaptionSpeed.h"

namespace wobu {

void RichTextWithCaptionSpeed::UpdateText(const std::string& text, int count) {
  const std::string typed = FirstCharacters(text, count);
  // The size is in bytes and ends on a character boundary, so the cut splits no character.
  SetText(typed + HiddenOpen + text.substr(typed.size()) + HiddenClose);
}

}  // namespace wobu
