/*
 * Sets a remembered number at once or counts on from it. A running sweep stores each passing
 * value, so a new count begun midway starts from the number on show.
 */
#include "framework/widgets/text/TextWithCountUpFloat.h"

#include "core/StringFormat.h"
#include "engine/object/GameObject.h"

namespace wobu {

void TextWithCountUpFloat::ChangeValue(const std::string& format, float v) {
  countUpSequence.Stop();
  value = v;
  SetText(Format(format, v));
}

void TextWithCountUpFloat::CountUpAnimation(const std::string& format, float to, float duration) {
  if (!gameObject()->activeInHierarchy()) {
    countUpSequence.Stop();
    SetText(Format(format, to));
    return;
  }
  const float from = value;
  StartCount(duration, [format, from, to](TextWithCountUp& text, float t) {
    // The downcast holds because StartCount hands back the object it was called on.
    auto& self = static_cast<TextWithCountUpFloat&>(text);
    self.value = t >= 1.0f ? to : from + (to - from) * t;
    self.SetText(Format(format, self.value));
  });
}

}  // namespace wobu
