/*
 * Stores a size and edge radius, asks the base class to rebuild when either really changes, and
 * hands over one scaled box on request.
 */
#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <cmath>

namespace wobu {

void BoxCollider2D::SetSize(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::SetEdgeRadius(float radius) {
  radius = std::max(0.0f, radius);
  if (radius == edgeRadius_) return;
  edgeRadius_ = radius;
  ShapeChanged();
}

void BoxCollider2D::BuildShapes(ColliderShapes& out, Vector2 scale) const {
  // The negated comparison also turns away NaN, which fails every ordering test.
  if (!(size_.x > 0.0f && size_.y > 0.0f) || !std::isfinite(size_.x) || !std::isfinite(size_.y)) {
    WarnBadShape("box size");
    return;
  }
  // One radius has to serve both axes, so the larger scale wins: (2, -3) multiplies it by 3.
  const float radiusScale = std::max(std::fabs(scale.x), std::fabs(scale.y));
  out.Box(Vector2::Scale(offset(), scale), {size_.x * std::fabs(scale.x), size_.y * std::fabs(scale.y)},
          edgeRadius_ * radiusScale);
}

}  // namespace wobu
