#pragma once
#include "framework/widgets/text/TextWithCaptionSpeedParent.h"

namespace wobu {

// A typing caption that shows only the characters typed so far.
class TextWithCaptionSpeed : public TextWithCaptionSpeedParent {
 protected:
  void UpdateText(const std::string& text, int count) override;
};

}  // namespace wobu
