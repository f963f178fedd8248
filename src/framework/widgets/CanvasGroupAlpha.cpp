/*
 * Maps one named float of an animation onto the alpha of the CanvasGroup beside it. Both methods
 * return false for another property name or when there is no group, and then change nothing.
 * Written values are limited to 0..1.
 */
#include "framework/widgets/CanvasGroupAlpha.h"

#include "engine/math/Mathf.h"
#include "engine/ui/CanvasGroup.h"

namespace wobu {

bool CanvasGroupAlpha::GetAnimatedFloat(const std::string& property, float& value) const {
  if (property != Property) return false;
  const CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!group) return false;
  value = group->alpha;
  return true;
}

bool CanvasGroupAlpha::SetAnimatedFloat(const std::string& property, float value) {
  if (property != Property) return false;
  CanvasGroup* group = GetComponent<CanvasGroup>();
  if (!group) return false;
  group->alpha = Mathf::Clamp01(value);
  return true;
}

}  // namespace wobu
