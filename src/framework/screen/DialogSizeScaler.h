#pragma once
#include <string>

#include "engine/animation/IFloatTarget.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace wobu {

// Scales a dialog's frame by two factors a clip can animate ("width" and "height", 1 at rest):
// after every frame's updates its rectangle's size is the size it had when created times them.
class DialogSizeScaler : public Behaviour, public IFloatTarget {
 public:
  float width = 1.0f;
  float height = 1.0f;
  Vector2 sizeDelta{};

  void Awake() override;
  void LateUpdate() override;

  bool GetAnimatedFloat(const std::string& property, float& value) const override;
  bool SetAnimatedFloat(const std::string& property, float value) override;
};

}  // namespace wobu
