/*
 * Draws a sprite through its object's world matrix, then a second one over it during a cross-fade,
 * and reports the box of the first for bounds.
 */
#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/resources/Resources.h"

namespace wobu {

Rect SpriteRenderer::bounds() const {
  if (!sprite_) return {transform()->position().x, transform()->position().y, 0, 0};
  Rect local = sprite_->localBounds();
  // Mirroring about the origin moves the left edge to minus the old right one: a box from -0.5 to
  // 1.5 becomes -1.5 to 0.5.
  if (flipX_) local.x = -local.xMax();
  if (flipY_) local.y = -local.yMax();
  return Graphics::WorldBox(transform()->localToWorldMatrix(), local);
}

void SpriteRenderer::SetSpriteByPath(const std::string& assetPath) { SetSprite(Resources::LoadSprite(assetPath)); }

bool SpriteRenderer::GetWorldBounds(Rect& out) const {
  out = bounds();
  return true;
}

void SpriteRenderer::Draw(Graphics& graphics) {
  if (!sprite_) return;
  const Matrix4x4& m = transform()->localToWorldMatrix();
  graphics.DrawSprite(*sprite_, m, color_, flipX_, flipY_);
  // A cross-fading material lays the next picture over this one.
  std::shared_ptr<Sprite> sub;
  float amount = 0.0f;
  if (Material::CrossFade(sharedMaterial.get(), sub, amount))
    graphics.DrawSprite(*sub, m, {color_.r, color_.g, color_.b, color_.a * amount}, flipX_, flipY_);
}

}  // namespace wobu
