/*
 * Draws the texture over the element's rectangle, tinted by its colour times the context's alpha,
 * and skips the draw when nothing would show.
 */
#include "engine/ui/RawImage.h"

#include "engine/render/Graphics.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

void RawImage::DrawGraphic(Graphics& g, const UiDrawContext& ctx) {
  const RectTransform* rt = rectTransform();
  if (!rt) return;
  Color c = drawColor();
  c.a *= ctx.alpha;
  if (c.a <= 0.0f) return;
  g.DrawTexture(texture_.get(), rt->localToWorldMatrix(), rt->rect(), uvRect, c);
}

}  // namespace wobu
