/*
 * Feeds SDL's events into the engine: pointer and key events go to the input queue, while quit and
 * window events act on the engine directly. Poll drains the SDL queue and Wait sleeps on it, and
 * both pass what they get to Handle. Pointer motion isn't queued as it arrives; the newest
 * position sits in pendingMove_ until Flush sends it. Flush runs ahead of each press, release and
 * key, so the input queue keeps the order in which things happened.
 */
#include "engine/platform/EventPump.h"

#include <SDL.h>

#include "engine/Engine.h"
#include "engine/platform/Screen.h"
#include "engine/platform/Window.h"

namespace wobu {

Vector2 PointerMapping::FromWindow(float x, float y) const {
  // With a window 800 points wide and an output of 1600 pixels, x = 100 becomes pixel 200; a game
  // area starting at 40 and a scale of 0.5 then give 80. A window size of zero skips the division
  // and takes x as output pixels.
  const float px = windowWidth > 0 ? x * outputWidth / windowWidth : x;
  const float py = windowHeight > 0 ? y * outputHeight / windowHeight : y;
  // The area's bottom edge minus py turns y upwards: for an area from 0 to 900, py = 900 gives 0
  // and py = 100 gives 800, before scaling.
  return {(px - area.x) * scale, (area.y + area.height - py) * scale};
}

// Touch positions are fractions of the window, so multiplying by the output size reaches pixels
// without the window's size.
Vector2 PointerMapping::FromNormalized(float x, float y) const {
  return {(x * outputWidth - area.x) * scale, (area.y + area.height - y * outputHeight) * scale};
}

EventPump::EventPump(Window* window) : window_(window) {}

// The range cases carry an offset over, so 'c', two past SDLK_a, becomes KeyCode::A + 2. This
// needs the letters, digits and F1 to F12 to stand consecutively in KeyCode. Keys not covered give
// None, which Handle doesn't queue.
KeyCode EventPump::MapKey(int32_t key) {
  if (key >= SDLK_a && key <= SDLK_z) return static_cast<KeyCode>(static_cast<int>(KeyCode::A) + (key - SDLK_a));
  if (key >= SDLK_0 && key <= SDLK_9)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::Alpha0) + (key - SDLK_0));
  if (key >= SDLK_F1 && key <= SDLK_F12)
    return static_cast<KeyCode>(static_cast<int>(KeyCode::F1) + (key - SDLK_F1));
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK: return KeyCode::Escape;
    case SDLK_SPACE: return KeyCode::Space;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return KeyCode::Return;
    case SDLK_BACKSPACE: return KeyCode::Backspace;
    case SDLK_TAB: return KeyCode::Tab;
    case SDLK_UP: return KeyCode::UpArrow;
    case SDLK_DOWN: return KeyCode::DownArrow;
    case SDLK_LEFT: return KeyCode::LeftArrow;
    case SDLK_RIGHT: return KeyCode::RightArrow;
    default: return KeyCode::None;
  }
}

// Sends at most one move and clears it, so a second call in a row does nothing.
void EventPump::Flush(Engine& engine) {
  if (pendingMove_) {
    engine.input().Queue({InputEvent::Type::PointerMove, *pendingMove_, KeyCode::None});
    pendingMove_.reset();
  }
}

// Runs when the window reports a change. Only a mouse press is ended here; a touch stays active
// until its own finger-up.
void EventPump::UpdatePause(Engine& engine) {
  if (!window_) return;
  if (window_->paused() && mouseDown_) {
    // The release may never reach us once focus is gone; end the press here.
    Flush(engine);
    engine.input().Queue({InputEvent::Type::PointerUp, lastPosition_, KeyCode::None});
    mouseDown_ = false;
  }
  engine.SetApplicationPaused(window_->paused());
}

