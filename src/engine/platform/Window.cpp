/*
 * Owns the SDL window and the video subsystem behind it, and turns SDL's window events into a few
 * flags. The constructor may stop halfway, so the other methods check window_ and fall back to
 * harmless answers. Feed each event to Observe(): the minimised, hidden, focus and exposed flags
 * change there, apart from TakeExposed() clearing the last.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include "engine/base/Log.h"

namespace wobu {

Window::Window(const WindowOptions& options) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error(std::string("The window system could not be started: ") + SDL_GetError());
    return;
  }
  // Set before the window is made, so the destructor shuts the subsystem down even when opening
  // the window fails.
  videoInitialised_ = true;
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             options.width > 0 ? options.width : 375, options.height > 0 ? options.height : 667,
                             flags);
  if (!window_) {
    Log::Error(std::string("The window could not be opened: ") + SDL_GetError());
    return;
  }
  SDL_SetWindowMinimumSize(window_, 120, 200);
}

Window::~Window() {
  if (window_) SDL_DestroyWindow(window_);
  if (videoInitialised_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

void Window::GetSize(int& width, int& height) const {
  width = 0;
  height = 0;
  if (window_) SDL_GetWindowSize(window_, &width, &height);
}

bool Window::fullScreen() const {
  // SDL_WINDOW_FULLSCREEN_DESKTOP is more than one bit and includes the plain full-screen bit, so
  // the whole mask is compared.
  return window_ && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void Window::SetFullScreen(bool value) {
  if (!window_ || value == fullScreen()) return;
  if (SDL_SetWindowFullscreen(window_, value ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
    Log::Warning(std::string("Full screen could not be changed: ") + SDL_GetError());
}

float Window::displayDpi() const {
  float ddpi = 0;
  if (window_ && SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window_), &ddpi, nullptr, nullptr) == 0 && ddpi > 0)
    return ddpi;
  // Used without a window, or when SDL cannot tell the density or reports zero.
  return 96.0f;
}

bool Window::Observe(const SDL_Event& e) {
  if (e.type != SDL_WINDOWEVENT || !window_ || e.window.windowID != SDL_GetWindowID(window_)) return false;
  // These may leave the window's picture stale. The flag stays set until TakeExposed(), so several
  // events before one frame cause one redraw.
  if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SHOWN ||
      e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED)
    exposed_ = true;
  switch (e.window.event) {
    case SDL_WINDOWEVENT_MINIMIZED: minimized_ = true; break;
    case SDL_WINDOWEVENT_RESTORED:
    // A minimised window can come back straight to maximised, so both events end that state.
    case SDL_WINDOWEVENT_MAXIMIZED: minimized_ = false; break;
    case SDL_WINDOWEVENT_HIDDEN: hidden_ = true; break;
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED: hidden_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: focused_ = false; break;
    case SDL_WINDOWEVENT_FOCUS_GAINED: focused_ = true; break;
    default: break;
  }
  // True for window events that change no flag as well.
  return true;
}

}  // namespace wobu
