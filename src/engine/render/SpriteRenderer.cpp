#include "engine/render/SpriteRenderer.h"

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"
#include "engine/resources/Resources.h"

namespace wobu {

Rect SpriteRenderer::bounds() const {
  if (!sprite_) return {transform()->position().x, transform()->position().y, 0, 0};
  Rect local = sprite_->localBounds();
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
  graphics.DrawSprite(*sprite_, transform()->localToWorldMatrix(), color_, flipX_, flipY_);
}

}  // namespace wobu
