/*
 * Stateless scalar helpers for clamping, blending, wrapping, angles and rounding.
 */
#pragma once
#include <algorithm>
#include <cmath>

namespace wobu {

struct Mathf {
  static constexpr float PI = 3.14159265358979f;
  static constexpr float Deg2Rad = 0.017453292f;
  static constexpr float Rad2Deg = 57.29578f;
  static constexpr float Epsilon = 1.401298e-45f;

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends return 0 instead of dividing by zero. Reversed ends work: (10, 0, 2.5) gives -7.5 /
  // -10 = 0.75.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  static float MoveTowards(float current, float target, float maxDelta) {
    // Returning the target itself prevents stepping past it.
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + (target > current ? maxDelta : -maxDelta);
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    // Flattens the curve at both ends: t = 0.25 becomes 0.1875 - 0.03125 = 0.15625.
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
  // Angle in degrees wrapped to (-180, 180].
  static float DeltaAngle(float current, float target) {
    // fmod keeps the sign of the difference, hence both corrections: from 350 to 10 is -340, which
    // becomes 20.
    float d = std::fmod(target - current, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d <= -180.0f) d += 360.0f;
    return d;
  }
  // floor makes negative values wrap upwards: Repeat(-1, 3) is -1 + 3 = 2. The clamp catches
  // rounding at the edges; length must be positive.
  static float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // Folds the second half back: for length 3, t = 4 gives 3 - 1 = 2.
    return length - std::fabs(t - length);
  }
  static bool Approximately(float a, float b) {
    // The tolerance grows with the larger value but never falls below 1e-6, so values near zero
    // can still match.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), 1e-6f);
  }
  static int FloorToInt(float f) { return static_cast<int>(std::floor(f)); }
  static int CeilToInt(float f) { return static_cast<int>(std::ceil(f)); }
  // Rounds halves to even, as the game's rounding does.
  static float Round(float f) { return std::nearbyint(f); }
  // In the default rounding mode 2.5 gives 2 and 3.5 gives 4.
  static int RoundToInt(float f) { return static_cast<int>(std::nearbyint(f)); }
  // Zero counts as positive.
  static float Sign(float f) { return f >= 0.0f ? 1.0f : -1.0f; }
};

}  // namespace wobu
