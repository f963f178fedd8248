#pragma once
#include "engine/math/Vector2.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RaycastResult.h"

namespace wobu {

class Camera;

// The primary pointer as the event system sees it, handed to every handler. Positions are screen
// pixels, origin bottom left.
class PointerEventData {
 public:
  Vector2 position;
  // Movement since the last frame.
  Vector2 delta;
  Vector2 pressPosition;
  RaycastResult pointerCurrentRaycast;
  RaycastResult pointerPressRaycast;
  // What the pointer is over, what it pressed (the object that handles the press or the click),
  // the element it went down on, and what it drags.
  Ref<GameObject> pointerEnter;
  Ref<GameObject> pointerPress;
  Ref<GameObject> rawPointerPress;
  Ref<GameObject> pointerDrag;
  bool eligibleForClick = false;
  bool dragging = false;
  // Drags start only after the pointer moved the event system's drag threshold.
  bool useDragThreshold = true;
  int clickCount = 0;
  float clickTime = 0;
  // Set by a handler that took the event (informational).
  bool used = false;

  bool IsPointerMoving() const { return delta.sqrMagnitude() > 0.0f; }
  // The camera of the canvas the press landed on (nothing for overlay canvases).
  Camera* pressEventCamera() const;
  Camera* enterEventCamera() const;
};

}  // namespace wobu
