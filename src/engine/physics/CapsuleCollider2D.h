#pragma once
#include <cstdint>

#include "engine/physics/Collider2D.h"

namespace wobu {

enum class CapsuleDirection2D : int32_t { Vertical = 0, Horizontal = 1 };

// A capsule filling `size`: two half circles joined by a box along `direction`. When the length
// is no more than the width it is a circle of that width.
class CapsuleCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  CapsuleDirection2D direction() const { return direction_; }
  void SetDirection(CapsuleDirection2D direction);

 protected:
  void BuildShapes(ColliderShapes& out, Vector2 scale) const override;

 private:
  Vector2 size_{0.5f, 1.0f};
  CapsuleDirection2D direction_ = CapsuleDirection2D::Vertical;
};

}  // namespace wobu
