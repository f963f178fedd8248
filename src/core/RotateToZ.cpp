/*
 * Tweens a turn relative to the rotation held at the start.
 */
#include "core/RotateToZ.h"

#include "engine/math/Mathf.h"
#include "engine/object/Transform.h"

namespace wobu {

void RotateToZ::ChangeRotation(float angle, float interval, Action endCallback, EasingType easing) {
  targetAngle = angle;
  Ref<Transform> t = transform();
  const Quaternion start = transform()->rotation();
  // Blending the angle, not two quaternions, lets a turn of 360 degrees or more run in full.
  Begin(
      interval,
      [t, start, angle](float v) {
        if (t) t->SetRotation(start * Quaternion::AngleAxis(Mathf::LerpUnclamped(0.0f, angle, v), Vector3::forward()));
      },
      std::move(endCallback), easing);
}

}  // namespace wobu
