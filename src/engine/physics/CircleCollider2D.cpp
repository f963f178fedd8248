/*
 * Stores a radius, asks the base class to rebuild when it changes, and hands over one scaled
 * circle on request.
 */
#include "engine/physics/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace wobu {

void CircleCollider2D::SetRadius(float radius) {
  if (radius == radius_) return;
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::BuildShapes(ColliderShapes& out, Vector2 scale) const {
  // The negated test rejects NaN as well as zero and negatives.
  if (!(radius_ > 0.0f) || !std::isfinite(radius_)) {
    WarnBadShape("circle radius");
    return;
  }
  out.Circle(Vector2::Scale(offset(), scale), radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y)));
}

}  // namespace wobu
