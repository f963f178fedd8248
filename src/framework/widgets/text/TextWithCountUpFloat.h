#pragma once
#include "framework/widgets/text/TextWithCountUpValue.h"

namespace wobu {

// The counting text of a decimal number ("{0:0.0} m"). See TextWithCountUpValue for how it counts.
class TextWithCountUpFloat : public TextWithCountUpValue<float, TextWithCountUpFloat> {
 public:
  static float Step(float from, float to, float t) { return from + (to - from) * t; }
  float Written(float v) const { return v; }
};

}  // namespace wobu
