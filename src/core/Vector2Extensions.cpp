/*
 * Component-wise arithmetic, rotations and signed angles for 2D vectors, all taking values and
 * returning new ones without shared state. The degree rotations convert their angle and hand over
 * to RotateRad; the random ones first draw an angle from the generator they are given.
 */
#include "core/Vector2Extensions.h"

#include <algorithm>
#include <cmath>

#include "engine/math/Mathf.h"

namespace wobu {
namespace Vector2Extensions {

Vector2 SetX(Vector2 v, float x) { return {x, v.y}; }
Vector2 SetY(Vector2 v, float y) { return {v.x, y}; }
Vector2 AddX(Vector2 v, float x) { return {v.x + x, v.y}; }
Vector2 AddY(Vector2 v, float y) { return {v.x, v.y + y}; }
Vector2 MulX(Vector2 v, float x) { return {v.x * x, v.y}; }
Vector2 MulY(Vector2 v, float y) { return {v.x, v.y * y}; }
Vector2 Mul(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
// A zero in b gives an infinity, or NaN for 0/0; FixIfNaN replaces only the NaN.
Vector2 Div(Vector2 a, Vector2 b) { return {a.x / b.x, a.y / b.y}; }
Vector3 ToVector3XZ(Vector2 v) { return {v.x, 0.0f, v.y}; }
float MagnitudeNotSqrt(Vector2 v) { return v.x * v.x + v.y * v.y; }
float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }
bool NearCheck(Vector2 a, Vector2 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }

// With y up, a positive angle turns counter-clockwise: (1, 0) by pi/2 becomes (0, 1). That is the
// opposite sense to TargetAngle, so negate its result before rotating by it.
Vector2 RotateRad(Vector2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}
Vector2 RotateDeg(Vector2 v, float degrees) { return RotateRad(v, degrees * Mathf::Deg2Rad); }
Vector2 RandomRotateRad(Vector2 v, float range, Random& random) { return RotateRad(v, random.Range(-range, range)); }
Vector2 RandomRotateDeg(Vector2 v, float range, Random& random) { return RotateDeg(v, random.Range(-range, range)); }

float TargetAngle(Vector2 from, Vector2 to) {
  const Vector2 v = from.normalized();
  const Vector2 t = to.normalized();
  // From (0, 1) to (1, 0) this is atan2(1, 0), so 90; results lie within -180 to 180.
  return std::atan2(t.x * v.y - t.y * v.x, t.x * v.x + t.y * v.y) * Mathf::Rad2Deg;
}
float ForwardToTargetPositionAngle(Vector2 position, Vector2 forward, Vector2 target) {
  return TargetAngle(forward, target - position);
}

Vector2 FixIfNaN(Vector2 v) { return {std::isnan(v.x) ? 0.0f : v.x, std::isnan(v.y) ? 0.0f : v.y}; }
Vector2 Round(Vector2 v) { return {Mathf::Round(v.x), Mathf::Round(v.y)}; }
// Rounds once, after adding: 0.4 + 0.4 gives 1, not 0.
Vector2 Round(Vector2 a, Vector2 b) { return Round(a + b); }
Vector2 Center(Vector2 a, Vector2 b) { return (a + b) * 0.5f; }
Vector2 Min(Vector2 a, Vector2 b) { return {std::min(a.x, b.x), std::min(a.y, b.y)}; }
Vector2 Max(Vector2 a, Vector2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

}  // namespace Vector2Extensions
}  // namespace wobu
