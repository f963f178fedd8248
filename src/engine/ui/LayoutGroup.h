#pragma once
#include <vector>

#include "engine/ui/LayoutElement.h"
#include "engine/ui/TextAnchor.h"

namespace wobu {

class RectTransform;

// Space kept free inside a layout group, in canvas units.
struct RectOffset {
  float left = 0;
  float right = 0;
  float top = 0;
  float bottom = 0;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

// Base of the components that place their children (rows, columns, grids). The canvas runs them
// before it draws and before a ray cast, parents first; they also report the size their
// children need, for a ContentSizeFitter or an outer group.
class LayoutGroup : public UIBehaviour, public ILayoutElement {
 public:
  uint32_t uiRoles() const override { return kLayoutGroup | kLayoutElement; }
  const ILayoutElement* layoutElement() const override { return this; }

  RectOffset padding;
  TextAnchor childAlignment = TextAnchor::UpperLeft;

  // Places the children now.
  virtual void SetLayout() = 0;

  int layoutPriority() const override { return 0; }

 protected:
  RectTransform* rectTransform() const;
  // The active children that take part, in sibling order.
  std::vector<RectTransform*> rectChildren() const;
  float GetAlignmentOnAxis(int axis) const;
  // The offset from the left (or top) edge that aligns `requiredSpaceWithoutPadding` inside.
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child `pos` from the left (axis 0) or top (axis 1) edge, sized or keeping its size.
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos, float size);
  static void SetChildAlongAxis(RectTransform* child, int axis, float pos);
};

}  // namespace wobu
