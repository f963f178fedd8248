#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Opens the scroll view on its object at an item: when it starts, with n active items in the
// content, the horizontal position becomes (firstIndex + 1) / (n - 1) and the vertical one
// 1 minus that (clamped to the ends; fewer than two items leave the view at its start).
class ScrollNormalizedPositionInitializer : public Behaviour {
 public:
  bool initializeHorizontal = false;
  bool initializeVertical = false;
  int firstIndex = 1;

  void Start() override;
  // The position for `count` items.
  static float PositionFor(int firstIndex, int count);
};

}  // namespace wobu
