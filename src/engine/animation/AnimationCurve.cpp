/*
 * Evaluates a curve from its keys and builds the common shapes. The constructor and AddKey keep
 * the keys ordered by time, which the binary search in Evaluate needs. Evaluate finds the two keys
 * around a time and blends them by the interpolation of the earlier one. Tangents matter only on
 * smooth stretches, and SmoothTangents derives them from the neighbouring keys.
 */
#include "engine/animation/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace wobu {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
  std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
  AnimationCurve c({Keyframe(timeStart, value), Keyframe(timeEnd, value)});
  return c;
}

AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  const float span = timeEnd - timeStart;
  // Two keys at the same time get a flat slope instead of a division by zero. The tangents match
  // the line, so the shape stays straight even if the keys are later switched to Smooth.
  const float slope = span != 0.0f ? (valueEnd - valueStart) / span : 0.0f;
  AnimationCurve c({Keyframe(timeStart, valueStart, slope, slope), Keyframe(timeEnd, valueEnd, slope, slope)});
  c.SetInterpolation(KeyInterpolation::Linear);
  return c;
}

AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
  return AnimationCurve({Keyframe(timeStart, valueStart, 0, 0), Keyframe(timeEnd, valueEnd, 0, 0)});
}

float AnimationCurve::Evaluate(float time) const {
  if (keys_.empty()) return 0.0f;
  // NaN compares false with every key: it reads as the start of the curve.
  if (keys_.size() == 1 || !(time > keys_.front().time)) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The first key after `time`; the stretch runs from the key before it. Keys with NaN times
  // (a damaged file) can leave the search at either end: the ends hold there.
  auto after = std::upper_bound(keys_.begin(), keys_.end(), time,
                                [](float t, const Keyframe& k) { return t < k.time; });
  if (after == keys_.end()) return keys_.back().value;
  if (after == keys_.begin()) return keys_.front().value;
  const Keyframe& k1 = *after;
  const Keyframe& k0 = *(after - 1);
  const float span = k1.time - k0.time;
  // Written as a negated test so that a NaN span leaves here too and never reaches the division.
  if (!(span > 0.0f)) return k1.value;
  const float u = (time - k0.time) / span;
  switch (k0.interpolation) {
    case KeyInterpolation::Constant:
      return k0.value;
    case KeyInterpolation::Linear:
      return k0.value + (k1.value - k0.value) * u;
    case KeyInterpolation::Smooth:
      break;
  }
  // An infinite tangent is a step, as curve editors write it.
  if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;
  // Hermite weights for the two values and two tangents. Tangents are slopes per second while u
  // runs from 0 to 1, hence the factor span. For EaseInOut from 0 to 10 over 2 seconds, time 0.5
  // gives u = 0.25, h01 = 0.15625 and a result of 1.5625.
  const float u2 = u * u;
  const float u3 = u2 * u;
  const float h00 = 2 * u3 - 3 * u2 + 1;
  const float h10 = u3 - 2 * u2 + u;
  const float h01 = -2 * u3 + 3 * u2;
  const float h11 = u3 - u2;
  return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

int AnimationCurve::AddKey(Keyframe key) {
  // A key with a time already present goes after the existing ones, so inserting never reorders
  // them.
  auto at = std::upper_bound(keys_.begin(), keys_.end(), key.time,
                             [](float t, const Keyframe& k) { return t < k.time; });
  return static_cast<int>(keys_.insert(at, key) - keys_.begin());
}

void AnimationCurve::SetInterpolation(KeyInterpolation interpolation) {
  for (auto& k : keys_) k.interpolation = interpolation;
}

void AnimationCurve::SmoothTangents() {
  const size_t n = keys_.size();
  for (size_t i = 0; i < n; ++i) {
    float slope = 0.0f;
    if (i > 0 && i + 1 < n) {
      const float span = keys_[i + 1].time - keys_[i - 1].time;
      // Keys (0, 0), (1, 4), (2, 2) give the middle one a slope of (2 - 0) / 2 = 1. Neighbours at
      // the same time leave it flat.
      if (span > 0.0f) slope = (keys_[i + 1].value - keys_[i - 1].value) / span;
    }
    keys_[i].inTangent = slope;
    keys_[i].outTangent = slope;
  }
}

// Looks at the keys only; a smooth stretch with steep tangents can rise above this value.
float AnimationCurve::MaxKeyValue() const {
  if (keys_.empty()) return 0.0f;
  float best = keys_.front().value;
  for (const auto& k : keys_) best = std::max(best, k.value);
  return best;
}

float AnimationCurve::MinKeyValue() const {
  if (keys_.empty()) return 0.0f;
  float best = keys_.front().value;
  for (const auto& k : keys_) best = std::min(best, k.value);
  return best;
}

}  // namespace wobu
