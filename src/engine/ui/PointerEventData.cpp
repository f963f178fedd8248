/*
 * Finds the event camera through the canvas stored in a raycast result, giving null when that
 * canvas reference is empty.
 */
#include "engine/ui/PointerEventData.h"

#include "engine/ui/Canvas.h"

namespace wobu {

Camera* PointerEventData::pressEventCamera() const {
  const Canvas* c = pointerPressRaycast.canvas.Get();
  return c ? c->eventCamera() : nullptr;
}

Camera* PointerEventData::enterEventCamera() const {
  const Canvas* c = pointerCurrentRaycast.canvas.Get();
  return c ? c->eventCamera() : nullptr;
}

}  // namespace wobu
