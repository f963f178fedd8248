#pragma once
#include <bitset>
#include <vector>

#include "engine/input/KeyCode.h"
#include "engine/math/Vector2.h"

namespace wobu {

// What the platform (or a test) reports between frames. Screen points are in pixels with the
// origin at the bottom left, y up.
struct InputEvent {
  enum class Type { PointerDown, PointerUp, PointerMove, KeyDown, KeyUp } type;
  Vector2 position{};
  KeyCode key = KeyCode::None;
};

// This frame's input: the primary pointer (mouse button 0 or the first touch) and the keys.
// Events queued since the last frame are applied when the frame begins, so a press and a
// release that both arrive between two frames still show as down and up in one frame.
class Input {
 public:
  static bool GetMouseButtonDown(int button);
  static bool GetMouseButtonUp(int button);
  static bool GetMouseButton(int button);
  static Vector2 mousePosition();
  static int touchCount();
  static bool GetKeyDown(KeyCode key);
  static bool GetKeyUp(KeyCode key);
  static bool GetKey(KeyCode key);
  static bool anyKeyDown();
  // Escape or the platform back key went down this frame.
  static bool BackKeyDown() { return GetKeyDown(KeyCode::Escape); }

  static Input& Current();

  void Queue(const InputEvent& e) { queued_.push_back(e); }
  void BeginFrame();

  bool pointerDown() const { return pointerDown_; }
  bool pointerUp() const { return pointerUp_; }
  bool pointerHeld() const { return pointerHeld_; }
  Vector2 pointerPosition() const { return pointerPosition_; }
  // Where the pointer went down, if it went down this frame (a fast tap may move before the up).
  Vector2 pointerDownPosition() const { return pointerDownPosition_; }
  Vector2 pointerUpPosition() const { return pointerUpPosition_; }

 private:
  std::vector<InputEvent> queued_;
  bool pointerDown_ = false;
  bool pointerUp_ = false;
  bool pointerHeld_ = false;
  Vector2 pointerPosition_{};
  Vector2 pointerDownPosition_{};
  Vector2 pointerUpPosition_{};
  std::bitset<static_cast<size_t>(KeyCode::Count)> held_, down_, up_;
};

}  // namespace wobu
