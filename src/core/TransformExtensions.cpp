/*
 * Implements the non-template helpers that search, edit and measure transforms in the object tree.
 * Searches and layer changes recurse through the `children()` of game objects, and name searches
 * gather their matches before a callback runs. Axis edits read a whole vector, replace one
 * component through `With` and write the vector back; the public X, Y and Z functions only choose
 * the axis index and the kind of vector. Distance tests read positions and change nothing. The
 * public functions accept a null transform, while the recursive helpers need a valid object, so
 * the null test comes before they are called.
 */
#include "core/TransformExtensions.h"

#include <algorithm>
#include <cmath>

#include "core/Vector3Extensions.h"
#include "engine/base/Log.h"
// The layer-name table comes with the physics module; until it is in the tree no name is known.
#include "engine/physics/LayerMask.h"

namespace wobu {
namespace TransformExtensions {
namespace {

// Works on its by-value copy, so the caller's vector is untouched. Axis 0 is x, 1 is y and any
// other index falls to z: With({1, 2, 3}, 1, 9) gives {1, 9, 3}.
Vector3 With(Vector3 v, int axis, float value) {
  (axis == 0 ? v.x : axis == 1 ? v.y : v.z) = value;
  return v;
}
float Get(Vector3 v, int axis) { return axis == 0 ? v.x : axis == 1 ? v.y : v.z; }

void SetPositionAxis(Transform* t, int axis, float value) {
  if (t) t->SetPosition(With(t->position(), axis, value));
}
// Reads the current value, adds and writes the full vector back: y = 2 with amount 3 becomes 5,
// while x and z are written back as read.
void AddPositionAxis(Transform* t, int axis, float amount) {
  if (t) t->SetPosition(With(t->position(), axis, Get(t->position(), axis) + amount));
}
void SetLocalPositionAxis(Transform* t, int axis, float value) {
  if (t) t->SetLocalPosition(With(t->localPosition(), axis, value));
}
void AddLocalPositionAxis(Transform* t, int axis, float amount) {
  if (t) t->SetLocalPosition(With(t->localPosition(), axis, Get(t->localPosition(), axis) + amount));
}
// The setter takes all three angles together, so the other two are written back just as
// `eulerAngles()` reports them at this moment.
void SetEulerAxis(Transform* t, int axis, float value) {
  if (t) t->SetEulerAngles(With(t->eulerAngles(), axis, value));
}
void AddEulerAxis(Transform* t, int axis, float amount) {
  if (t) t->SetEulerAngles(With(t->eulerAngles(), axis, Get(t->eulerAngles(), axis) + amount));
}
void SetLocalEulerAxis(Transform* t, int axis, float value) {
  if (t) t->SetLocalEulerAngles(With(t->localEulerAngles(), axis, value));
}
void AddLocalEulerAxis(Transform* t, int axis, float amount) {
  if (t) t->SetLocalEulerAngles(With(t->localEulerAngles(), axis, Get(t->localEulerAngles(), axis) + amount));
}
void SetLocalScaleAxis(Transform* t, int axis, float value) {
  if (t) t->SetLocalScale(With(t->localScale(), axis, value));
}
// Scales relative to the current value, so a factor of 1 changes nothing and a factor of 0
// flattens the axis, after which no further multiplication can bring it back.
void MulLocalScaleAxis(Transform* t, int axis, float factor) {
  if (t) t->SetLocalScale(With(t->localScale(), axis, Get(t->localScale(), axis) * factor));
}

// The limit is inclusive: 2 and 5 are near for max 3. A negative max or a NaN coordinate gives
// false.
bool AxisNear(Vector3 a, Vector3 b, int axis, float max) { return std::fabs(Get(a, axis) - Get(b, axis)) <= max; }

// Appends matches below `go`, not `go` itself, each parent before its descendants. With
// `firstOnly`, `out` must come in empty, since an entry already there ends the search at once.
void CollectByName(const GameObject* go, const std::string& name, std::vector<Ref<Transform>>& out, bool firstOnly) {
  for (const auto& child : go->children()) {
    // Stops the remaining siblings once a deeper call has found the match; that call's own return
    // only ends its own level.
    if (firstOnly && !out.empty()) return;
    if (child->name() == name) {
      out.emplace_back(child->transform());
      if (firstOnly) return;
    }
    // Also descends into a child that matched, so when collecting all, a match nested under
    // another match is found too.
    CollectByName(child.get(), name, out, firstOnly);
  }
}

void CollectAll(const GameObject* go, std::vector<Transform*>& out) {
  for (const auto& child : go->children()) {
    out.push_back(child->transform());
    CollectAll(child.get(), out);
  }
}

// Sets the layer on `go` itself before going down, so inactive descendants that the tree holds are
// changed as well.
void SetLayerRecursive(GameObject* go, int layer) {
  go->SetLayer(layer);
  for (const auto& child : go->children()) SetLayerRecursive(child.get(), layer);
}

}  // namespace

bool FindChildrensByName(Transform* t, const std::string& name, const std::function<void(Transform*)>& onFound) {
  if (!t) return false;
  std::vector<Ref<Transform>> found;
  CollectByName(t->gameObject(), name, found, true);
  if (found.empty()) return false;
  // The callback is optional; without it the call is a plain test of whether the name exists.
  if (onFound) onFound(found.front());
  return true;
}

bool FindAllChildrensByName(Transform* t, const std::string& name, const std::function<void(Transform*)>& onFound) {
  if (!t) return false;
  std::vector<Ref<Transform>> found;
  CollectByName(t->gameObject(), name, found, false);
  // Each reference is resolved just before its own call, because an earlier callback may have
  // destroyed that object.
  if (onFound)
    for (const Ref<Transform>& ref : found)
      if (Transform* match = ref.Get()) onFound(match);
  // Counts what the search collected, so the result is true even if callbacks destroyed some
  // matches before their turn.
  return !found.empty();
}

std::vector<Transform*> AllChildrens(Transform* t) {
  std::vector<Transform*> out;
  if (t) CollectAll(t->gameObject(), out);
  return out;
}

void DestroyAllChildrens(Transform* t) {
  if (!t) return;
  // The count is read again each round and index 0 is always taken, because the list shrinks as
  // children go: 3 children give counts 3, 2, 1, 0.
  while (t->childCount() > 0) {
    const int before = t->childCount();
    DestroyImmediate(t->GetChild(0)->gameObject());
    // Without progress the loop would never end, so it logs and stops, leaving the remaining
    // children in place.
    if (t->childCount() >= before) {
      Log::Error("DestroyAllChildrens: a child of " + t->gameObject()->name() + " could not be destroyed");
      return;
    }
  }
}

void SetLayer(Transform* t, int layer) {
  if (t) SetLayerRecursive(t->gameObject(), layer);
}

void SetLayer(Transform* t, const std::string& layerName) {
  // The name is resolved before the transform is looked at, so an unknown name is logged even for
  // a null transform.
  const int layer = LayerMask::NameToLayer(layerName);
  if (layer < 0) {
    Log::Error("SetLayer: no layer is named \"" + layerName + "\"");
    return;
  }
  SetLayer(t, layer);
}

void AddChildKeepState(Transform* parent, Transform* child) { SetParentKeepState(child, parent); }

void SetParentKeepState(Transform* child, Transform* parent) {
  if (!child) return;
  // World values must be read before `SetParent`, since they depend on the parent chain. The scale
  // kept is the local one, so a child of scale 1 moved under a parent of scale 2 appears larger.
  const Vector3 position = child->position();
  const Vector3 euler = child->eulerAngles();
  const Vector3 scale = child->localScale();
  child->SetParent(parent);
  child->SetPosition(position);
  child->SetEulerAngles(euler);
  child->SetLocalScale(scale);
}

// Collects names from the object up to its root, then joins them in reverse: Hand, Arm, Body
// becomes "Body/Arm/Hand". Only pointers to the names are held, so the tree must not change during
// the walk. A null transform gives an empty path.
std::string GetPath(Transform* t) {
  std::vector<const std::string*> names;
  for (const GameObject* go = t ? t->gameObject() : nullptr; go; go = go->parent()) names.push_back(&go->name());
  std::string path;
  for (auto it = names.rbegin(); it != names.rend(); ++it) {
    if (!path.empty()) path += '/';
    path += **it;
  }
  return path;
}

void SetPositionX(Transform* t, float x) { SetPositionAxis(t, 0, x); }
void SetPositionY(Transform* t, float y) { SetPositionAxis(t, 1, y); }
void SetPositionZ(Transform* t, float z) { SetPositionAxis(t, 2, z); }
void AddPositionX(Transform* t, float x) { AddPositionAxis(t, 0, x); }
void AddPositionY(Transform* t, float y) { AddPositionAxis(t, 1, y); }
void AddPositionZ(Transform* t, float z) { AddPositionAxis(t, 2, z); }
void SetLocalPositionX(Transform* t, float x) { SetLocalPositionAxis(t, 0, x); }
void SetLocalPositionY(Transform* t, float y) { SetLocalPositionAxis(t, 1, y); }
void SetLocalPositionZ(Transform* t, float z) { SetLocalPositionAxis(t, 2, z); }
void AddLocalPositionX(Transform* t, float x) { AddLocalPositionAxis(t, 0, x); }
void AddLocalPositionY(Transform* t, float y) { AddLocalPositionAxis(t, 1, y); }
void AddLocalPositionZ(Transform* t, float z) { AddLocalPositionAxis(t, 2, z); }
void SetEulerAnglesX(Transform* t, float x) { SetEulerAxis(t, 0, x); }
void SetEulerAnglesY(Transform* t, float y) { SetEulerAxis(t, 1, y); }
void SetEulerAnglesZ(Transform* t, float z) { SetEulerAxis(t, 2, z); }
void AddEulerAnglesX(Transform* t, float x) { AddEulerAxis(t, 0, x); }
void AddEulerAnglesY(Transform* t, float y) { AddEulerAxis(t, 1, y); }
void AddEulerAnglesZ(Transform* t, float z) { AddEulerAxis(t, 2, z); }
void SetLocalEulerAnglesX(Transform* t, float x) { SetLocalEulerAxis(t, 0, x); }
void SetLocalEulerAnglesY(Transform* t, float y) { SetLocalEulerAxis(t, 1, y); }
void SetLocalEulerAnglesZ(Transform* t, float z) { SetLocalEulerAxis(t, 2, z); }
void AddLocalEulerAnglesX(Transform* t, float x) { AddLocalEulerAxis(t, 0, x); }
void AddLocalEulerAnglesY(Transform* t, float y) { AddLocalEulerAxis(t, 1, y); }
void AddLocalEulerAnglesZ(Transform* t, float z) { AddLocalEulerAxis(t, 2, z); }
void SetLocalScaleX(Transform* t, float x) { SetLocalScaleAxis(t, 0, x); }
void SetLocalScaleY(Transform* t, float y) { SetLocalScaleAxis(t, 1, y); }
void SetLocalScaleZ(Transform* t, float z) { SetLocalScaleAxis(t, 2, z); }
void MulLocalScaleX(Transform* t, float x) { MulLocalScaleAxis(t, 0, x); }
void MulLocalScaleY(Transform* t, float y) { MulLocalScaleAxis(t, 1, y); }
void MulLocalScaleZ(Transform* t, float z) { MulLocalScaleAxis(t, 2, z); }
void SetLocalScale(Transform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale, scale});
}
// Adds rather than multiplies, so proportions change: {1, 2, 3} with 0.5 becomes {1.5, 2.5, 3.5}.
void AddLocalScale(Transform* t, float amount) {
  if (t) t->SetLocalScale(t->localScale() + Vector3{amount, amount, amount});
}

