#pragma once
#include <cstdint>
#include <optional>

#include "engine/input/KeyCode.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"

union SDL_Event;

namespace wobu {

class Engine;
class Window;

// How a platform position becomes a screen point: window points -> output pixels (high-DPI
// screens have more pixels than points) -> pixels of the letterboxed game area, origin bottom
// left, y up. Points outside the game area come out below 0 or beyond its size.
struct PointerMapping {
  float windowWidth = 1;
  float windowHeight = 1;
  float outputWidth = 1;
  float outputHeight = 1;
  Rect area{0, 0, 1, 1};  // the game area in output pixels, origin top left
  float scale = 1.0f;     // the drawing resolution's share of the game area

  Vector2 FromWindow(float x, float y) const;
  // A touch position, normalised over the window (0..1, origin top left).
  Vector2 FromNormalized(float x, float y) const;
};

// Turns the platform's events into the engine's: the primary pointer (left mouse button or the
// first finger) and keys go into Input's queue raw (no UI filtering here); Escape and the
// Android back key both arrive as KeyCode::Escape; F11 also toggles full screen; minimising,
// hiding or losing focus pauses the application and the window's close quits.
class EventPump {
 public:
  // `window` may be null (tests hand events in through Handle).
  explicit EventPump(Window* window);

  void SetMapping(const PointerMapping& mapping) { mapping_ = mapping; }
  const PointerMapping& mapping() const { return mapping_; }

  // Drains the platform's queue.
  void Poll(Engine& engine);
  // Sleeps on the platform's queue for up to `seconds`, handling what arrives; returns early
  // (true) on anything but pointer motion, which only waits for the next frame.
  bool Wait(Engine& engine, double seconds);
  void Handle(const SDL_Event& event, Engine& engine);
  // Sends any pointer motion gathered so far (motions are coalesced between presses).
  void Flush(Engine& engine);

  static KeyCode MapKey(int32_t sdlKeycode);

 private:
  void UpdatePause(Engine& engine);

  Window* window_;
  PointerMapping mapping_;
  bool mouseDown_ = false;
  bool touchActive_ = false;
  int64_t finger_ = 0;
  Vector2 lastPosition_{};
  std::optional<Vector2> pendingMove_;
};

}  // namespace wobu
