/*
 * Turns a setting into a number according to its mode: Evaluate gives the value for one moment and
 * draw, MaxValue an upper figure without sampling.
 */
#include "engine/particles/MinMaxCurve.h"

#include <algorithm>

namespace wobu {

float MinMaxCurve::Evaluate(float time, float lerp) const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant:
      return constant;
    case ParticleSystemCurveMode::Curve:
      return curve.Evaluate(time) * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves: {
      const float a = curveMin.Evaluate(time);
      const float b = curveMax.Evaluate(time);
      // One draw blends both curves at the same time: values 2 and 6 with lerp 0.25 give 3, then
      // the multiplier applies.
      return (a + (b - a) * lerp) * curveMultiplier;
    }
    case ParticleSystemCurveMode::TwoConstants:
      return constantMin + (constantMax - constantMin) * lerp;
  }
  // Reached only if `mode` holds a number outside the enum.
  return constant;
}

float MinMaxCurve::MaxValue() const {
  switch (mode) {
    case ParticleSystemCurveMode::Constant:
      return constant;
    case ParticleSystemCurveMode::Curve:
      return curve.MaxKeyValue() * curveMultiplier;
    case ParticleSystemCurveMode::TwoCurves:
      return std::max(curveMin.MaxKeyValue(), curveMax.MaxKeyValue()) * curveMultiplier;
    case ParticleSystemCurveMode::TwoConstants:
      return std::max(constantMin, constantMax);
  }
  return constant;
}

}  // namespace wobu
