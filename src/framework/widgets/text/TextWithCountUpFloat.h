#pragma once
#include <string>

#include "framework/widgets/text/TextWithCountUp.h"

namespace wobu {

// The counting text of a decimal number ("{0:0.0} m"): the same rules as TextWithCountUpInt.
class TextWithCountUpFloat : public TextWithCountUp {
 public:
  float value = 0.0f;

  using TextWithCountUp::CountUpAnimation;
  void ChangeValue(const std::string& format, float v);
  void CountUpAnimation(const std::string& format, float to, float duration);
};

}  // namespace wobu
