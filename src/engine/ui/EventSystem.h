#pragma once
#include <vector>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/PointerEventData.h"
#include "engine/ui/RaycastResult.h"

namespace wobu {

// Turns the primary pointer of Input into UI events, once per frame: enter and exit as it moves
// over elements, down and up, a click when down and up land on the same element, and a drag
// (begin, drag, end) once it has moved `pixelDragThreshold` pixels while down. Events go to the
// handler interfaces of EventHandlers.h, found up the parent chain from the top-most element under
// the pointer.
//
// One per process: current() finds it, or makes it on an object kept across scene changes (a
// canvas does this when it is enabled). The Space key is not a pointer: it reaches no UI element,
// and the game's tap rule reads it separately.
class EventSystem : public Behaviour {
 public:
  static EventSystem* current();
  // Whether any ray cast target lies under the screen point.
  static bool IsPointerOverUI(Vector2 screenPoint);

  // Every ray cast target under the point, top-most first: overlay canvases over camera canvases,
  // then by camera depth, sorting layer, sorting order, nearness and tree order between
  // canvases, and draw order inside one.
  std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);
  void RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results);

  float pixelDragThreshold = 10.0f;
  // When false, no pointer events are sent (ray casts still work).
  bool sendPointerEvents = true;

  const PointerEventData& pointer() const { return pointer_; }
  // The object the pointer is over (the top-most hit), if any.
  GameObject* hoveredObject() const { return pointer_.pointerEnter.Get(); }

  // Delivers this frame's pointer events (Update does this; once per frame).
  void Process();

  void Update() override;
  void OnDisable() override;

 private:
  RaycastResult FirstHit(Vector2 screenPoint);
  void Press(Vector2 p);
  void Move(Vector2 p);
  void Release(Vector2 p);
  void SetHovered(GameObject* target);

  PointerEventData pointer_;
  std::vector<Ref<GameObject>> hovered_;
  std::vector<RaycastResult> scratch_;
  bool pressed_ = false;
  bool hasPosition_ = false;
  int64_t processedFrame_ = -1;
  Ref<GameObject> lastPress_;
};

}  // namespace wobu
