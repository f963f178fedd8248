#pragma once
#include <cmath>

#include "framework/widgets/text/TextWithCountUpValue.h"

namespace wobu {

// A counting text that remembers its whole number (the run's coin display); the passing values
// are truncated toward zero. See TextWithCountUpValue for how it counts.
class TextWithCountUpInt : public TextWithCountUpValue<int, TextWithCountUpInt> {
 public:
  static int Step(int from, int to, float t) {
    return static_cast<int>(std::trunc(from + (static_cast<double>(to) - from) * t));
  }
  int Written(int v) const { return v; }
};

}  // namespace wobu
