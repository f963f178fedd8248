#pragma once
#include <string>

#include "framework/widgets/text/TextWithCountUp.h"

namespace wobu {

// A counting text that remembers its whole number (the run's coin display): counts go from the
// stored value, and each step is stored as it is shown. An inactive element shows the target at
// once and keeps its old stored value, so the next count still starts from what was last counted.
class TextWithCountUpInt : public TextWithCountUp {
 public:
  int value = 0;

  using TextWithCountUp::CountUpAnimation;
  // Stops a running count, stores and shows `v`.
  void ChangeValue(const std::string& format, int v);
  // From the stored value to `to` over `duration` seconds.
  void CountUpAnimation(const std::string& format, int to, float duration);
};

}  // namespace wobu
