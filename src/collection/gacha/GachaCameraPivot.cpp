/*
 * Enlarges the orthographic view on screens taller in proportion than the reference, using a
 * factor fixed in Awake and applied every LateUpdate.
 */
#include "collection/gacha/GachaCameraPivot.h"

#include "engine/platform/Screen.h"

namespace wobu {

bool GachaCameraPivot::IsNarrow(float width, float height) {
  return width > 0 && height > 0 && height / width > kReferenceAspect + 1e-4f;
}

void GachaCameraPivot::Awake() {
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  // For 1080 by 2400 this is 2.2222 / 1.7787, about 1.249, which turns size 6.67 into about 8.33.
  if (IsNarrow(w, h)) sizeMagnification = (h / w) / kReferenceAspect;
}

void GachaCameraPivot::LateUpdate() {
  if (!targetCamera) return;
  const float w = static_cast<float>(Screen::width());
  const float h = static_cast<float>(Screen::height());
  targetCamera->SetOrthographicSize(IsNarrow(w, h) ? size * sizeMagnification : size);
}

}  // namespace wobu
