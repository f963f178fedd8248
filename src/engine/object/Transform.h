#pragma once
#include <cstdint>
#include <string>

#include "engine/math/Matrix4x4.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/object/Component.h"

namespace wobu {

// Position, rotation and scale of an object, local to its parent, with the world values
// computed through the parents and cached until something up the path changes.
class Transform : public Component {
 public:
  Transform() = default;

  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p);
  Quaternion localRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion q);
  Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
  void SetLocalEulerAngles(Vector3 e) { SetLocalRotation(Quaternion::Euler(e)); }
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s);

  Vector3 position() const { return localToWorldMatrix().GetPosition(); }
  void SetPosition(Vector3 p);
  Quaternion rotation() const;
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 e) { SetRotation(Quaternion::Euler(e)); }
  Vector3 lossyScale() const;

  const Matrix4x4& localToWorldMatrix() const;
  Matrix4x4 worldToLocalMatrix() const { return localToWorldMatrix().inverse(); }
  Vector3 TransformPoint(Vector3 p) const { return localToWorldMatrix().MultiplyPoint(p); }
  Vector3 InverseTransformPoint(Vector3 p) const { return worldToLocalMatrix().MultiplyPoint(p); }
  Vector3 TransformDirection(Vector3 d) const { return rotation() * d; }
  Vector3 InverseTransformDirection(Vector3 d) const { return rotation().inverse() * d; }
  Vector3 TransformVector(Vector3 v) const { return localToWorldMatrix().MultiplyVector(v); }

  Vector3 right() const { return rotation() * Vector3::right(); }
  Vector3 up() const { return rotation() * Vector3::up(); }
  Vector3 forward() const { return rotation() * Vector3::forward(); }

  // Moves by `delta`, in this object's own axes unless `worldSpace`.
  void Translate(Vector3 delta, bool worldSpace = false);
  // Turns by Euler angles in degrees, about this object's own axes unless `worldSpace`.
  void Rotate(Vector3 eulerDegrees, bool worldSpace = false);

  Transform* parent() const;
  // Keeps the world position, rotation and scale by default, as the engine does.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int childCount() const;
  Transform* GetChild(int index) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
  Transform* root() const;
  // A direct child by name, or a path of names separated by "/".
  Transform* Find(const std::string& path) const;
  bool IsChildOf(const Transform* other) const;

  // Raised whenever this node's world placement may have changed; systems that mirror
  // transforms (physics, drawing) compare it with the value they last saw.
  uint64_t changeStamp() const { return changeStamp_; }

 protected:
  // Derived transforms (UI rectangles) recompute their local placement here.
  virtual void OnTransformChanged() {}

 private:
  friend class GameObject;
  void MarkDirty();

  Vector3 localPosition_{};
  Quaternion localRotation_{};
  Vector3 localScale_{1, 1, 1};
  mutable Matrix4x4 world_{};
  mutable Quaternion worldRotation_{};
  mutable bool dirty_ = true;
  uint64_t changeStamp_ = 0;
};

}  // namespace wobu
