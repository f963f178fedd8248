/*
 * Turns the events queued between frames into pointer and key state. BeginFrame clears the down
 * and up marks, replays the queue in order and empties it, while held state carries over. The
 * static queries read the Input of the current Engine, so their answers hold until its next
 * BeginFrame.
 */
#include "engine/input/Input.h"

#include "engine/Engine.h"

namespace wobu {

Input& Input::Current() { return Engine::Current().input(); }

void Input::BeginFrame() {
  pointerDown_ = false;
  pointerUp_ = false;
  down_.reset();
  up_.reset();
  for (const InputEvent& e : queued_) {
    const size_t k = static_cast<size_t>(e.key);
    switch (e.type) {
      case InputEvent::Type::PointerDown:
        pointerDown_ = true;
        pointerHeld_ = true;
        pointerPosition_ = e.position;
        pointerDownPosition_ = e.position;
        break;
      case InputEvent::Type::PointerUp:
        pointerUp_ = true;
        pointerHeld_ = false;
        pointerPosition_ = e.position;
        pointerUpPosition_ = e.position;
        break;
      case InputEvent::Type::PointerMove: pointerPosition_ = e.position; break;
      case InputEvent::Type::KeyDown:
        // A repeated KeyDown for a held key gives no second down mark, and codes outside the
        // bitset are ignored.
        if (k < held_.size() && !held_[k]) {
          down_[k] = true;
          held_[k] = true;
        }
        break;
      case InputEvent::Type::KeyUp:
        if (k < held_.size()) {
          up_[k] = true;
          held_[k] = false;
        }
        break;
    }
  }
  queued_.clear();
}

bool Input::GetMouseButtonDown(int button) { return button == 0 && Current().pointerDown_; }
bool Input::GetMouseButtonUp(int button) { return button == 0 && Current().pointerUp_; }
bool Input::GetMouseButton(int button) { return button == 0 && Current().pointerHeld_; }
Vector2 Input::mousePosition() { return Current().pointerPosition_; }
// pointerDown_ counts too, so a tap that began and ended between two frames still shows as one
// touch.
int Input::touchCount() { return Current().pointerHeld_ || Current().pointerDown_ ? 1 : 0; }
// There is no range check in the key queries: the key must lie below KeyCode::Count.
bool Input::GetKeyDown(KeyCode key) { return Current().down_[static_cast<size_t>(key)]; }
bool Input::GetKeyUp(KeyCode key) { return Current().up_[static_cast<size_t>(key)]; }
bool Input::GetKey(KeyCode key) { return Current().held_[static_cast<size_t>(key)]; }
bool Input::anyKeyDown() { return Current().down_.any() || Current().pointerDown_; }

}  // namespace wobu
