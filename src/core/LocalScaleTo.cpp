/*
 * Starts local-scale tweens by handing SomethingTo::Begin a step that blends two captured scales;
 * the base's per-frame Update then drives it.
 */
#include "core/LocalScaleTo.h"

#include "engine/object/Transform.h"

namespace wobu {

void LocalScaleTo::ChangeLocalScale(Vector3 target, float interval, Action endCallback, EasingType easing) {
  ChangeLocalScale(transform()->localScale(), target, interval, std::move(endCallback), easing);
}

void LocalScaleTo::ChangeLocalScale(Vector3 start, Vector3 target, float interval, Action endCallback,
                                    EasingType easing) {
  // The reference reads as empty once the transform is destroyed, so a late step does nothing.
  Ref<Transform> t = transform();
  Begin(
      interval,
      [t, start, target](float v) {
        if (t) t->SetLocalScale(Vector3::LerpUnclamped(start, target, v));
      },
      std::move(endCallback), easing);
}

}  // namespace wobu
