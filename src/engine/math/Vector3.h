/*
 * The three-component counterpart of Vector2, with cross products and stepped movement added. It
 * converts implicitly to and from Vector2, so the two types mix freely in calls and assignments.
 * Lerp clamps its factor and hands over to LerpUnclamped, while Distance, normalized() and
 * MoveTowards build on magnitude().
 */
#pragma once
#include <cmath>

#include "engine/math/Vector2.h"

namespace wobu {

struct Vector3 {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;

  constexpr Vector3() = default;
  // z may be left out, which places the point on the z = 0 plane.
  constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}  // NOLINT: implicit like the engine's own
  // Drops z without notice: a trip through Vector2 and back returns with z = 0.
  constexpr operator Vector2() const { return {x, y}; }      // NOLINT

  static constexpr Vector3 zero() { return {0, 0, 0}; }
  static constexpr Vector3 one() { return {1, 1, 1}; }
  static constexpr Vector3 up() { return {0, 1, 0}; }
  static constexpr Vector3 down() { return {0, -1, 0}; }
  static constexpr Vector3 left() { return {-1, 0, 0}; }
  static constexpr Vector3 right() { return {1, 0, 0}; }
  static constexpr Vector3 forward() { return {0, 0, 1}; }
  static constexpr Vector3 back() { return {0, 0, -1}; }

  float sqrMagnitude() const { return x * x + y * y + z * z; }
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  // Lengths of 1e-5 or less give the zero vector instead of dividing by almost nothing.
  // Quaternion::AngleAxis takes its axis through here.
  Vector3 normalized() const {
    const float m = magnitude();
    return m > 1e-5f ? Vector3{x / m, y / m, z / m} : Vector3{};
  }
  static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // Perpendicular to both inputs, and zero when they are parallel. Swapping a and b flips the
  // sign; right x up gives forward.
  static Vector3 Cross(Vector3 a, Vector3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
  static Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return LerpUnclamped(a, b, t);
  }
  static Vector3 LerpUnclamped(Vector3 a, Vector3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  // Steps at most maxDelta along the straight line to target and doesn't overshoot. From 0 to 10
  // on x with maxDelta 3 the factor is 3 / 10, giving 3; from 9 the remaining 1 fits, so the
  // target itself is returned.
  static Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDelta) {
    const Vector3 d = target - current;
    const float m = d.magnitude();
    // Returning target exactly lets callers test arrival with ==. The zero check matters for a
    // negative maxDelta, where the division below would otherwise be by zero.
    if (m <= maxDelta || m == 0.0f) return target;
    return current + d * (maxDelta / m);
  }

  constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float f) const { return {x * f, y * f, z * f}; }
  constexpr Vector3 operator/(float f) const { return {x / f, y / f, z / f}; }
  Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  Vector3& operator*=(float f) { x *= f; y *= f; z *= f; return *this; }
  // Exact comparison of all three components, with no tolerance.
  constexpr bool operator==(const Vector3& o) const = default;
};

constexpr Vector3 operator*(float f, Vector3 v) { return v * f; }

}  // namespace wobu
