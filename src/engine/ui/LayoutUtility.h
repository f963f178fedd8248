#pragma once

namespace wobu {

class RectTransform;

// The sizes the layout elements on an object ask for (0 for min and preferred, 0 for flexible,
// when nothing on the object has an opinion). Axis 0 is horizontal, 1 vertical.
class LayoutUtility {
 public:
  static float GetMinSize(const RectTransform* rect, int axis);
  // Never below the minimum size.
  static float GetPreferredSize(const RectTransform* rect, int axis);
  static float GetFlexibleSize(const RectTransform* rect, int axis);
  // An active child that a layout group places (no LayoutElement with ignoreLayout).
  static bool TakesPartInLayout(const RectTransform* rect);
};

}  // namespace wobu
