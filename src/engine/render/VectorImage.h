#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/math/Vector2.h"

struct SDL_Surface;

namespace wobu {

// An SVG document kept as text and rasterised on demand at the size it is drawn with (its
// shapes are read only then: loading one costs next to nothing).
// Its natural size comes from the root's width/height (else its viewBox), in pixels of the
// 750 x 1334 reference. The root may carry `data-pivot="x y"` (normalised, origin bottom
// left) and `data-ppu="100"` (pixels per unit) for the sprite made from it.
class VectorImage : public std::enable_shared_from_this<VectorImage> {
 public:
  // Nothing with a log line when the text is not an SVG that can be drawn.
  static std::shared_ptr<VectorImage> Parse(std::string svgText, std::string name);

  const std::string& name() const { return name_; }
  float width() const { return width_; }
  float height() const { return height_; }
  std::optional<Vector2> pivotHint() const { return pivotHint_; }
  std::optional<float> pixelsPerUnitHint() const { return ppuHint_; }
  uint64_t id() const { return id_; }

  // A new RGBA surface `height` pixels high (the width follows the aspect), or nothing; a
  // document the rasteriser cannot read logs that once and is not tried again.
  SDL_Surface* Rasterize(int height) const;
  bool broken() const { return broken_; }
  // Counts every rasterisation in the process (tests and benchmarks watch it).
  static uint64_t rasterizeCount();

 private:
  VectorImage() = default;
  std::string text_;
  std::string name_;
  float width_ = 0;
  float height_ = 0;
  std::optional<Vector2> pivotHint_;
  std::optional<float> ppuHint_;
  uint64_t id_ = 0;
  mutable bool broken_ = false;
};

}  // namespace wobu