void EventPump::Handle(const SDL_Event& e, Engine& engine) {
  Input& input = engine.input();
  switch (e.type) {
    case SDL_QUIT: engine.Quit(); break;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) engine.Quit();
      if (window_ && window_->Observe(e)) UpdatePause(engine);
      break;
    case SDL_APP_WILLENTERBACKGROUND: engine.SetApplicationPaused(true); break;
    // Coming to the foreground doesn't always resume: a window that still counts as paused keeps
    // the application paused.
    case SDL_APP_DIDENTERFOREGROUND: engine.SetApplicationPaused(window_ ? window_->paused() : false); break;
    case SDL_MOUSEBUTTONDOWN:
      // SDL can also report a touch as a mouse event under SDL_TOUCH_MOUSEID. The finger cases
      // handle those, so letting them through here would press twice.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) break;
      Flush(engine);
      lastPosition_ = mapping_.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      mouseDown_ = true;
      input.Queue({InputEvent::Type::PointerDown, lastPosition_, KeyCode::None});
      break;
    case SDL_MOUSEBUTTONUP:
      // Without a press on record the release is dropped, for example when UpdatePause has already
      // sent it.
      if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT || !mouseDown_) break;
      Flush(engine);
      lastPosition_ = mapping_.FromWindow(static_cast<float>(e.button.x), static_cast<float>(e.button.y));
      mouseDown_ = false;
      input.Queue({InputEvent::Type::PointerUp, lastPosition_, KeyCode::None});
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which == SDL_TOUCH_MOUSEID) break;
      lastPosition_ = mapping_.FromWindow(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y));
      // Overwrites an earlier unsent move, so ten motions in a row reach the engine as one, at the
      // last position.
      pendingMove_ = lastPosition_;
      break;
    case SDL_FINGERDOWN:
      if (touchActive_) break;  // only the first finger is the pointer
      Flush(engine);
      touchActive_ = true;
      finger_ = static_cast<int64_t>(e.tfinger.fingerId);
      lastPosition_ = mapping_.FromNormalized(e.tfinger.x, e.tfinger.y);
      input.Queue({InputEvent::Type::PointerDown, lastPosition_, KeyCode::None});
      break;
    case SDL_FINGERMOTION:
      if (!touchActive_ || static_cast<int64_t>(e.tfinger.fingerId) != finger_) break;
      lastPosition_ = mapping_.FromNormalized(e.tfinger.x, e.tfinger.y);
      pendingMove_ = lastPosition_;
      break;
    case SDL_FINGERUP:
      // Other fingers lifting must not end the press; only the finger stored at finger-down can.
      if (!touchActive_ || static_cast<int64_t>(e.tfinger.fingerId) != finger_) break;
      Flush(engine);
      touchActive_ = false;
      lastPosition_ = mapping_.FromNormalized(e.tfinger.x, e.tfinger.y);
      input.Queue({InputEvent::Type::PointerUp, lastPosition_, KeyCode::None});
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // Auto-repeat is dropped, so holding a key gives one KeyDown.
      if (e.key.repeat) break;
      const KeyCode key = MapKey(e.key.keysym.sym);
      // Tests the raw SDL key, and doesn't break out, so F11 is also queued as an ordinary key
      // afterwards.
      if (e.type == SDL_KEYDOWN && e.key.keysym.sym == SDLK_F11 && window_) {
        window_->ToggleFullScreen();
        Screen::SetFullScreen(window_->fullScreen());
      }
      if (key == KeyCode::None) break;
      Flush(engine);
      input.Queue({e.type == SDL_KEYDOWN ? InputEvent::Type::KeyDown : InputEvent::Type::KeyUp, {}, key});
      break;
    }
    default: break;
  }
}

void EventPump::Poll(Engine& engine) {
  SDL_Event e;
  while (SDL_PollEvent(&e)) Handle(e, engine);
  Flush(engine);
}

bool EventPump::Wait(Engine& engine, double seconds) {
  const Uint64 start = SDL_GetTicks64();
  const double until = static_cast<double>(start) + seconds * 1000.0;
  SDL_Event e;
  for (;;) {
    const double left = until - static_cast<double>(SDL_GetTicks64());
    // Less than a millisecond would be cut to a timeout of 0 by the cast below, so the wait counts
    // as over.
    if (left < 1.0) return false;
    if (!SDL_WaitEventTimeout(&e, static_cast<int>(left))) return false;
    Handle(e, engine);
    // Motion goes round again with the time that is left, measured against the fixed end, so a
    // moving mouse neither ends nor lengthens the wait. The gathered move stays pending for a
    // later Flush.
    if (e.type != SDL_MOUSEMOTION && e.type != SDL_FINGERMOTION) return true;
  }
}

}  // namespace wobu
