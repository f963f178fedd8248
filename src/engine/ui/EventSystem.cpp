/*
 * Process reads one frame of pointer state and turns it into calls to Press, Move and Release,
 * which share pointer_, the record handed to the handlers. Press and Move ray cast through the
 * canvases, take the top-most hit and update the hover chain before sending their own events.
 * Press stores the pressed object and the drag candidate, Move may turn the candidate into a drag,
 * and Release ends both and clears them. Handlers can destroy objects, so targets are held as Ref
 * and fetched again between calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/object/Transform.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/ExecuteEvents.h"

namespace wobu {
namespace {

Ref<EventSystem>& Instance() {
  static Ref<EventSystem> instance;
  return instance;
}

// Where an object stands in the loaded scenes' tree order, for ties between canvases.
std::vector<int> TreePath(const GameObject* go) {
  // Indices are gathered from the object up to its root and then reversed behind the scene's
  // index. Sibling 1 under root 0 in scene 0 gives {0, 0, 1}, so comparing paths puts a parent
  // before its children.
  std::vector<int> path;
  for (const GameObject* g = go; g; g = g->parent()) path.push_back(g->transform()->GetSiblingIndex());
  int sceneIndex = 0;
  const auto scenes = SceneManager::Instance().LoadedScenes();
  for (size_t i = 0; i < scenes.size(); ++i)
    if (scenes[i] == go->scene()) sceneIndex = static_cast<int>(i);
  path.push_back(sceneIndex);
  std::reverse(path.begin(), path.end());
  return path;
}

// Sort keys that belong to the canvas; sorting layer and order are read from the hits themselves.
// Without a camera the depth stays 0.
struct CanvasOrder {
  bool overlay = true;
  float cameraDepth = 0;
  float z = 0;
  std::vector<int> path;
};

}  // namespace

EventSystem* EventSystem::current() {
  Ref<EventSystem>& instance = Instance();
  if (EventSystem* es = instance.Get()) return es;
  // Searching before creating adopts an event system that already exists instead of adding a
  // second one.
  if (EventSystem* found = GameObject::FindObjectOfType<EventSystem>(true)) {
    instance = found;
    return found;
  }
  GameObject* go = GameObject::Create("EventSystem");
  DontDestroyOnLoad(go);
  instance = go->AddComponent<EventSystem>();
  return instance.Get();
}

bool EventSystem::IsPointerOverUI(Vector2 screenPoint) { return !current()->RaycastAll(screenPoint).empty(); }

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
  PointerEventData data;
  data.position = screenPoint;
  std::vector<RaycastResult> out;
  RaycastAll(data, out);
  return out;
}

void EventSystem::RaycastAll(const PointerEventData& eventData, std::vector<RaycastResult>& results) {
  results.clear();
  // Rectangles have to be laid out before they are tested, or hits could be judged against old
  // positions.
  Canvas::ForceUpdateCanvases();
  const auto canvases = Canvas::allCanvases();
  for (const Canvas* c : canvases) c->CollectHits(eventData.position, results);
  if (results.size() < 2) return;
  // The canvases' own order, worked out once per canvas that was hit.
  std::vector<std::pair<const Canvas*, CanvasOrder>> orders;
  auto orderOf = [&](const Canvas* c) -> const CanvasOrder& {
    for (const auto& o : orders)
      if (o.first == c) return o.second;
    CanvasOrder o;
    o.overlay = c->effectiveMode() == CanvasRenderMode::ScreenSpaceOverlay;
    if (Camera* cam = c->eventCamera()) o.cameraDepth = cam->depth();
    o.z = c->transform()->position().z;
    o.path = TreePath(c->gameObject());
    orders.push_back({c, std::move(o)});
    return orders.back().second;
  };
  // Fills the table before sorting. The comparator holds two references into orders at once, and
  // an insertion during the second lookup could reallocate the vector and leave the first
  // dangling.
  for (const RaycastResult& r : results) orderOf(r.canvas.Get());
  // Each key decides only when the earlier ones tie. Smaller z wins, but a larger path wins, so
  // canvas {0, 2} comes before {0, 1}. Within one canvas only depth counts, and full ties keep the
  // order in which they were collected.
  std::stable_sort(results.begin(), results.end(), [&](const RaycastResult& a, const RaycastResult& b) {
    const Canvas* ca = a.canvas.Get();
    const Canvas* cb = b.canvas.Get();
    if (ca != cb) {
      const CanvasOrder& oa = orderOf(ca);
      const CanvasOrder& ob = orderOf(cb);
      if (oa.overlay != ob.overlay) return oa.overlay;
      if (!oa.overlay && oa.cameraDepth != ob.cameraDepth) return oa.cameraDepth > ob.cameraDepth;
      if (a.sortingLayer != b.sortingLayer) return a.sortingLayer > b.sortingLayer;
      if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
      if (!oa.overlay && oa.z != ob.z) return oa.z < ob.z;
      if (oa.path != ob.path) return oa.path > ob.path;
    }
    return a.depth > b.depth;
  });
}

RaycastResult EventSystem::FirstHit(Vector2 p) {
  PointerEventData data;
  data.position = p;
  RaycastAll(data, scratch_);
  // Copied out, because the next cast overwrites scratch_.
  return scratch_.empty() ? RaycastResult{} : scratch_.front();
}

void EventSystem::Update() { Process(); }

void EventSystem::Process() {
  // A second call in the same frame does nothing, so a press is not delivered twice. The frame is
  // marked even while events are off, so switching them on takes effect from the next unprocessed
  // frame.
  if (processedFrame_ == Time::frameCount()) return;
  processedFrame_ = Time::frameCount();
  if (!sendPointerEvents) return;
  Input& in = Input::Current();
  const bool down = in.pointerDown();
  const bool up = in.pointerUp();
  if (down && up) {
    // Both in one frame: still held means it was let go and pressed again, else a tap.
    if (in.pointerHeld()) {
      Release(in.pointerUpPosition());
      Press(in.pointerDownPosition());
      Move(in.pointerPosition());
    } else {
      Press(in.pointerDownPosition());
      Release(in.pointerUpPosition());
    }
  } else if (down) {
    Press(in.pointerDownPosition());
    Move(in.pointerPosition());
  } else if (up) {
    Release(in.pointerUpPosition());
  } else if (in.pointerHeld() || hasPosition_ || !(in.pointerPosition() == Vector2{})) {
    // Until a position has been recorded, an unheld pointer at exactly (0, 0) is ignored.
    // Afterwards this runs even for a still pointer, so elements that move under it get enter and
    // exit.
    Move(in.pointerPosition());
  }
}

void EventSystem::SetHovered(GameObject* target) {
  // A null target returns early only if the chain is empty too: pointerEnter also reads null when
  // its object is gone, and the remaining parents still need their exit.
  if (target == pointer_.pointerEnter.Get() && (target || hovered_.empty())) return;
  // Handlers may destroy objects: hold everything by reference.
  std::vector<Ref<GameObject>> chain;
  // The chain holds the target and its ancestors. Going from one button to its sibling exits the
  // first and enters the second, while their shared parent hears neither.
  for (GameObject* g = target; g; g = g->parent()) chain.emplace_back(g);
  // Leave what is no longer under the pointer, deepest first.
  std::vector<Ref<GameObject>> old = hovered_;
  for (auto& ref : old) {
    GameObject* g = ref.Get();
    if (!g || std::any_of(chain.begin(), chain.end(), [&](const Ref<GameObject>& r) { return r.Get() == g; })) continue;
    ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(pointer_); });
  }
  // Switched between the two loops, so exit handlers still see the old object and enter handlers
  // the new one.
  pointer_.pointerEnter = chain.empty() ? Ref<GameObject>() : chain.front();
  for (auto& ref : chain) {
    GameObject* g = ref.Get();
    if (!g) continue;
    const bool was = std::any_of(old.begin(), old.end(), [&](const Ref<GameObject>& r) { return r.Get() == g; });
    if (was) continue;
    ExecuteEvents::Execute<IPointerEnterHandler>(g, [&](IPointerEnterHandler& h) { h.OnPointerEnter(pointer_); });
  }
  hovered_ = std::move(chain);
}

void EventSystem::Press(Vector2 p) {
  // A press arriving while another is open ends that one first, at its last position, so its
  // object still gets its up event.
  if (pressed_) Release(pointer_.position);
  pointer_.delta = hasPosition_ ? p - pointer_.position : Vector2{};
  pointer_.position = p;
  hasPosition_ = true;
  const RaycastResult hit = FirstHit(p);
  pointer_.pointerCurrentRaycast = hit;
  SetHovered(hit.gameObject.Get());
  Ref<GameObject> target = hit.gameObject;
  pointer_.eligibleForClick = true;
  // Cleared only after the hover update, so enter and exit handlers see the movement to this point
  // but the down handler sees none.
  pointer_.delta = {};
  pointer_.dragging = false;
  pointer_.useDragThreshold = true;
  pointer_.pressPosition = p;
  pointer_.pointerPressRaycast = hit;
  pointer_.used = false;
  pressed_ = true;
  Ref<GameObject> pressedObject = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
      target.Get(), [&](IPointerDownHandler& h) { h.OnPointerDown(pointer_); });
  // An object that handles clicks but not downs still becomes the pressed object, which Release
  // needs to send a click.
  if (!pressedObject) pressedObject = ExecuteEvents::GetEventHandler<IPointerClickHandler>(target.Get());
  const float now = Time::unscaledTime();
  // The gap is measured from the previous press: presses on one object at 1.0, 1.2 and 1.4 seconds
  // count 1, 2, 3, and one at 2.0 starts again at 1.
  if (pressedObject && pressedObject.Get() == lastPress_.Get() && now - pointer_.clickTime < 0.3f) {
    ++pointer_.clickCount;
  } else {
    pointer_.clickCount = 1;
  }
  pointer_.clickTime = now;
  lastPress_ = pressedObject;
  pointer_.pointerPress = pressedObject;
  pointer_.rawPointerPress = target;
  // Looked up separately from the press, so it may be another object, such as a draggable parent
  // around a button.
  pointer_.pointerDrag = ExecuteEvents::GetEventHandler<IDragHandler>(target.Get());
  if (GameObject* drag = pointer_.pointerDrag.Get())
    ExecuteEvents::Execute<IInitializePotentialDragHandler>(
        drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(pointer_); });
}

void EventSystem::Move(Vector2 p) {
  pointer_.delta = hasPosition_ ? p - pointer_.position : Vector2{};
  pointer_.position = p;
  hasPosition_ = true;
  const RaycastResult hit = FirstHit(p);
  pointer_.pointerCurrentRaycast = hit;
  SetHovered(hit.gameObject.Get());
  if (!pressed_ || !pointer_.pointerDrag) return;
  GameObject* drag = pointer_.pointerDrag.Get();
  bool began = false;
  if (!pointer_.dragging) {
    const float moved = (p - pointer_.pressPosition).magnitude();
    // Distance is taken from the press point, not the last position: with a threshold of 10, steps
    // of 6 and 5 pixels in one direction start the drag at 11.
    if (pointer_.useDragThreshold && moved < pixelDragThreshold) return;
    ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(pointer_); });
    pointer_.dragging = true;
    began = true;
  }
  // A drag takes the press away from a control it started on, so that control does not click.
  if (pointer_.pointerPress.Get() != pointer_.pointerDrag.Get()) {
    if (GameObject* press = pointer_.pointerPress.Get())
      ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
    // Skipped when one object is both pressed and dragged, so it stays eligible for a click after
    // the drag.
    pointer_.eligibleForClick = false;
    pointer_.pointerPress = nullptr;
    pointer_.rawPointerPress = nullptr;
  }
  // The first drag event follows begin even if the pointer does not count as moving; later ones
  // need movement.
  if (GameObject* d = pointer_.pointerDrag.Get(); d && (began || pointer_.IsPointerMoving()))
    ExecuteEvents::Execute<IDragHandler>(d, [&](IDragHandler& h) { h.OnDrag(pointer_); });
}

void EventSystem::Release(Vector2 p) {
  if (!pressed_) return;
  // Brings hover and drag up to the release point before the up event is sent.
  if (!(p == pointer_.position)) Move(p);
  pointer_.position = p;
  const RaycastResult hit = pointer_.pointerCurrentRaycast.isValid() && p == pointer_.pointerCurrentRaycast.screenPosition
                                ? pointer_.pointerCurrentRaycast
                                : FirstHit(p);
  pointer_.pointerCurrentRaycast = hit;
  if (GameObject* press = pointer_.pointerPress.Get())
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(pointer_); });
  // Searched upwards from the hit, so pressing one child of a button and releasing over another
  // still clicks it.
  GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit.gameObject.Get());
  // Read again because the up handler may have destroyed the object.
  GameObject* press = pointer_.pointerPress.Get();
  if (press && press == clickHandler && pointer_.eligibleForClick)
    ExecuteEvents::Execute<IPointerClickHandler>(press, [&](IPointerClickHandler& h) { h.OnPointerClick(pointer_); });
  if (GameObject* drag = pointer_.pointerDrag.Get(); drag && pointer_.dragging)
    ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(pointer_); });
  // Reset after the last handler, so up, click and end drag can still read these fields.
  // lastPress_ survives to count the next click.
  pointer_.eligibleForClick = false;
  pointer_.pointerPress = nullptr;
  pointer_.rawPointerPress = nullptr;
  pointer_.pointerDrag = nullptr;
  pointer_.dragging = false;
  pressed_ = false;
}

void EventSystem::OnDisable() {
  // Ends the open press before the hover, so controls are not left pressed or hovered while no
  // further events arrive.
  if (pressed_) Release(pointer_.position);
  SetHovered(nullptr);
}

}  // namespace wobu
