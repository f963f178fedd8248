#pragma once
#include <cstdint>

#include "engine/animation/AnimationCurve.h"

namespace wobu {

enum class ParticleSystemCurveMode : int32_t { Constant = 0, Curve = 1, TwoCurves = 2, TwoConstants = 3 };

// A particle setting given as a constant, a curve over the system's (or a particle's) life,
// or a random pick between two constants or two curves.
class MinMaxCurve {
 public:
  MinMaxCurve() = default;
  MinMaxCurve(float value) : constant(value) {}  // NOLINT: `main.startLifetime = 2.0f` reads naturally
  MinMaxCurve(float min, float max) : mode(ParticleSystemCurveMode::TwoConstants), constantMin(min), constantMax(max) {}
  MinMaxCurve(float multiplier, AnimationCurve c)
      : mode(ParticleSystemCurveMode::Curve), curveMultiplier(multiplier), curve(std::move(c)) {}
  MinMaxCurve(float multiplier, AnimationCurve min, AnimationCurve max)
      : mode(ParticleSystemCurveMode::TwoCurves), curveMultiplier(multiplier), curveMin(std::move(min)),
        curveMax(std::move(max)) {}

  ParticleSystemCurveMode mode = ParticleSystemCurveMode::Constant;
  float constant = 0.0f;
  float constantMin = 0.0f;
  float constantMax = 0.0f;
  float curveMultiplier = 1.0f;
  AnimationCurve curve;
  AnimationCurve curveMin;
  AnimationCurve curveMax;

  // `time` runs 0..1 along the curve; `lerp` (0..1, a random draw) picks between the two forms.
  float Evaluate(float time, float lerp) const;
  // The largest value it can take: the constant, the curve's largest key (times the multiplier),
  // or the larger of the two.
  float MaxValue() const;
};

}  // namespace wobu
