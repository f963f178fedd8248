#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace wobu {

// Operations on the object tree under a transform. Every find operation calls `onFound` with
// each match and returns whether anything matched; searches see inactive objects too, as the
// tree holds them. Matches are collected first and called back afterwards, so a callback may
// change the tree (destroy what it found) without upsetting the search; a match destroyed by
// an earlier callback is skipped. A null transform matches nothing and changes nothing.
namespace TransformExtensions {

namespace detail {
struct Ignore {
  template <typename T>
  void operator()(T*) const {}
};

template <typename T>
T* FirstInChildrens(const GameObject* go) {
  for (const auto& child : go->children())
    if (T* c = child->GetComponent<T>()) return c;
  for (const auto& child : go->children())
    if (T* c = FirstInChildrens<T>(child.get())) return c;
  return nullptr;
}

template <typename T>
void CollectInChildrens(const GameObject* go, std::vector<Ref<T>>& out) {
  for (const auto& child : go->children()) {
    for (T* c : child->GetComponents<T>()) out.emplace_back(c);
    CollectInChildrens<T>(child.get(), out);
  }
}

template <typename T, typename F>
bool CallEach(const std::vector<Ref<T>>& found, F& onFound) {
  for (const Ref<T>& ref : found)
    if (T* c = ref.Get()) onFound(c);
  return !found.empty();
}
}  // namespace detail

// The object's own component of type T.
template <typename T, typename F = detail::Ignore>
bool FindComponent(Transform* t, F&& onFound = F{}) {
  T* c = t ? t->gameObject()->GetComponent<T>() : nullptr;
  if (!c) return false;
  onFound(c);
  return true;
}

// Every T on the object itself.
template <typename T, typename F = detail::Ignore>
bool FindComponents(Transform* t, F&& onFound = F{}) {
  if (!t) return false;
  std::vector<Ref<T>> found;
  for (T* c : t->gameObject()->GetComponents<T>()) found.emplace_back(c);
  return detail::CallEach(found, onFound);
}

// The T of the first direct child that has one.
template <typename T, typename F = detail::Ignore>
bool FindChildComponent(Transform* t, F&& onFound = F{}) {
  if (!t) return false;
  for (const auto& child : t->gameObject()->children()) {
    if (T* c = child->GetComponent<T>()) {
      onFound(c);
      return true;
    }
  }
  return false;
}

// The T of every direct child that has one.
template <typename T, typename F = detail::Ignore>
bool FindAllChildComponent(Transform* t, F&& onFound = F{}) {
  if (!t) return false;
  std::vector<Ref<T>> found;
  for (const auto& child : t->gameObject()->children())
    if (T* c = child->GetComponent<T>()) found.emplace_back(c);
  return detail::CallEach(found, onFound);
}

// The first T among the direct children; failing that, the same search inside each child in turn.
template <typename T, typename F = detail::Ignore>
bool FindChildrensComponent(Transform* t, F&& onFound = F{}) {
  T* c = t ? detail::FirstInChildrens<T>(t->gameObject()) : nullptr;
  if (!c) return false;
  onFound(c);
  return true;
}

// Every T on every descendant (each child's own, then its subtree), not the object itself.
template <typename T, typename F = detail::Ignore>
bool FindAllChildrensComponent(Transform* t, F&& onFound = F{}) {
  if (!t) return false;
  std::vector<Ref<T>> found;
  detail::CollectInChildrens<T>(t->gameObject(), found);
  return detail::CallEach(found, onFound);
}

// The T of the nearest ancestor that has one (not the object itself).
template <typename T, typename F = detail::Ignore>
bool FindParentsComponent(Transform* t, F&& onFound = F{}) {
  for (const GameObject* go = t ? t->gameObject()->parent() : nullptr; go; go = go->parent()) {
    if (T* c = go->GetComponent<T>()) {
      onFound(c);
      return true;
    }
  }
  return false;
}

// Depth first, pre-order: the first descendant named exactly `name`.
bool FindChildrensByName(Transform* t, const std::string& name, const std::function<void(Transform*)>& onFound = {});
// Every descendant named exactly `name`, pre-order.
bool FindAllChildrensByName(Transform* t, const std::string& name,
                            const std::function<void(Transform*)>& onFound = {});
// Every descendant, pre-order (read it now; the tree may change later).
std::vector<Transform*> AllChildrens(Transform* t);
// Destroys the children at once, first to last.
void DestroyAllChildrens(Transform* t);
// The object and all its descendants.
void SetLayer(Transform* t, int layer);
// By layer name (LayerMask's names); an unknown name is reported and changes nothing.
void SetLayer(Transform* t, const std::string& layerName);
// Reparents and then restores the child's world position, world rotation and local scale.
void AddChildKeepState(Transform* parent, Transform* child);
void SetParentKeepState(Transform* child, Transform* parent);
// "Root/Child/Grandchild".
std::string GetPath(Transform* t);

// Change one component, keep the others.
void SetPositionX(Transform* t, float x);
void SetPositionY(Transform* t, float y);
void SetPositionZ(Transform* t, float z);
void AddPositionX(Transform* t, float x);
void AddPositionY(Transform* t, float y);
void AddPositionZ(Transform* t, float z);
void SetLocalPositionX(Transform* t, float x);
void SetLocalPositionY(Transform* t, float y);
void SetLocalPositionZ(Transform* t, float z);
void AddLocalPositionX(Transform* t, float x);
void AddLocalPositionY(Transform* t, float y);
void AddLocalPositionZ(Transform* t, float z);
void SetEulerAnglesX(Transform* t, float x);
void SetEulerAnglesY(Transform* t, float y);
void SetEulerAnglesZ(Transform* t, float z);
void AddEulerAnglesX(Transform* t, float x);
void AddEulerAnglesY(Transform* t, float y);
void AddEulerAnglesZ(Transform* t, float z);
void SetLocalEulerAnglesX(Transform* t, float x);
void SetLocalEulerAnglesY(Transform* t, float y);
void SetLocalEulerAnglesZ(Transform* t, float z);
void AddLocalEulerAnglesX(Transform* t, float x);
void AddLocalEulerAnglesY(Transform* t, float y);
void AddLocalEulerAnglesZ(Transform* t, float z);
void SetLocalScaleX(Transform* t, float x);
void SetLocalScaleY(Transform* t, float y);
void SetLocalScaleZ(Transform* t, float z);
void MulLocalScaleX(Transform* t, float x);
void MulLocalScaleY(Transform* t, float y);
void MulLocalScaleZ(Transform* t, float z);
// The same scale on all three axes.
void SetLocalScale(Transform* t, float scale);
// `amount` added on all three axes.
void AddLocalScale(Transform* t, float amount);

// Distance tests, squared in space (the boundary counts as near) or along one axis, between
// world positions or, for the Local forms, local positions.
bool NearCheck(Transform* t, Transform* other, float max);
bool NearCheck(Transform* t, Vector3 point, float max);
bool NearCheckX(Transform* t, Transform* other, float max);
bool NearCheckX(Transform* t, Vector3 point, float max);
bool NearCheckY(Transform* t, Transform* other, float max);
bool NearCheckY(Transform* t, Vector3 point, float max);
bool NearCheckZ(Transform* t, Transform* other, float max);
bool NearCheckZ(Transform* t, Vector3 point, float max);
bool LocalNearCheck(Transform* t, Transform* other, float max);
bool LocalNearCheck(Transform* t, Vector3 point, float max);
bool LocalNearCheckX(Transform* t, Transform* other, float max);
bool LocalNearCheckX(Transform* t, Vector3 point, float max);
bool LocalNearCheckY(Transform* t, Transform* other, float max);
bool LocalNearCheckY(Transform* t, Vector3 point, float max);
bool LocalNearCheckZ(Transform* t, Transform* other, float max);
bool LocalNearCheckZ(Transform* t, Vector3 point, float max);

// Signed ground-plane angle in degrees from the object's forward direction to the target.
float ForwardToTargetPositionXZAngle(Transform* t, Vector3 target);
float ForwardToTargetPositionXZAngle(Transform* t, Transform* target);

}  // namespace TransformExtensions
}  // namespace wobu
