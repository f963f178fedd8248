#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"

namespace wobu {
namespace {

float Property(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
  if (!rect) return fallback;
  float value = fallback;
  int priority = -1 << 30;
  for (const auto& owned : rect->gameObject()->components()) {
    auto* element = dynamic_cast<const ILayoutElement*>(owned.get());
    if (!element || !owned->enabled()) continue;
    const float v = get(*element);
    if (v < 0) continue;
    const int p = element->layoutPriority();
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority && v > value) {
      value = v;
    }
  }
  return value;
}

}  // namespace

float LayoutUtility::GetMinSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.minWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.minHeight(); }, 0);
}

float LayoutUtility::GetPreferredSize(const RectTransform* rect, int axis) {
  const float pref = axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.preferredWidth(); }, 0)
                               : Property(rect, [](const ILayoutElement& e) { return e.preferredHeight(); }, 0);
  return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform* rect, int axis) {
  return axis == 0 ? Property(rect, [](const ILayoutElement& e) { return e.flexibleWidth(); }, 0)
                   : Property(rect, [](const ILayoutElement& e) { return e.flexibleHeight(); }, 0);
}

bool LayoutUtility::TakesPartInLayout(const RectTransform* rect) {
  if (!rect || !rect->gameObject()->activeInHierarchy()) return false;
  for (LayoutElement* e : rect->gameObject()->GetComponents<LayoutElement>())
    if (e->enabled() && e->ignoreLayout) return false;
  return true;
}

}  // namespace wobu
