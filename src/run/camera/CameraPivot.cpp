/*
 * Sizes and moves the run's view and its background. Awake measures the screen and fixes the base
 * scale, Climb turns each rise into an absolute target height and starts eased moves, and
 * LateUpdate applies the current size to the camera and scales the background by the same ratio. A
 * caller therefore changes size and leaves the camera itself to the next LateUpdate.
 */
#include "run/camera/CameraPivot.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "core/FloatExtentions.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"

namespace wobu {

// A 750 x 1334 screen gives 1; 1536 x 2048 gives 1.333 / 1.779 = 0.75, a smaller view height. A
// zero or negative side gives 1.
float CameraPivot::SizeMagnificationFor(float w, float h) {
  if (w <= 0.0f || h <= 0.0f) return 1.0f;
  return (h / w) / kReferenceAspect;
}

void CameraPivot::Awake() {
  if (!targetCamera) targetCamera = gameObject()->GetComponentInChildren<Camera>(true);
  sizeMagnification = SizeMagnificationFor(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
  initializeSize = size * sizeMagnification;
  if (sizeMagnification < 1.0f) {
    backgroundMagnification = sizeMagnification;
    Vector3 p = transform()->localPosition();
    p.y *= sizeMagnification;
    transform()->SetLocalPosition(p);
  }
}

void CameraPivot::LateUpdate() {
  const float ortho = size * sizeMagnification;
  if (targetCamera) targetCamera->SetOrthographicSize(ortho);
  if (backgroundTransform && initializeSize > 0.0f) {
    const float s = ortho / initializeSize * backgroundMagnification;
    backgroundTransform->SetLocalScale({s, s, 1.0f});
  }
}

void CameraPivot::Climb(float diff, float moveTime) {
  // Adds to the last target, not to the present position, so a landing during an unfinished move
  // loses no height.
  climbHeight = (climbHeight ? *climbHeight : transform()->localPosition().y) + diff;
  Move(*climbHeight, moveTime);
  if (backgroundTransform) {
    // A rise of 2 sinks the background by 0.01 x 2 = 0.02; the max stops it at -10.
    const float target = std::max(backgroundTransform->localPosition().y - backgroundScrollMagnification * diff,
                                  backgroundScrollMaxSize);
    MoveBackground(target, moveTime);
  }
}

void CameraPivot::Move(float position, float time) {
  const float from = transform()->localPosition().y;
  Ref<CameraPivot> self = this;
  BehaviourExtensions::CallLerp(this, time, [self, from, position](float t) {
    if (!self) return;
    Vector3 p = self->transform()->localPosition();
    p.y = from + (position - from) * FloatExtentions::EaseInOutSinusoidal(t);
    self->transform()->SetLocalPosition(p);
  });
}

void CameraPivot::MoveBackground(float position, float time) {
  if (!backgroundTransform) return;
  Ref<Transform> bg = backgroundTransform;
  const float from = bg->localPosition().y;
  BehaviourExtensions::CallLerp(this, time, [bg, from, position](float t) {
    if (!bg) return;
    Vector3 p = bg->localPosition();
    p.y = from + (position - from) * FloatExtentions::EaseInOutSinusoidal(t);
    bg->SetLocalPosition(p);
  });
}

}  // namespace wobu
