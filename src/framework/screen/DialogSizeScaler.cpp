/*
 * Sets a dialog's size each frame from the size it had at creation and two factors that an
 * animation reaches by name.
 */
#include "framework/screen/DialogSizeScaler.h"

#include <cmath>

#include "engine/ui/RectTransform.h"

namespace wobu {

void DialogSizeScaler::Awake() {
  if (auto* rt = dynamic_cast<RectTransform*>(transform())) sizeDelta = rt->sizeDelta();
}

void DialogSizeScaler::LateUpdate() {
  auto* rt = dynamic_cast<RectTransform*>(transform());
  if (!rt) return;
  const float w = std::isfinite(width) ? width : 1.0f;
  const float h = std::isfinite(height) ? height : 1.0f;
  // Computed from the stored size, so factors do not build up: 800 x 600 at width 0.5 stays 400 x
  // 600. Sizes set elsewhere are overwritten here.
  const Vector2 size{sizeDelta.x * w, sizeDelta.y * h};
  if (!(rt->sizeDelta() == size)) rt->SetSizeDelta(size);
}

// An unknown name returns false and leaves `value` untouched.
bool DialogSizeScaler::GetAnimatedFloat(const std::string& property, float& value) const {
  if (property == "width") value = width;
  else if (property == "height") value = height;
  else return false;
  return true;
}

bool DialogSizeScaler::SetAnimatedFloat(const std::string& property, float value) {
  if (property == "width") width = value;
  else if (property == "height") height = value;
  else return false;
  return true;
}

}  // namespace wobu
