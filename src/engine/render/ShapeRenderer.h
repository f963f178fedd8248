#pragma once
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/render/Renderer.h"

namespace wobu {

enum class ShapeKind { Rectangle = 0, Circle = 1 };

// A flat rectangle or circle (ellipse when `size` differs per axis) centred on its object,
// for debugging and simple UI: `size` in world units, filled, or an outline of `lineWidth`
// units when that is above zero.
class ShapeRenderer : public Renderer {
 public:
  ShapeKind shape() const { return shape_; }
  void SetShape(ShapeKind shape) { shape_ = shape; }
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size) { size_ = size; }
  Color color() const { return color_; }
  void SetColor(Color color) { color_ = color; }
  float lineWidth() const { return lineWidth_; }
  void SetLineWidth(float width) { lineWidth_ = width; }

  bool GetWorldBounds(Rect& bounds) const override;
  void Draw(Graphics& graphics) override;

 private:
  ShapeKind shape_ = ShapeKind::Rectangle;
  Vector2 size_{1, 1};
  Color color_ = Color::white();
  float lineWidth_ = 0.0f;
};

}  // namespace wobu
