#pragma once
#include <memory>

#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace wobu {

// Draws a sprite with its object's world transform (position, z rotation, scale), tinted by
// `color` (alpha included) and mirrored by flipX/flipY about the object's origin. With no
// sprite it draws nothing.
class SpriteRenderer : public Renderer {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  bool flipX() const { return flipX_; }
  void SetFlipX(bool value) { flipX_ = value; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool value) { flipY_ = value; }

  // The world-space box around the drawn sprite (empty without a sprite).
  Rect bounds() const;

  bool GetWorldBounds(Rect& bounds) const override;
  void Draw(Graphics& graphics) override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace wobu
