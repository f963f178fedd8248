/*
 * Picks a colour by mode, using `time` as the place along a gradient and `lerp` as the blend
 * between two forms.
 */
#include "engine/particles/MinMaxGradient.h"

namespace wobu {

Color MinMaxGradient::Evaluate(float time, float lerp) const {
  switch (mode) {
    case ParticleSystemGradientMode::Color:
      return color;
    case ParticleSystemGradientMode::Gradient:
      return gradient.Evaluate(time);
    case ParticleSystemGradientMode::TwoColors:
      return Color::LerpUnclamped(colorMin, colorMax, lerp);
    case ParticleSystemGradientMode::TwoGradients:
      return Color::LerpUnclamped(gradientMin.Evaluate(time), gradientMax.Evaluate(time), lerp);
    case ParticleSystemGradientMode::RandomColor:
      // The draw is the place on the gradient and `time` is ignored, so an unchanged draw keeps
      // its colour.
      return gradient.Evaluate(lerp);
  }
  return color;
}

}  // namespace wobu
