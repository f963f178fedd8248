/*
 * Puts a number on a Text, at once or step by step. `value` is the target and `shown` the number
 * on screen; both setters stop a running count first, so an old one cannot overwrite the new
 * number.
 */
#include "run/score/CountUpText.h"

#include <cmath>

#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "engine/object/GameObject.h"

namespace wobu {

void CountUpText::Awake() {
  if (!text) text = gameObject()->GetComponent<Text>();
}

std::string CountUpText::TextFor(int v) const { return Format(format, Format("{0:#,0}", v)); }

void CountUpText::Show(int v) {
  shown = v;
  if (text) text->SetText(TextFor(v));
}

void CountUpText::SetValue(int v) {
  counting_.Stop();
  value = v;
  Show(v);
}

void CountUpText::CountTo(int v, float duration) {
  counting_.Stop();
  // Starting from `shown` lets an interrupted count continue without a jump.
  const int from = shown;
  value = v;
  if (duration <= 0.0f || !gameObject()->activeInHierarchy()) {
    Show(v);
    return;
  }
  Ref<CountUpText> self = this;
  counting_ = BehaviourExtensions::CallLerpRealtime(this, duration, [self, from, v](float t) {
    if (self) self->Show(from + static_cast<int>(std::lround(static_cast<double>(v - from) * t)));
  });
}

}  // namespace wobu