// A null on either side gives false, so false does not prove that two objects are far apart.
bool NearCheck(Transform* t, Transform* other, float max) {
  return t && other && Vector3Extensions::NearCheck(t->position(), other->position(), max);
}
bool NearCheck(Transform* t, Vector3 point, float max) {
  return t && Vector3Extensions::NearCheck(t->position(), point, max);
}
// Ignores the other axes: (0, 0, 0) and (1, 50, 0) are near in X for max 1.
bool NearCheckX(Transform* t, Transform* other, float max) {
  return t && other && AxisNear(t->position(), other->position(), 0, max);
}
bool NearCheckX(Transform* t, Vector3 point, float max) { return t && AxisNear(t->position(), point, 0, max); }
bool NearCheckY(Transform* t, Transform* other, float max) {
  return t && other && AxisNear(t->position(), other->position(), 1, max);
}
bool NearCheckY(Transform* t, Vector3 point, float max) { return t && AxisNear(t->position(), point, 1, max); }
bool NearCheckZ(Transform* t, Transform* other, float max) {
  return t && other && AxisNear(t->position(), other->position(), 2, max);
}
bool NearCheckZ(Transform* t, Vector3 point, float max) { return t && AxisNear(t->position(), point, 2, max); }
// Compares the raw local positions, each relative to its own parent, so the result is a real
// distance only when both share a parent space.
bool LocalNearCheck(Transform* t, Transform* other, float max) {
  return t && other && Vector3Extensions::NearCheck(t->localPosition(), other->localPosition(), max);
}
bool LocalNearCheck(Transform* t, Vector3 point, float max) {
  return t && Vector3Extensions::NearCheck(t->localPosition(), point, max);
}
bool LocalNearCheckX(Transform* t, Transform* other, float max) {
  return t && other && AxisNear(t->localPosition(), other->localPosition(), 0, max);
}
bool LocalNearCheckX(Transform* t, Vector3 point, float max) {
  return t && AxisNear(t->localPosition(), point, 0, max);
}
bool LocalNearCheckY(Transform* t, Transform* other, float max) {
  return t && other && AxisNear(t->localPosition(), other->localPosition(), 1, max);
}
bool LocalNearCheckY(Transform* t, Vector3 point, float max) {
  return t && AxisNear(t->localPosition(), point, 1, max);
}
bool LocalNearCheckZ(Transform* t, Transform* other, float max) {
  return t && other && AxisNear(t->localPosition(), other->localPosition(), 2, max);
}
bool LocalNearCheckZ(Transform* t, Vector3 point, float max) {
  return t && AxisNear(t->localPosition(), point, 2, max);
}

// A null transform gives 0, which a caller can't tell from a target straight ahead.
float ForwardToTargetPositionXZAngle(Transform* t, Vector3 target) {
  if (!t) return 0.0f;
  return Vector3Extensions::ForwardToTargetPositionXZAngle(t->position(), t->forward(), target);
}
float ForwardToTargetPositionXZAngle(Transform* t, Transform* target) {
  return target ? ForwardToTargetPositionXZAngle(t, target->position()) : 0.0f;
}

}  // namespace TransformExtensions
}  // namespace wobu
