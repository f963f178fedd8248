/*
 * Declares a scale tween with two entry points, from the current scale or a given one; both share
 * the base's single tween state, so a new call replaces a running one.
 */
#pragma once
#include "core/SomethingTo.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Tweens the local scale of its object.
class LocalScaleTo : public SomethingTo {
 public:
  void ChangeLocalScale(Vector3 target, float interval, Action endCallback = ActionExtensions::EmptyAction(),
                        EasingType easing = EasingType::Linear);
  void ChangeLocalScale(Vector3 start, Vector3 target, float interval,
                        Action endCallback = ActionExtensions::EmptyAction(), EasingType easing = EasingType::Linear);
};

}  // namespace wobu
