/*
 * Draws a rectangle or ellipse centred on the object's origin, filled or outlined, through
 * Graphics. Bounds and drawing both work from size_ and the object's matrix, so a change to the
 * geometry in one must be matched in the other.
 */
#include "engine/render/ShapeRenderer.h"

#include <cmath>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/render/Graphics.h"

namespace wobu {

bool ShapeRenderer::GetWorldBounds(Rect& out) const {
  out = Graphics::WorldBox(transform()->localToWorldMatrix(), {-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y});
  return true;
}

void ShapeRenderer::Draw(Graphics& g) {
  const Matrix4x4& m = transform()->localToWorldMatrix();
  const Rect local{-size_.x * 0.5f, -size_.y * 0.5f, size_.x, size_.y};
  if (shape_ == ShapeKind::Rectangle) {
    if (lineWidth_ <= 0.0f) {
      g.DrawTexture(nullptr, m, local, {0, 0, 1, 1}, color_);
      return;
    }
    const float w = lineWidth_;
    g.DrawTexture(nullptr, m, {local.x, local.yMax() - w, local.width, w}, {0, 0, 1, 1}, color_);
    g.DrawTexture(nullptr, m, {local.x, local.y, local.width, w}, {0, 0, 1, 1}, color_);
    // The side strips stop short of the top and bottom ones, so no corner is blended twice under a
    // translucent colour: a 4 by 2 box with width 0.5 gets sides 0.5 by 1.
    g.DrawTexture(nullptr, m, {local.x, local.y + w, w, local.height - 2 * w}, {0, 0, 1, 1}, color_);
    g.DrawTexture(nullptr, m, {local.xMax() - w, local.y + w, w, local.height - 2 * w}, {0, 0, 1, 1}, color_);
    return;
  }
  if (lineWidth_ <= 0.0f) {
    g.FillEllipse({0, 0}, {size_.x * 0.5f, size_.y * 0.5f}, color_, &m);
    return;
  }
  // An outlined ellipse: its rim as segments in world space.
  const int n = 48;
  std::vector<Vector2> points(n);
  for (int i = 0; i < n; ++i) {
    // Steps of 7.5 degrees; the last point lies at 352.5, so the first is not repeated.
    const float t = 6.2831853f * static_cast<float>(i) / n;
    const Vector3 p = m.MultiplyPoint({size_.x * 0.5f * std::cos(t), size_.y * 0.5f * std::sin(t), 0});
    points[static_cast<size_t>(i)] = {p.x, p.y};
  }
  g.DrawPolyline(points.data(), n, lineWidth_, color_, true);
}

}  // namespace wobu
