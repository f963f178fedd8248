/*
 * Counts a stored whole number toward a target on a text. Each step is stored in `value` before it
 * is shown, so a count that replaces a running one goes on from the number reached.
 */
#include "framework/widgets/text/TextWithCountUpInt.h"

#include <cmath>

#include "core/StringFormat.h"
#include "engine/object/GameObject.h"

namespace wobu {

void TextWithCountUpInt::ChangeValue(const std::string& format, int v) {
  countUpSequence.Stop();
  value = v;
  SetText(Format(format, v));
}

void TextWithCountUpInt::CountUpAnimation(const std::string& format, int to, float duration) {
  if (!gameObject()->activeInHierarchy()) {
    countUpSequence.Stop();
    SetText(Format(format, to));
    return;
  }
  const int from = value;
  StartCount(duration, [format, from, to](TextWithCountUp& text, float t) {
    auto& self = static_cast<TextWithCountUpInt&>(text);
    const double v = from + (static_cast<double>(to) - from) * t;
    // The last step stores `to` itself, free of rounding; from 0 to 5 at t = 0.5 the 2.5 is stored
    // as 2.
    self.value = t >= 1.0f ? to : static_cast<int>(std::trunc(v));
    self.SetText(Format(format, self.value));
  });
}

}  // namespace wobu
