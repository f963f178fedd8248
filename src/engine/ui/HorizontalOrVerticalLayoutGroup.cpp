/*
 * Lays children out in one line, handling width and height with the same code. ChildSizes gives
 * one child's minimum, preferred and flexible size, Calc combines them into the group's own, and
 * SetChildrenAlongAxis uses both to place children. On the axis the line runs along, sizes add up;
 * on the other, the largest child decides.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/math/Mathf.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

void HorizontalOrVerticalLayoutGroup::ChildSizes(const RectTransform* child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
  // An uncontrolled child's present size serves as both minimum and preferred, so it is never
  // asked to shrink or grow.
  if (!control) {
    const Rect r = child->rect();
    min = axis == 0 ? r.width : r.height;
    preferred = min;
    flexible = 0;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  if (expand) flexible = std::max(flexible, 1.0f);
}

HorizontalOrVerticalLayoutGroup::Totals HorizontalOrVerticalLayoutGroup::Calc(int axis) const {
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  Totals t{pad, pad, 0};
  // True on the axis across the line: for a column that is axis 0, for a row axis 1.
  const bool alongOther = vertical_ != (axis == 1);
  const auto children = rectChildren();
  for (const RectTransform* child : children) {
    float min, pref, flex;
    ChildSizes(child, axis, min, pref, flex);
    if (alongOther) {
      t.min = std::max(min + pad, t.min);
      t.preferred = std::max(pref + pad, t.preferred);
      t.flexible = std::max(flex, t.flexible);
    } else {
      t.min += min + spacing;
      t.preferred += pref + spacing;
      t.flexible += flex;
    }
  }
  // Each child added a spacing, but the last has no gap after it.
  if (!alongOther && !children.empty()) {
    t.min -= spacing;
    t.preferred -= spacing;
  }
  // Keeps preferred at or above minimum, which the interpolation in SetChildrenAlongAxis relies
  // on.
  t.preferred = std::max(t.min, t.preferred);
  return t;
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis) {
  const RectTransform* self = rectTransform();
  if (!self) return;
  const float size = axis == 0 ? self->rect().width : self->rect().height;
  const bool control = axis == 0 ? childControlWidth : childControlHeight;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOther = vertical_ != (axis == 1);
  const float pad = axis == 0 ? padding.horizontal() : padding.vertical();
  const auto children = rectChildren();
  if (alongOther) {
    const float inner = size - pad;
    for (RectTransform* child : children) {
      float min, pref, flex;
      ChildSizes(child, axis, min, pref, flex);
      // With 180 inside the padding and a child of minimum 50 and preferred 100, a flexible child
      // takes 180 and an inflexible one stays at 100.
      const float required = Mathf::Clamp(inner, min, flex > 0 ? size : pref);
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(child, axis, start, required);
      } else {
        const float actual = axis == 0 ? child->rect().width : child->rect().height;
        SetChildAlongAxis(child, axis, start + (required - actual) * alignment);
      }
    }
    return;
  }
  const Totals t = Calc(axis);
  float pos = axis == 0 ? padding.left : padding.top;
  float perFlexible = 0;
  const float surplus = size - t.preferred;
  if (surplus > 0) {
    // Nobody can take the surplus, so the whole block is aligned instead. Padding is taken off
    // because the offset is asked for the content alone.
    if (t.flexible == 0) {
      pos = GetStartOffset(axis, t.preferred - pad);
    } else {
      // A size of 400 with 300 preferred and a flexible total of 2 adds 50 per unit of
      // flexibility.
      perFlexible = surplus / t.flexible;
    }
  }
  float minToPreferred = 0;
  // Shrinks all children by the same fraction: minimum 100, preferred 300 and size 200 give 0.5,
  // so a child of 20 to 100 gets 60. The test avoids dividing by zero.
  if (t.min != t.preferred) minToPreferred = Mathf::Clamp01((size - t.min) / (t.preferred - t.min));
  for (RectTransform* child : children) {
    float min, pref, flex;
    ChildSizes(child, axis, min, pref, flex);
    float childSize = Mathf::LerpUnclamped(min, pref, minToPreferred) + flex * perFlexible;
    if (control) {
      SetChildAlongAxis(child, axis, pos, childSize);
    } else {
      const float actual = axis == 0 ? child->rect().width : child->rect().height;
      // The child keeps its size and is aligned in its slot: 60 wide in a slot of 100 at alignment
      // 0.5 moves in by 20.
      SetChildAlongAxis(child, axis, pos + (childSize - actual) * alignment);
    }
    pos += childSize + spacing;
  }
}

void HorizontalOrVerticalLayoutGroup::SetLayout() {
  // Width goes first so that heights measured from a child's current width can see the new one.
  SetChildrenAlongAxis(0);
  SetChildrenAlongAxis(1);
}

}  // namespace wobu
