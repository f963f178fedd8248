/*
 * Keeps the gravity found at wake and restores it on Reset or destruction. ChangeGravity replaces
 * the vertical pull, so repeated calls do not add up.
 */
#include "modes/gravity/GravityManager.h"

#include "engine/physics/Physics2D.h"

namespace wobu {

void GravityManager::Awake() {
  defaultGravity2D = Physics2D::gravity();
  defaultGravity3D = {defaultGravity2D.x, defaultGravity2D.y, 0.0f};
}

void GravityManager::OnDestroy() { Reset(); }

void GravityManager::ChangeGravity(float g) {
  Vector2 now = Physics2D::gravity();
  now.y = g;
  Physics2D::SetGravity(now);
}

void GravityManager::Reset() { Physics2D::SetGravity(defaultGravity2D); }

}  // namespace wobu
