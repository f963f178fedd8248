#pragma once
#include "core/SomethingTo.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Tweens the world position of its object.
class MoveTo : public SomethingTo {
 public:
  void Awake() override;
  // From the current position.
  void ChangePosition(Vector3 target, float interval, Action endCallback = ActionExtensions::EmptyAction(),
                      EasingType easing = EasingType::Linear);
  void ChangePosition(Vector3 start, Vector3 target, float interval,
                      Action endCallback = ActionExtensions::EmptyAction(), EasingType easing = EasingType::Linear);
  // Where the object was when this component was created.
  Vector3 InitializePosition() const { return initializePosition; }

  Vector3 initializePosition{};
};

}  // namespace wobu
