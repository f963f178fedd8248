#pragma once
#include <memory>
#include <string>

#include "engine/animation/IColorTarget.h"
#include "engine/animation/ISpriteTarget.h"
#include "engine/math/Color.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"

namespace wobu {

// Draws a sprite with its object's world transform (position, z rotation, scale), tinted by
// `color` (alpha included) and mirrored by flipX/flipY about the object's origin. With no
// sprite it draws nothing. Clips may animate its tint and swap its sprite by asset path.
class SpriteRenderer : public Renderer, public IColorTarget, public ISpriteTarget {
 public:
  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) {
    sprite_ = std::move(sprite);
    InvalidateBounds();
  }
  Color color() const override { return color_; }
  void SetColor(Color color) override { color_ = color; }
  // Through the resource cache; a missing sprite (logged once) leaves none.
  void SetSpriteByPath(const std::string& assetPath) override;
  bool flipX() const { return flipX_; }
  void SetFlipX(bool value) {
    flipX_ = value;
    InvalidateBounds();
  }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool value) {
    flipY_ = value;
    InvalidateBounds();
  }

  // The world-space box around the drawn sprite (empty without a sprite).
  Rect bounds() const;

  bool GetWorldBounds(Rect& bounds) const override;
  void Draw(Graphics& graphics) override;

 protected:
  bool boundsFollowTransform() const override { return true; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace wobu
