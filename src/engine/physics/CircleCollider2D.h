#pragma once
#include "engine/physics/Collider2D.h"

namespace wobu {

// A circle; under a non-uniform scale it takes the larger of the two scales.
class CircleCollider2D : public Collider2D {
 public:
  float radius() const { return radius_; }
  void SetRadius(float radius);

 protected:
  void BuildShapes(ColliderShapes& out, Vector2 scale) const override;

 private:
  float radius_ = 0.5f;
};

}  // namespace wobu
