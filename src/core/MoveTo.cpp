/*
 * Records the world position at Awake and tweens it through SomethingTo::Begin, with both ends
 * fixed at the start.
 */
#include "core/MoveTo.h"

#include "engine/object/Transform.h"

namespace wobu {

void MoveTo::Awake() { initializePosition = transform()->position(); }

void MoveTo::ChangePosition(Vector3 target, float interval, Action endCallback, EasingType easing) {
  // The start is read once, so the next step overwrites a move made elsewhere during the tween.
  ChangePosition(transform()->position(), target, interval, std::move(endCallback), easing);
}

void MoveTo::ChangePosition(Vector3 start, Vector3 target, float interval, Action endCallback, EasingType easing) {
  Ref<Transform> t = transform();
  Begin(
      interval,
      [t, start, target](float v) {
        if (t) t->SetPosition(Vector3::LerpUnclamped(start, target, v));
      },
      std::move(endCallback), easing);
}

}  // namespace wobu
