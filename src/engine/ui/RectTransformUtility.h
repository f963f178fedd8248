#pragma once
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace wobu {

class Camera;
class RectTransform;

// Conversions between screen points (pixels, origin bottom left) and UI rectangles. `camera` is
// the canvas's event camera; nothing for overlay canvases.
class RectTransformUtility {
 public:
  // The screen point on the rectangle's plane in its local space; false when it cannot be found.
  static bool ScreenPointToLocalPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector2& localPoint);
  static bool ScreenPointToWorldPointInRectangle(const RectTransform* rect, Vector2 screenPoint, const Camera* camera,
                                                 Vector3& worldPoint);
  static bool RectangleContainsScreenPoint(const RectTransform* rect, Vector2 screenPoint, const Camera* camera = nullptr);
  static Vector2 WorldToScreenPoint(const Camera* camera, Vector3 world);
};

}  // namespace wobu
