#pragma once
#include <memory>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"

namespace wobu {

class Texture;

// Parts of a sprite kept at their size when a sliced image stretches (sprite pixels).
struct SliceBorder {
  float left = 0;
  float bottom = 0;
  float right = 0;
  float top = 0;
};

// A sprite (raster or vector) or, without one, a plain colour over the element's rectangle,
// tinted by `color`. Simple stretches the sprite (keeping its aspect if asked); Sliced keeps
// the `border` of the sprite at size and stretches the middle (rounded panels and buttons at
// any size); Filled shows `fillAmount` of it: a bar from one side (horizontal, vertical) or a
// sweep around the centre (radial 90 from a corner, 180 from an edge, 360 from a side).
class Image : public Graphic {
 public:
  enum class Type { Simple = 0, Sliced = 1, Filled = 3 };
  enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };
  // fillOrigin values per method.
  enum class OriginHorizontal { Left = 0, Right = 1 };
  enum class OriginVertical { Bottom = 0, Top = 1 };
  enum class Origin90 { BottomLeft = 0, TopLeft = 1, TopRight = 2, BottomRight = 3 };
  enum class Origin180 { Bottom = 0, Left = 1, Top = 2, Right = 3 };
  enum class Origin360 { Bottom = 0, Right = 1, Top = 2, Left = 3 };

  const std::shared_ptr<Sprite>& sprite() const { return sprite_; }
  void SetSprite(std::shared_ptr<Sprite> sprite) { sprite_ = std::move(sprite); }

  Type type = Type::Simple;
  bool preserveAspect = false;
  FillMethod fillMethod = FillMethod::Radial360;
  // One of the Origin enums of the method, as an int.
  int fillOrigin = 0;
  bool fillClockwise = true;
  SliceBorder border;
  // Larger values draw the border thinner (sprite pixels per canvas unit).
  float pixelsPerUnitMultiplier = 1.0f;
  bool fillCenter = true;

  float fillAmount() const { return fillAmount_; }
  // Clamped to 0..1.
  void SetFillAmount(float amount);

  // Sizes the rectangle to the sprite's own size.
  void SetNativeSize();

  float preferredWidth() const override;
  float preferredHeight() const override;

  void DrawGraphic(Graphics& graphics, const UiDrawContext& context) override;

  // The corners of the filled part of a unit square, centre first for radial fills (a fan), or
  // the four corners of the bar. Exposed for tests.
  static std::vector<Vector2> FillPolygon(FillMethod method, int origin, bool clockwise, float amount);

 private:
  // The pixels to draw: a texture and the sprite's part of it (for vector sprites a raster at the
  // drawn size, shared between images).
  const Texture* Source(float drawnScale, Rect& uv, float& pixelWidth, float& pixelHeight);
  Vector2 SpriteSize() const;
  void DrawSimple(Graphics& g, Rect r, Color c, float pixelScale);
  void DrawSliced(Graphics& g, Rect r, Color c, float pixelScale);
  void DrawFilled(Graphics& g, Rect r, Color c, float pixelScale);

  std::shared_ptr<Sprite> sprite_;
  std::shared_ptr<Texture> raster_;
  float fillAmount_ = 1.0f;
};

}  // namespace wobu
