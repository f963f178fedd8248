/*
 * Captures the current world rotation and gives Begin a step that blends from it to the target,
 * run by the base each frame.
 */
#include "core/RotateTo.h"

#include "engine/object/Transform.h"

namespace wobu {

void RotateTo::ChangeRotation(Quaternion target, float interval, Action endCallback, EasingType easing) {
  Ref<Transform> t = transform();
  const Quaternion start = transform()->rotation();
  Begin(
      interval,
      [t, start, target](float v) {
        if (t) t->SetRotation(Quaternion::LerpUnclamped(start, target, v));
      },
      std::move(endCallback), easing);
}

}  // namespace wobu
