#pragma once
#include <cstdint>

#include "engine/animation/Gradient.h"
#include "engine/math/Color.h"

namespace wobu {

enum class ParticleSystemGradientMode : int32_t {
  Color = 0,
  Gradient = 1,
  TwoColors = 2,
  TwoGradients = 3,
  RandomColor = 4,  // a random point of the gradient
};

// A particle colour: one colour, a gradient over time, or a random pick between two of either.
class MinMaxGradient {
 public:
  MinMaxGradient() = default;
  MinMaxGradient(Color c) : color(c) {}  // NOLINT: `main.startColor = Color::red()` reads naturally
  MinMaxGradient(Color min, Color max) : mode(ParticleSystemGradientMode::TwoColors), colorMin(min), colorMax(max) {}
  MinMaxGradient(wobu::Gradient g) : mode(ParticleSystemGradientMode::Gradient), gradient(std::move(g)) {}  // NOLINT
  MinMaxGradient(wobu::Gradient min, wobu::Gradient max)
      : mode(ParticleSystemGradientMode::TwoGradients), gradientMin(std::move(min)), gradientMax(std::move(max)) {}

  ParticleSystemGradientMode mode = ParticleSystemGradientMode::Color;
  wobu::Color color = wobu::Color::white();
  wobu::Color colorMin = wobu::Color::white();
  wobu::Color colorMax = wobu::Color::white();
  wobu::Gradient gradient;
  wobu::Gradient gradientMin;
  wobu::Gradient gradientMax;

  // `time` runs 0..1 along the gradients; `lerp` (0..1, a random draw) picks between the two.
  wobu::Color Evaluate(float time, float lerp) const;
};

}  // namespace wobu
