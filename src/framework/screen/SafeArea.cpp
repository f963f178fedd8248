/*
 * Turns the screen's safe area into anchors for its rectangle, once on Awake and again after a
 * frame in which the area or the screen's size has changed.
 */
#include "framework/screen/SafeArea.h"

#include <algorithm>
#include <memory>

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

RectTransform* SafeArea::Create(Transform* parent, const char* name) {
  GameObject* go = GameObject::CreateWith(std::make_unique<RectTransform>(), name, parent);
  // The cast holds because the object was created with a RectTransform just above.
  auto* rt = static_cast<RectTransform*>(go->transform());
  rt->Stretch();
  go->AddComponent<SafeArea>();
  return rt;
}

void SafeArea::AnchorsFor(Rect safe, int width, int height, Vector2& min, Vector2& max) {
  // At least 1, so a screen reporting size 0 does not divide by zero. A safe area of 375 x 734 at
  // y 34 on a 375 x 812 screen gives anchors from (0, 0.042) to (1, 0.946).
  const float w = static_cast<float>(std::max(1, width));
  const float h = static_cast<float>(std::max(1, height));
  min = {Mathf::Clamp01(safe.x / w), Mathf::Clamp01(safe.y / h)};
  max = {Mathf::Clamp01((safe.x + safe.width) / w), Mathf::Clamp01((safe.y + safe.height) / h)};
}

void SafeArea::Awake() { Apply(); }

void SafeArea::Apply() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  // Remembered even without a RectTransform, so LateUpdate does not call Apply again every frame.
  applied_ = Screen::safeArea();
  width_ = Screen::width();
  height_ = Screen::height();
  if (!rt) return;
  Vector2 min, max;
  AnchorsFor(applied_, width_, height_, min, max);
  rt->SetAnchors(min, max);
}

void SafeArea::LateUpdate() {
  const Rect now = Screen::safeArea();
  if (Screen::width() != width_ || Screen::height() != height_ || !(now == applied_)) Apply();
}

}  // namespace wobu
