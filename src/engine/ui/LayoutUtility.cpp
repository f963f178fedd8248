/*
 * Answers what size an object wants by polling the enabled layout elements among its components.
 * The size getters share one selection routine and differ in the value they read, so minimum and
 * preferred size of one object may come from different elements. TakesPartInLayout is the separate
 * test that decides which children a group collects.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <functional>

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBehaviour.h"

namespace wobu {
namespace {

float Property(const RectTransform* rect, const std::function<float(const ILayoutElement&)>& get, float fallback) {
  if (!rect) return fallback;
  float value = fallback;
  // Starts below the priorities that groups (0) and hand-set elements (1 by default) report, so
  // the first element with an opinion replaces the fallback.
  int priority = -1 << 30;
  ForEachUiComponent(rect->gameObject(), [&](UIBehaviour& ui) {
    const ILayoutElement* element = ui.layoutElement();
    if (!element || !ui.enabled()) return;
    const float v = get(*element);
    if (v < 0) return;
    const int p = element->layoutPriority();
    // On equal priority the larger value wins: 120 and 150 at priority 0 give 150, but an 80 at
    // priority 1 beats both.
    if (p > priority) {
      priority = p;
      value = v;
    } else if (p == priority && v > value) {
      value = v;
    }
  });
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
  bool ignored = false;
  ForEachUiComponent(rect->gameObject(), [&](UIBehaviour& ui) {
    // Layout groups carry this role as well, so the cast is still needed to find the components
    // that have an ignoreLayout flag.
    if ((ui.uiRoles() & UIBehaviour::kLayoutElement) && ui.enabled())
      if (auto* e = dynamic_cast<LayoutElement*>(&ui); e && e->ignoreLayout) ignored = true;
  });
  return !ignored;
}

}  // namespace wobu
