/*
 * Builds sprites from a texture region or a whole vector image and works out their box around the
 * pivot. Both Create functions return null after logging when given nothing to draw, and settle
 * the scale so that it is above zero, since size() divides by it.
 */
#include "engine/render/Sprite.h"

#include "engine/base/Log.h"

namespace wobu {

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<Texture> texture, Rect rect, Vector2 pivot,
                                       float pixelsPerUnit) {
  if (!texture) {
    Log::Error("A sprite needs a texture.");
    return nullptr;
  }
  // An empty rectangle is replaced before the range check, whatever its x and y.
  if (rect.width <= 0 || rect.height <= 0) {
    rect = {0, 0, static_cast<float>(texture->width()), static_cast<float>(texture->height())};
  }
  if (rect.x < 0 || rect.y < 0 || rect.xMax() > texture->width() || rect.yMax() > texture->height()) {
    Log::Error("A sprite's rectangle lies outside its texture " + texture->name() + ".");
    return nullptr;
  }
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = texture->name();
  s->texture_ = std::move(texture);
  s->rect_ = rect;
  s->pivot_ = pivot;
  s->pixelsPerUnit_ = pixelsPerUnit > 0 ? pixelsPerUnit : 100.0f;
  return s;
}

std::shared_ptr<Sprite> Sprite::Create(std::shared_ptr<VectorImage> image, Vector2 pivot, float pixelsPerUnit) {
  if (!image) {
    Log::Error("A sprite needs an image.");
    return nullptr;
  }
  auto s = std::shared_ptr<Sprite>(new Sprite());
  s->name_ = image->name();
  s->rect_ = {0, 0, image->width(), image->height()};
  s->pivot_ = image->pivotHint().value_or(pivot);
  const float ppu = image->pixelsPerUnitHint().value_or(pixelsPerUnit);
  s->pixelsPerUnit_ = ppu > 0 ? ppu : 100.0f;
  s->image_ = std::move(image);
  return s;
}

Rect Sprite::localBounds() const {
  // A 200 x 100 pixel sprite at 100 pixels per unit with a centre pivot gives {-1, -0.5, 2, 1}.
  const Vector2 s = size();
  return {-pivot_.x * s.x, -pivot_.y * s.y, s.x, s.y};
}

}  // namespace wobu
