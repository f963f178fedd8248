/*
 * Derives world placement from local values through the chain of parents, and edits the object
 * tree. Setters store a local value and mark the subtree dirty; the world matrix is rebuilt on the
 * next read, which refreshes dirty parents first. World-space setters convert through the parent
 * and end in the local ones.
 */
#include "engine/object/Transform.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"

namespace wobu {
namespace {
uint64_t g_changeCounter = 0;
}

void Transform::MarkDirty() {
  // The counter is shared by all transforms, so a stamp is not handed out twice.
  changeStamp_ = ++g_changeCounter;
  if (dirty_) {
    // Already dirty means every descendant is dirty too, but their stamps must still move on.
    for (const auto& child : gameObject()->children()) {
      Transform* t = child->transform();
      if (t->changeStamp_ != changeStamp_) t->MarkDirty();
    }
    return;
  }
  // Reading a child's matrix cleans its parents first, so a clean node does not sit under a dirty
  // one. The early return above depends on that.
  dirty_ = true;
  for (const auto& child : gameObject()->children()) child->transform()->MarkDirty();
}

void Transform::SetLocalPosition(Vector3 p) {
  localPosition_ = p;
  MarkDirty();
  OnTransformChanged();
}

void Transform::SetLocalRotation(Quaternion q) {
  localRotation_ = q.normalized();
  MarkDirty();
  OnTransformChanged();
}

void Transform::SetLocalScale(Vector3 s) {
  localScale_ = s;
  MarkDirty();
  OnTransformChanged();
}

const Matrix4x4& Transform::localToWorldMatrix() const {
  if (dirty_) {
    const Matrix4x4 local = Matrix4x4::TRS(localPosition_, localRotation_, localScale_);
    if (const Transform* p = parent()) {
      world_ = p->localToWorldMatrix() * local;
      // Rotation is cached apart from the matrix, whose axes also carry scale. The parent's value
      // is fresh, since the line above has just updated it.
      worldRotation_ = (p->rotation() * localRotation_).normalized();
    } else {
      world_ = local;
      worldRotation_ = localRotation_;
    }
    dirty_ = false;
  }
  return world_;
}

Quaternion Transform::rotation() const {
  // Called for its side effect of refreshing worldRotation_.
  localToWorldMatrix();
  return worldRotation_;
}

void Transform::SetPosition(Vector3 p) {
  if (const Transform* parentT = parent()) {
    // Under an unrotated, unscaled parent at x = 10, a world x of 12 is stored as a local 2.
    SetLocalPosition(parentT->InverseTransformPoint(p));
  } else {
    SetLocalPosition(p);
  }
}

void Transform::SetRotation(Quaternion q) {
  if (const Transform* parentT = parent()) {
    // Solves parent * local = q for the local rotation.
    SetLocalRotation(parentT->rotation().inverse() * q);
  } else {
    SetLocalRotation(q);
  }
}

Vector3 Transform::lossyScale() const {
  Vector3 s = localScale_;
  // Multiplies axis by axis and ignores rotations between the levels, so it is only approximate
  // under a rotated parent with uneven scale.
  for (const Transform* p = parent(); p; p = p->parent()) s = Vector3::Scale(s, p->localScale_);
  return s;
}

void Transform::Translate(Vector3 delta, bool worldSpace) {
  if (worldSpace) {
    SetPosition(position() + delta);
  } else {
    // TransformDirection rotates but does not scale, so the distance moved is the length of delta
    // in world units.
    SetPosition(position() + TransformDirection(delta));
  }
}

void Transform::Rotate(Vector3 eulerDegrees, bool worldSpace) {
  const Quaternion r = Quaternion::Euler(eulerDegrees);
  // Multiplying on the left turns about the world axes, on the right about the object's own.
  if (worldSpace) {
    SetRotation(r * rotation());
  } else {
    SetLocalRotation(localRotation_ * r);
  }
}

Transform* Transform::parent() const {
  GameObject* p = gameObject()->parent();
  return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
  GameObject* self = gameObject();
  if (newParent == parent()) return;
  // A cycle would keep the walks up through parent() from ending.
  if (newParent && (newParent == this || newParent->IsChildOf(this))) {
    Log::Error("Cannot make " + self->name() + " a child of its own descendant " + newParent->gameObject()->name());
    return;
  }
  // Read before Reparent, because afterwards the parent chain is the new one.
  const Vector3 worldPos = position();
  const Quaternion worldRot = rotation();
  const Vector3 worldScale = lossyScale();

  self->Reparent(newParent ? newParent->gameObject() : nullptr);

  if (worldPositionStays) {
    Vector3 ps = newParent ? newParent->lossyScale() : Vector3::one();
    // A world scale of 6 under a parent scale of 2 becomes a local 3. A zero parent scale cannot
    // be divided out, so the world value is stored unchanged.
    auto div = [](float a, float b) { return b != 0.0f ? a / b : a; };
    localScale_ = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    MarkDirty();
    SetRotation(worldRot);
    SetPosition(worldPos);
  } else {
    MarkDirty();
    OnTransformChanged();
  }
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children().size()); }

Transform* Transform::GetChild(int index) const {
  const auto& children = gameObject()->children();
  if (index < 0 || index >= static_cast<int>(children.size())) {
    Log::Error("Transform child out of bounds: " + std::to_string(index) + " of " + gameObject()->name());
    return nullptr;
  }
  return children[static_cast<size_t>(index)]->transform();
}

int Transform::GetSiblingIndex() const { return gameObject()->SiblingIndex(); }

void Transform::SetSiblingIndex(int index) { gameObject()->MoveToSiblingIndex(index); }

Transform* Transform::root() const {
  const Transform* t = this;
  while (t->parent()) t = t->parent();
  return const_cast<Transform*>(t);
}

// For "a/b" this finds child a, then b among a's children; the first child with a matching name
// wins. A missing part makes the result null, and an empty path looks for a child with an empty
// name.
Transform* Transform::Find(const std::string& path) const {
  const Transform* current = this;
  size_t start = 0;
  while (current && start <= path.size()) {
    const size_t slash = path.find('/', start);
    const std::string part = path.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
    const Transform* next = nullptr;
    for (const auto& child : current->gameObject()->children()) {
      if (child->name() == part) {
        next = child->transform();
        break;
      }
    }
    current = next;
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return const_cast<Transform*>(current);
}

bool Transform::IsChildOf(const Transform* other) const {
  // Starts at this node, so a transform counts as a child of itself.
  for (const Transform* t = this; t; t = t->parent())
    if (t == other) return true;
  return false;
}

}  // namespace wobu
