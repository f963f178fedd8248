#pragma once
#include "core/SomethingTo.h"
#include "engine/math/Quaternion.h"

namespace wobu {

// Tweens the world rotation of its object to a target rotation (normalised linear interpolation).
class RotateTo : public SomethingTo {
 public:
  void ChangeRotation(Quaternion target, float interval, Action endCallback = ActionExtensions::EmptyAction(),
                      EasingType easing = EasingType::Linear);
};

}  // namespace wobu
