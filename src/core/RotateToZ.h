#pragma once
#include "core/SomethingTo.h"

namespace wobu {

// Turns its object by `targetAngle` degrees about the screen axis, from where it stands now.
class RotateToZ : public SomethingTo {
 public:
  float targetAngle = 0.0f;

  void ChangeRotation(float angle, float interval, Action endCallback = ActionExtensions::EmptyAction(),
                      EasingType easing = EasingType::Linear);
};

}  // namespace wobu
