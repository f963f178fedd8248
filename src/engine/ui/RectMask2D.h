#pragma once
#include "engine/ui/UIBehaviour.h"

namespace wobu {

// Clips everything drawn below its object to its rectangle, and hides what lies outside it from
// the ray cast (a scroll view's viewport carries one).
class RectMask2D : public UIBehaviour {
 public:
  uint32_t uiRoles() const override { return kRectMask; }
};

}  // namespace wobu
