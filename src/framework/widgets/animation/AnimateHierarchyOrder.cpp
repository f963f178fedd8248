/*
 * Turns a clip's float into a sibling index, then reads the index back so the field matches the
 * place really held.
 */
#include "framework/widgets/animation/AnimateHierarchyOrder.h"

#include <cmath>

#include "engine/object/Transform.h"

namespace wobu {

void AnimateHierarchyOrder::SetSiblingOrder(float order) {
  // Converting NaN or infinity to int is undefined behaviour.
  if (!std::isfinite(order)) return;
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  const int index = static_cast<int>(std::nearbyint(order));
  if (index != transform()->GetSiblingIndex()) transform()->SetSiblingIndex(index);
  // The place actually taken (an index past the end lands last).
  siblingOrder = static_cast<float>(transform()->GetSiblingIndex());
}

bool AnimateHierarchyOrder::GetAnimatedFloat(const std::string& property, float& value) const {
  if (property != Property) return false;
  value = siblingOrder;
  return true;
}

bool AnimateHierarchyOrder::SetAnimatedFloat(const std::string& property, float value) {
  if (property != Property) return false;
  SetSiblingOrder(value);
  return true;
}

}  // namespace wobu
