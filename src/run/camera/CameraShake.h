#pragma once
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace wobu {

// A small, quickly fading shake of the camera it sits on (the camera under the camera pivot):
// the pivot carries the view, the shake only offsets the camera inside it and puts it back.
// Runs on game time, so a held game holds it too.
class CameraShake : public Behaviour {
 public:
  void Awake() override;
  void LateUpdate() override;

  // Shakes by up to `amplitude` world units for `seconds`, dying away.
  void Shake(float amplitude, float seconds);
  bool IsShaking() const { return left_ > 0.0f; }

 private:
  Vector3 rest_{};
  float amplitude_ = 0.0f;
  float length_ = 0.0f;
  float left_ = 0.0f;
};

}  // namespace wobu
