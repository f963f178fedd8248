/*
 * Counts through one shared routine: StartCount stops the old sweep and feeds t to a step
 * function, and the overloads supply steps that format a value between the two ends.
 */
#include "framework/widgets/text/TextWithCountUp.h"

#include <cmath>

#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "engine/object/GameObject.h"

namespace wobu {

void TextWithCountUp::StartCount(float duration, std::function<void(TextWithCountUp& self, float t)> step) {
  countUpSequence.Stop();
  if (!gameObject()->activeInHierarchy()) {
    step(*this, 1.0f);
    return;
  }
  Ref<TextWithCountUp> self = this;
  countUpSequence = BehaviourExtensions::CallLerpSmooth(this, duration, [self, step = std::move(step)](float t) {
    if (self) step(*self, t);
  });
}

void TextWithCountUp::CountUpAnimation(const std::string& format, int from, int to, float duration) {
  StartCount(duration, [format, from, to](TextWithCountUp& self, float t) {
    // Double keeps the difference of two distant ints from overflowing.
    const double v = from + (static_cast<double>(to) - from) * t;
    // From 120 to 150, t = 0.25 gives 127.5 and shows 127; the end uses the target itself.
    self.SetText(Format(format, t >= 1.0f ? to : static_cast<int>(std::trunc(v))));
  });
}

void TextWithCountUp::CountUpAnimation(const std::string& format, float from, float to, float duration) {
  StartCount(duration, [format, from, to](TextWithCountUp& self, float t) {
    self.SetText(Format(format, t >= 1.0f ? to : from + (to - from) * t));
  });
}

}  // namespace wobu
