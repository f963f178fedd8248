#pragma once
#include <limits>

#include "engine/math/Vector2.h"
#include "engine/physics/LayerMask.h"

namespace wobu {

class Collider2D;
class Rigidbody2D;
class Transform;

// What a ray met first. Empty (false) when it met nothing.
struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Rigidbody2D* rigidbody = nullptr;
  Transform* transform = nullptr;
  Vector2 point;
  Vector2 normal;  // of the surface that was hit, pointing out of it
  float distance = 0.0f;
  float fraction = 0.0f;  // of the cast's length
  explicit operator bool() const { return collider != nullptr; }
};

// The physics settings and queries, over the current engine's world (1 unit = 1 metre).
// Queries see transforms moved by code since the last step, and skip triggers when
// queriesHitTriggers is off. A ray that starts inside a shape does not hit that shape.
class Physics2D {
 public:
  static constexpr int AllLayers = ~0;
  static constexpr int DefaultRaycastLayers = ~(1 << LayerMask::kIgnoreRaycast);

  static Vector2 gravity();
  // Wakes resting bodies so they feel the change.
  static void SetGravity(Vector2 gravity);
  static int velocityIterations();
  static void SetVelocityIterations(int iterations);
  static int positionIterations();
  static void SetPositionIterations(int iterations);
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);

  // The collision matrix: layers that ignore each other neither push nor report.
  static void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
  static bool GetIgnoreLayerCollision(int layer1, int layer2);

  // Moves bodies to transforms that code changed, now rather than at the next step.
  static void SyncTransforms();

  static Collider2D* OverlapPoint(Vector2 point, int layerMask = DefaultRaycastLayers);
  // A box of `size` centred on `point`, turned by `angle` degrees.
  static Collider2D* OverlapBox(Vector2 point, Vector2 size, float angle, int layerMask = DefaultRaycastLayers);
  static Collider2D* OverlapCircle(Vector2 point, float radius, int layerMask = DefaultRaycastLayers);
  static RaycastHit2D Raycast(Vector2 origin, Vector2 direction,
                              float distance = std::numeric_limits<float>::infinity(),
                              int layerMask = DefaultRaycastLayers);
};

}  // namespace wobu
