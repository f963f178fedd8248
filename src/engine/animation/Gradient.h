#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"

namespace wobu {

struct GradientColorKey {
  Color color;  // rgb is used; alpha comes from the alpha keys
  float time = 0.0f;
};

struct GradientAlphaKey {
  float alpha = 1.0f;
  float time = 0.0f;
};

enum class GradientMode : int32_t { Blend = 0, Fixed = 1 };

// A colour over 0..1: colour and alpha keys blended (or held) separately. Without colour keys it
// is white, without alpha keys opaque.
class Gradient {
 public:
  Gradient() = default;
  Gradient(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  // From `a` at 0 to `b` at 1, alpha included.
  static Gradient Between(Color a, Color b);
  static Gradient Solid(Color c) { return Between(c, c); }

  void SetKeys(std::vector<GradientColorKey> colorKeys, std::vector<GradientAlphaKey> alphaKeys);
  const std::vector<GradientColorKey>& colorKeys() const { return colorKeys_; }
  const std::vector<GradientAlphaKey>& alphaKeys() const { return alphaKeys_; }
  GradientMode mode = GradientMode::Blend;

  Color Evaluate(float time) const;

 private:
  std::vector<GradientColorKey> colorKeys_;
  std::vector<GradientAlphaKey> alphaKeys_;
};

}  // namespace wobu
