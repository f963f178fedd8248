#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/ui/Graphic.h"

namespace wobu {

class Texture;

// A texture (a screenshot, a render of something) stretched over the rectangle; `uvRect` picks the
// part shown (0..1, origin bottom left). Without a texture it draws `color`.
class RawImage : public Graphic {
 public:
  const std::shared_ptr<Texture>& texture() const { return texture_; }
  void SetTexture(std::shared_ptr<Texture> texture) { texture_ = std::move(texture); }
  Rect uvRect{0, 0, 1, 1};

  void DrawGraphic(Graphics& graphics, const UiDrawContext& context) override;

 private:
  std::shared_ptr<Texture> texture_;
};

}  // namespace wobu
