#pragma once
#include <cstdint>
#include <vector>

namespace wobu {

// How the stretch of curve that starts at a key runs to the next key.
enum class KeyInterpolation : int32_t {
  Smooth = 0,    // cubic Hermite through the keys' tangents
  Linear = 1,    // straight line
  Constant = 2,  // holds the key's value until the next key
};

struct Keyframe {
  float time = 0.0f;
  float value = 0.0f;
  // Slopes (value per second) arriving at and leaving the key; used by smooth stretches.
  float inTangent = 0.0f;
  float outTangent = 0.0f;
  KeyInterpolation interpolation = KeyInterpolation::Smooth;

  constexpr Keyframe() = default;
  constexpr Keyframe(float t, float v) : time(t), value(v) {}
  constexpr Keyframe(float t, float v, float in, float out) : time(t), value(v), inTangent(in), outTangent(out) {}
};

// A value over time given by keys. Before the first key it holds the first value, after the last
// key the last value; an empty curve reads 0.
class AnimationCurve {
 public:
  AnimationCurve() = default;
  explicit AnimationCurve(std::vector<Keyframe> keys);

  static AnimationCurve Constant(float timeStart, float timeEnd, float value);
  static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
  // Zero slope at both ends (3t^2 - 2t^3 between the two keys).
  static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);

  float Evaluate(float time) const;

  // Keeps the keys sorted by time; returns the new key's index.
  int AddKey(Keyframe key);
  int AddKey(float time, float value) { return AddKey(Keyframe(time, value)); }
  void ClearKeys() { keys_.clear(); }
  const std::vector<Keyframe>& keys() const { return keys_; }
  int length() const { return static_cast<int>(keys_.size()); }
  bool empty() const { return keys_.empty(); }
  // Gives every key of the curve one interpolation.
  void SetInterpolation(KeyInterpolation interpolation);
  // Tangents from the neighbouring keys (the slope between them), flat at both ends: a curve
  // through its keys without overshooting at the ends.
  void SmoothTangents();

  float firstTime() const { return keys_.empty() ? 0.0f : keys_.front().time; }
  float lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }
  // The largest and smallest key values (0 for an empty curve).
  float MaxKeyValue() const;
  float MinKeyValue() const;

 private:
  std::vector<Keyframe> keys_;
};

}  // namespace wobu
