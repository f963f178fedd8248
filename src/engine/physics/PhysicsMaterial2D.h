#pragma once

namespace wobu {

// Surface of a collider. Two touching colliders mix their values as the physics library does:
// friction by the square root of the product, bounciness by the larger of the two.
struct PhysicsMaterial2D {
  float friction = 0.4f;
  // 0 keeps a hit from bouncing, 1 bounces back at full speed.
  float bounciness = 0.0f;

  constexpr bool operator==(const PhysicsMaterial2D& o) const = default;
};

}  // namespace wobu
