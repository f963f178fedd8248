/*
 * Component-wise arithmetic, axis rotations and signed angles for 3D vectors, again as functions
 * on values with no state. The angle functions project their vectors onto a plane, (x, y) or (x,
 * z), and let the 2D TargetAngle do the work, so both planes share its sign rule. The degree
 * rotations convert to radians and call the matching Rad function.
 */
#include "core/Vector3Extensions.h"

#include <algorithm>
#include <cmath>

#include "core/Vector2Extensions.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quaternion.h"

namespace wobu {
namespace Vector3Extensions {

Vector3 SetX(Vector3 v, float x) { return {x, v.y, v.z}; }
Vector3 SetY(Vector3 v, float y) { return {v.x, y, v.z}; }
Vector3 SetZ(Vector3 v, float z) { return {v.x, v.y, z}; }
Vector3 AddX(Vector3 v, float x) { return {v.x + x, v.y, v.z}; }
Vector3 AddY(Vector3 v, float y) { return {v.x, v.y + y, v.z}; }
Vector3 AddZ(Vector3 v, float z) { return {v.x, v.y, v.z + z}; }
Vector3 MulX(Vector3 v, float x) { return {v.x * x, v.y, v.z}; }
Vector3 MulY(Vector3 v, float y) { return {v.x, v.y * y, v.z}; }
Vector3 MulZ(Vector3 v, float z) { return {v.x, v.y, v.z * z}; }
Vector3 Mul(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
// Divides without testing for zero, so a zero component in b yields an infinity or NaN in that
// component alone.
Vector3 Div(Vector3 a, Vector3 b) { return {a.x / b.x, a.y / b.y, a.z / b.z}; }
Vector2 ToVector2(Vector3 v) { return {v.x, v.y}; }
Vector2 ToVector2XZ(Vector3 v) { return {v.x, v.z}; }
Vector3 ToVector3XZ(Vector3 v) { return {v.x, 0.0f, v.z}; }
float MagnitudeNotSqrt(Vector3 v) { return v.x * v.x + v.y * v.y + v.z * v.z; }
float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
bool NearCheck(Vector3 a, Vector3 b, float max) { return MagnitudeNotSqrt(a - b) <= max * max; }

// Turns +y towards +z: (0, 1, 0) by pi/2 gives (0, 0, 1), and x is untouched.
Vector3 RotateXRad(Vector3 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x, v.y * c - v.z * s, v.y * s + v.z * c};
}
// Turns +z towards +x: (0, 0, 1) by pi/2 gives (1, 0, 0). The minus sign sits on the other sine
// than in the x and z rotations, which keeps the three axes cyclic.
Vector3 RotateYRad(Vector3 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
}
// Turns +x towards +y: (1, 0, 0) by pi/2 gives (0, 1, 0).
Vector3 RotateZRad(Vector3 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}
Vector3 RotateXDeg(Vector3 v, float degrees) { return RotateXRad(v, degrees * Mathf::Deg2Rad); }
Vector3 RotateYDeg(Vector3 v, float degrees) { return RotateYRad(v, degrees * Mathf::Deg2Rad); }
Vector3 RotateZDeg(Vector3 v, float degrees) { return RotateZRad(v, degrees * Mathf::Deg2Rad); }
Vector3 Rotate(Vector3 v, Vector3 eulerDegrees) { return Quaternion::Euler(eulerDegrees) * v; }

float TargetAngle(Vector3 from, Vector3 to) { return Vector2Extensions::TargetAngle(ToVector2(from), ToVector2(to)); }
float ForwardToTargetPositionAngle(Vector3 position, Vector3 forward, Vector3 target) {
  return TargetAngle(forward, target - position);
}
// The z component takes the place of the 2D y. Forward (0, 0, 1) and direction (1, 0, 0) become
// (0, 1) and (1, 0), which gives 90.
float ForwardToVectorXZAngle(Vector3 forward, Vector3 direction) {
  return Vector2Extensions::TargetAngle(ToVector2XZ(forward), ToVector2XZ(direction));
}
// The height difference between position and target has no effect, because the projection drops y
// after the subtraction.
float ForwardToTargetPositionXZAngle(Vector3 position, Vector3 forward, Vector3 target) {
  return ForwardToVectorXZAngle(forward, target - position);
}

// Infinite components pass through unchanged.
Vector3 FixIfNaN(Vector3 v) {
  return {std::isnan(v.x) ? 0.0f : v.x, std::isnan(v.y) ? 0.0f : v.y, std::isnan(v.z) ? 0.0f : v.z};
}
Vector3 Round(Vector3 v) { return {Mathf::Round(v.x), Mathf::Round(v.y), Mathf::Round(v.z)}; }
Vector3 Round(Vector3 a, Vector3 b) { return Round(a + b); }
Vector3 Center(Vector3 a, Vector3 b) { return (a + b) * 0.5f; }
Vector3 Min(Vector3 a, Vector3 b) { return {std::min(a.x, b.x), std::min(a.y, b.y), std::min(a.z, b.z)}; }
Vector3 Max(Vector3 a, Vector3 b) { return {std::max(a.x, b.x), std::max(a.y, b.y), std::max(a.z, b.z)}; }

}  // namespace Vector3Extensions
}  // namespace wobu
