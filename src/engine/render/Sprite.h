#pragma once
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/render/VectorImage.h"

namespace wobu {

// What a sprite renderer draws: a region of a raster texture, or a whole vector image that is
// rasterised at the size it is drawn with. Its size in world units is its pixel size divided by
// `pixelsPerUnit` (100 for our art: 1 unit = 100 px at the reference screen). The pivot is
// normalised over the region, origin bottom left ((0.5, 0.5) is the centre); the sprite's
// object sits on the pivot.
class Sprite {
 public:
  // `rect` is in texture pixels, origin bottom left; an empty rect means the whole texture.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<Texture> texture, Rect rect = {},
                                        Vector2 pivot = {0.5f, 0.5f}, float pixelsPerUnit = 100.0f);
  // A vector sprite; the image's own pivot and pixels-per-unit hints win over the defaults.
  static std::shared_ptr<Sprite> Create(std::shared_ptr<VectorImage> image, Vector2 pivot = {0.5f, 0.5f},
                                        float pixelsPerUnit = 100.0f);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  // Pixel region (of the texture, or of the vector image at its natural size).
  Rect rect() const { return rect_; }
  Vector2 pivot() const { return pivot_; }
  float pixelsPerUnit() const { return pixelsPerUnit_; }
  // Size in world units.
  Vector2 size() const { return {rect_.width / pixelsPerUnit_, rect_.height / pixelsPerUnit_}; }
  // The sprite's rectangle in its object's local space (world units, pivot at the origin).
  Rect localBounds() const;

  bool isVector() const { return image_ != nullptr; }
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  const std::shared_ptr<VectorImage>& vectorImage() const { return image_; }

 private:
  Sprite() = default;
  std::string name_;
  std::shared_ptr<Texture> texture_;
  std::shared_ptr<VectorImage> image_;
  Rect rect_;
  Vector2 pivot_{0.5f, 0.5f};
  float pixelsPerUnit_ = 100.0f;
};

}  // namespace wobu
