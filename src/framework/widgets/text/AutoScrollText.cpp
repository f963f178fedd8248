/*
 * Runs a marquee as an endless coroutine that steps the text's x each frame, from the parent's
 * width down to 0, then on to minus its own width. Enabling stops the old loop first, so two never
 * move the text together.
 */
#include "framework/widgets/text/AutoScrollText.h"

#include <cmath>

#include "engine/time/Time.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

RectTransform* RectOf(AutoScrollText* t) { return dynamic_cast<RectTransform*>(t->transform()); }

void SetX(RectTransform* rt, float x) {
  Vector2 p = rt->anchoredPosition();
  p.x = x;
  rt->SetAnchoredPosition(p);
}

}  // namespace

void AutoScrollText::OnEnable() {
  loopSequence_.Stop();
  if (RectOf(this)) loopSequence_ = StartSequence(Loop(this));
}

Sequence AutoScrollText::Loop(Ref<AutoScrollText> self) {
  for (;;) {
    if (!self) co_return;
    RectTransform* rt = RectOf(self.Get());
    SetX(rt, rt->parentRect().width);
    // A speed that is not positive would never arrive: the text simply rests in place.
    while (self && self->speed > 0.0f && rt->anchoredPosition().x > 0.0f) {
      // Entry is three times as fast as exit: speed 100 covers 300 units a second.
      SetX(rt, rt->anchoredPosition().x - 3.0f * self->speed * Time::deltaTime());
      co_await NextFrame();
    }
    // The last step can overshoot below 0, so the resting place is set exactly.
    SetX(rt, 0.0f);
    co_await WaitSeconds(2.0f);
    while (self && self->speed > 0.0f && rt->anchoredPosition().x > -rt->rect().width) {
      SetX(rt, rt->anchoredPosition().x - self->speed * Time::deltaTime());
      co_await NextFrame();
    }
    co_await WaitSeconds(0.5f);
  }
}

}  // namespace wobu
