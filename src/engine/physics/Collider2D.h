#pragma once
#include <cstdint>
#include <vector>

#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/physics/PhysicsMaterial2D.h"

class b2Body;
class b2Fixture;

namespace wobu {

class PhysicsModule;
class Rigidbody2D;

// Shapes a collider asks for, in its object's own axes with its lossy scale already applied
// (so a box of size 2 on an object scaled by 3 is given as 6 wide).
class ColliderShapes {
 public:
  struct Shape {
    bool circle = false;
    Vector2 points[8];
    int count = 0;
    float radius = 0.0f;  // a circle's radius, or how far a polygon's edges are rounded out
  };
  void Polygon(const Vector2* points, int count, float edgeRadius = 0.0f);
  void Box(Vector2 center, Vector2 size, float edgeRadius = 0.0f);
  void Circle(Vector2 center, float radius);
  const std::vector<Shape>& shapes() const { return shapes_; }

 private:
  std::vector<Shape> shapes_;
};

// Base of the 2D collision shapes. A collider belongs to the nearest Rigidbody2D on its object
// or above it (found again when the object moves under another parent); one with no body is
// static and follows its transform. Enabling and disabling the component or its object adds and
// removes its shapes; its object's layer decides what it collides with (Physics2D's matrix).
class Collider2D : public Behaviour {
 public:
  Collider2D();
  ~Collider2D() override;

  Vector2 offset() const { return offset_; }
  void SetOffset(Vector2 offset);
  // A trigger reports OnTriggerEnter2D/Exit2D and pushes nothing.
  bool isTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool value);
  PhysicsMaterial2D sharedMaterial() const { return material_; }
  void SetSharedMaterial(PhysicsMaterial2D material);
  float friction() const { return material_.friction; }
  float bounciness() const { return material_.bounciness; }
  // Mass per square unit, for bodies that derive their mass.
  float density() const { return density_; }
  void SetDensity(float density);

  // The body this collider belongs to; null when static.
  Rigidbody2D* attachedRigidbody() const;
  // World-space box around the shapes (at the transform when there are none).
  Rect bounds() const;
  bool OverlapPoint(Vector2 worldPoint) const;
  // The physics layer: the object's layer (0 when out of range).
  int physicsLayer() const;

  void OnEnable() override;
  void OnDisable() override;
  void OnTransformParentChanged() override;
  void OnLayerChanged() override;

  // For the physics folder.
  bool attached() const { return attached_; }
  const std::vector<b2Fixture*>& fixtures() const { return fixtures_; }
  void Reattach();
  void Refilter();
  void RecordSync();
  bool InStep() const;

 protected:
  virtual void BuildShapes(ColliderShapes& out, Vector2 scale) const = 0;
  // Subclasses call this after a change to their shape.
  void ShapeChanged();
  // Logs once per collider, for authored sizes that cannot make a shape.
  void WarnBadShape(const char* what) const;

 private:
  friend class PhysicsModule;
  friend class Rigidbody2D;

  Rigidbody2D* FindBody() const;
  void Attach();
  void Detach();
  void CreateFixtures();
  void DestroyFixtures();
  void SyncFromTransform();
  // Placement relative to the body's transform, and scale, at the time of the last build.
  void Measure(Vector2& position, float& angle, Vector2& scale) const;

  Vector2 offset_;
  bool isTrigger_ = false;
  PhysicsMaterial2D material_;
  float density_ = 1.0f;

  bool attached_ = false;
  Ref<Rigidbody2D> rigidbody_;
  b2Body* body_ = nullptr;        // the rigidbody's, or our own static one
  bool ownsBody_ = false;
  std::vector<b2Fixture*> fixtures_;
  int moduleIndex_ = -1;
  uint64_t syncedStamp_ = 0;
  Vector2 builtPosition_;
  float builtAngle_ = 0.0f;
  Vector2 builtScale_;
  mutable bool warned_ = false;
};

}  // namespace wobu
