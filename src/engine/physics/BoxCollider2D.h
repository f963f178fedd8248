#pragma once
#include "engine/physics/Collider2D.h"

namespace wobu {

// A box, optionally with rounded edges (the rounding adds to the size on every side).
class BoxCollider2D : public Collider2D {
 public:
  Vector2 size() const { return size_; }
  void SetSize(Vector2 size);
  float edgeRadius() const { return edgeRadius_; }
  void SetEdgeRadius(float radius);

 protected:
  void BuildShapes(ColliderShapes& out, Vector2 scale) const override;

 private:
  Vector2 size_{1.0f, 1.0f};
  float edgeRadius_ = 0.0f;
};

}  // namespace wobu
