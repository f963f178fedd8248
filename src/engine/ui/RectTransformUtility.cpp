/*
 * Converts between screen points and a rectangle's world or local space. The containment test
 * builds on the local conversion, which builds on the world conversion, so a null rectangle makes
 * all three return false. Without a camera, screen pixels are taken directly as world x and y.
 */
#include "engine/ui/RectTransformUtility.h"

#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/ui/RectTransform.h"

namespace wobu {

bool RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              const Camera* camera, Vector3& world) {
  if (!rect) return false;
  const Vector3 origin = rect->position();
  if (!camera) {
    world = {p.x, p.y, origin.z};
    return true;
  }
  // The depth is the plain difference in z, which matches a camera that looks along the z axis and
  // a rectangle parallel to its view plane.
  const float distance = origin.z - camera->transform()->position().z;
  world = camera->ScreenToWorldPoint({p.x, p.y, distance});
  return true;
}

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 p,
                                                              const Camera* camera, Vector2& local) {
  Vector3 world;
  if (!ScreenPointToWorldPointInRectangle(rect, p, camera, world)) return false;
  const Vector3 l = rect->InverseTransformPoint(world);
  local = {l.x, l.y};
  return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform* rect, Vector2 p, const Camera* camera) {
  Vector2 local;
  if (!ScreenPointToLocalPointInRectangle(rect, p, camera, local)) return false;
  const Rect r = rect->rect();
  // Points exactly on an edge count as inside, so two touching rectangles both contain their
  // shared edge.
  return local.x >= r.x && local.x <= r.xMax() && local.y >= r.y && local.y <= r.yMax();
}

Vector2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vector3 world) {
  if (!camera) return {world.x, world.y};
  const Vector3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

}  // namespace wobu
