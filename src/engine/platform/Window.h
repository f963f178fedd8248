#pragma once
#include <string>

struct SDL_Window;
union SDL_Event;

namespace wobu {

struct WindowOptions {
  std::string title = "Wobu Tower";
  int width = 375;   // window points (the drawable area may hold more pixels on high-DPI screens)
  int height = 667;
  bool fullScreen = false;
};

// The game's one desktop window: portrait, resizable, high-DPI aware. It tracks what the
// platform says about it (minimised, hidden, focus) so the loop can stop drawing and wait.
class Window {
 public:
  // Opens the window (initialising SDL's video); check ok() afterwards.
  explicit Window(const WindowOptions& options);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  bool ok() const { return window_ != nullptr; }
  SDL_Window* sdl() const { return window_; }
  // Size in window points (what mouse events are in).
  void GetSize(int& width, int& height) const;
  bool fullScreen() const;
  void SetFullScreen(bool value);
  void ToggleFullScreen() { SetFullScreen(!fullScreen()); }
  float displayDpi() const;

  bool minimized() const { return minimized_; }
  bool hidden() const { return hidden_; }
  bool focused() const { return focused_; }
  // Nothing on screen to draw for (the loop waits on events instead).
  bool idle() const { return minimized_ || hidden_; }
  // The app counts as paused while minimised, hidden or without focus.
  bool paused() const { return minimized_ || hidden_ || !focused_; }
  // Updates the state above from a window event; true when it was one.
  bool Observe(const SDL_Event& event);
  // The window was shown, restored or uncovered since the last call: what it showed may be
  // gone and must be drawn again.
  bool TakeExposed() {
    const bool was = exposed_;
    exposed_ = false;
    return was;
  }

 private:
  SDL_Window* window_ = nullptr;
  bool videoInitialised_ = false;
  bool minimized_ = false;
  bool hidden_ = false;
  bool focused_ = true;
  bool exposed_ = false;
};

}  // namespace wobu
