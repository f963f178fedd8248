/*
 * Helpers with which a layout group collects the children it places, finds where their block
 * starts and pins each one to the left or top edge of the parent.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/object/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

RectTransform* LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
  std::vector<RectTransform*> out;
  for (const auto& child : gameObject()->children()) {
    auto* rt = dynamic_cast<RectTransform*>(child->transform());
    if (rt && LayoutUtility::TakesPartInLayout(rt)) out.push_back(rt);
  }
  return out;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  return axis == 0 ? HorizontalFraction(childAlignment) : VerticalFractionFromTop(childAlignment);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const RectTransform* rt = rectTransform();
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
  const float available = rt ? (axis == 0 ? rt->rect().width : rt->rect().height) : 0;
  const float surplus = available - required;
  // With 300 available, 200 required and padding of 10 on both sides, the surplus is 80, so a
  // fraction of 0.5 starts the block at 10 + 40 = 50. Children that don't fit make the surplus
  // negative, and any fraction above 0 then starts the block before the padding.
  return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos, float size) {
  child->SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos, size);
}

void LayoutGroup::SetChildAlongAxis(RectTransform* child, int axis, float pos) {
  // The current size is passed on explicitly because placing from an edge collapses the anchors on
  // this axis, which would lose the part of the size they spanned.
  const Rect r = child->rect();
  SetChildAlongAxis(child, axis, pos, axis == 0 ? r.width : r.height);
}

}  // namespace wobu
