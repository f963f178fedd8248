/*
 * Builds rotations from an axis and angle or from Euler angles, chains them, blends them and
 * applies them to vectors. Euler() multiplies three AngleAxis turns, and eulerAngles() reads such
 * angles back out of the product. Rotating a vector and inverse() both assume unit length, which
 * normalized() restores after a blend.
 */
#pragma once
#include <cmath>

#include "engine/math/Mathf.h"
#include "engine/math/Vector3.h"

namespace wobu {

// Rotation as a unit quaternion. Euler angles are in degrees and applied z, then x, then y.
struct Quaternion {
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float w = 1.0f;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quaternion identity() { return {0, 0, 0, 1}; }

  static Quaternion AngleAxis(float degrees, Vector3 axis) {
    const Vector3 n = axis.normalized();
    // The product q v q* applies the half angle twice, so 90 degrees about z is stored as about
    // (0, 0, 0.707, 0.707).
    const float half = degrees * Mathf::Deg2Rad * 0.5f;
    const float s = std::sin(half);
    return {n.x * s, n.y * s, n.z * s, std::cos(half)};
  }

  static Quaternion Euler(float ex, float ey, float ez) {
    // Z first, then X, then Y: q = qy * qx * qz.
    return AngleAxis(ey, Vector3::up()) * AngleAxis(ex, Vector3::right()) * AngleAxis(ez, Vector3::forward());
  }
  static Quaternion Euler(Vector3 e) { return Euler(e.x, e.y, e.z); }

  Vector3 eulerAngles() const {
    // Inverse of Euler() above (y * x * z order), angles in [0, 360).
    const float sinx = 2.0f * (w * x - y * z);
    float ex;
    float ey;
    float ez;
    // Within about 0.26 degrees of straight up or down, the y and z turns share one axis and can't
    // be told apart. The whole turn then goes to y, with z set to 0.
    if (std::fabs(sinx) >= 0.99999f) {
      ex = std::copysign(90.0f, sinx);
      ey = std::atan2(-2.0f * (x * z - w * y), 1.0f - 2.0f * (y * y + z * z)) * Mathf::Rad2Deg;
      ez = 0.0f;
    } else {
      ex = std::asin(sinx) * Mathf::Rad2Deg;
      ey = std::atan2(2.0f * (x * z + w * y), 1.0f - 2.0f * (x * x + y * y)) * Mathf::Rad2Deg;
      ez = std::atan2(2.0f * (x * y + w * z), 1.0f - 2.0f * (x * x + z * z)) * Mathf::Rad2Deg;
    }
    // Brings an angle into range: -90 becomes 270. A tiny negative angle plus 360 can round to 360
    // itself, so values at the very top snap to 0.
    auto wrap = [](float a) {
      a = std::fmod(a, 360.0f);
      if (a < 0) a += 360.0f;
      if (a >= 359.9999f) a = 0.0f;
      return a;
    };
    return {wrap(ex), wrap(ey), wrap(ez)};
  }

  // A length near zero has no usable direction, so the answer is the identity instead of a
  // division by almost nothing.
  Quaternion normalized() const {
    const float m = std::sqrt(x * x + y * y + z * z + w * w);
    return m > 1e-9f ? Quaternion{x / m, y / m, z / m, w / m} : identity();
  }
  // The conjugate, which equals the inverse only at unit length.
  Quaternion inverse() const { return {-x, -y, -z, w}; }

  static float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }

  // Normalised linear interpolation along the shorter arc.
  static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t) {
    // q and -q are the same rotation. Flipping b when the dot product is negative keeps the blend
    // on the short way round.
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    return Quaternion{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .normalized();
  }
  static Quaternion Lerp(Quaternion a, Quaternion b, float t) { return LerpUnclamped(a, b, Mathf::Clamp01(t)); }
  static float Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // outside its domain. Angles under about 0.16 degrees are reported as 0.
    const float d = std::fmin(std::fabs(Dot(a, b)), 1.0f);
    return d > 0.999999f ? 0.0f : std::acos(d) * 2.0f * Mathf::Rad2Deg;
  }

  // Order matters: a * b rotates by b first, then by a.
  Quaternion operator*(Quaternion o) const {
    return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y + y * o.w + z * o.x - x * o.z,
            w * o.z + z * o.w + x * o.y - y * o.x, w * o.w - x * o.x - y * o.y - z * o.z};
  }
  Vector3 operator*(Vector3 v) const {
    // v' = q v q*, expanded.
    const Vector3 u{x, y, z};
    // With t = 2(u x v), the result is v + w t + u x t, which costs two cross products instead of
    // two quaternion products.
    const Vector3 t = Vector3::Cross(u, v) * 2.0f;
    return v + t * w + Vector3::Cross(u, t);
  }
  constexpr bool operator==(const Quaternion& o) const = default;
};

}  // namespace wobu
