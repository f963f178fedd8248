#pragma once
#include "framework/widgets/text/TextWithCaptionSpeedParent.h"

namespace wobu {

// A typing caption that lays out the whole text from the start and keeps the part not yet typed
// transparent (a rich-text colour run), so words never jump to the next line as they appear.
class RichTextWithCaptionSpeed : public TextWithCaptionSpeedParent {
 public:
  static inline const std::string HiddenOpen = "<color=#ffffff00>";
  static inline const std::string HiddenClose = "</color>";

  RichTextWithCaptionSpeed() { supportRichText = true; }

 protected:
  void UpdateText(const std::string& text, int count) override;
};

}  // namespace wobu
