#pragma once
#include "core/SceneSingleton.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Changes the physics pull for a mission and puts it back. It remembers the world's gravity
// when it wakes, so a mission that leaves the scene by any road can restore it.
class GravityManager : public SceneSingleton<GravityManager> {
 public:
  // The engine has no 3D physics; the vector is kept so the pair stays as the design has it.
  Vector3 defaultGravity3D{0.0f, -9.81f, 0.0f};
  Vector2 defaultGravity2D{0.0f, -9.81f};

  void Awake() override;
  void OnDestroy() override;

  // The vertical pull becomes g; the horizontal part stays.
  void ChangeGravity(float g);
  void Reset();
};

}  // namespace wobu
