/*
 * Stores a size and a direction, asks the base class to rebuild when either changes, and composes
 * the scaled capsule from a box and two circles, or from a single circle when it is too short for
 * a box.
 */
#include "engine/physics/CapsuleCollider2D.h"

#include <algorithm>
#include <cmath>

namespace wobu {

void CapsuleCollider2D::SetSize(Vector2 size) {
  if (size == size_) return;
  size_ = size;
  ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
  if (direction == direction_) return;
  direction_ = direction;
  ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(ColliderShapes& out, Vector2 scale) const {
  if (!(size_.x > 0.0f && size_.y > 0.0f) || !std::isfinite(size_.x) || !std::isfinite(size_.y)) {
    WarnBadShape("capsule size");
    return;
  }
  const Vector2 center = Vector2::Scale(offset(), scale);
  // Mirrored objects have negative scale, so lengths use its absolute value while the centre keeps
  // the sign.
  const float w = size_.x * std::fabs(scale.x);
  const float h = size_.y * std::fabs(scale.y);
  const bool vertical = direction_ == CapsuleDirection2D::Vertical;
  const float across = vertical ? w : h;
  const float along = vertical ? h : w;
  const float radius = across * 0.5f;
  // A vertical 0.5 by 1 capsule has radius 0.25 and half 0.25: a 0.5 by 0.5 box with caps centred
  // 0.25 above and below, 1 tall in all.
  const float half = std::max(0.0f, along * 0.5f - radius);  // from the centre to each cap's centre
  if (half <= 0.0f) {
    out.Circle(center, radius);
    return;
  }
  const Vector2 axis = vertical ? Vector2{0.0f, 1.0f} : Vector2{1.0f, 0.0f};
  out.Box(center, vertical ? Vector2{across, half * 2.0f} : Vector2{half * 2.0f, across});
  out.Circle(center + axis * half, radius);
  out.Circle(center - axis * half, radius);
}

}  // namespace wobu
