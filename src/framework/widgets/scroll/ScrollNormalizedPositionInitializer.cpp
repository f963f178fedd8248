/*
 * Sets a scroll view's opening position from the number of active children in its content, and
 * leaves it untouched when there is no ScrollRect or content.
 */
#include "framework/widgets/scroll/ScrollNormalizedPositionInitializer.h"

#include "engine/math/Mathf.h"
#include "engine/object/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace wobu {

float ScrollNormalizedPositionInitializer::PositionFor(int firstIndex, int count) {
  if (count < 2) return 0.0f;
  // With firstIndex 1, five items give 2 / 4 = 0.5 and three give 2 / 2 = 1; two would give 2,
  // which is clamped to 1.
  return Mathf::Clamp01(static_cast<float>(firstIndex + 1) / static_cast<float>(count - 1));
}

void ScrollNormalizedPositionInitializer::Start() {
  auto* scroll = gameObject()->GetComponent<ScrollRect>();
  if (!scroll || !scroll->content) return;
  int active = 0;
  for (const auto& child : scroll->content->gameObject()->children())
    if (child->activeSelf()) ++active;
  const float position = PositionFor(firstIndex, active);
  if (initializeHorizontal) scroll->SetHorizontalNormalizedPosition(position);
  if (initializeVertical) scroll->SetVerticalNormalizedPosition(1.0f - position);
}

}  // namespace wobu
