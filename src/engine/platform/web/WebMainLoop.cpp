#ifdef __EMSCRIPTEN__
// The browser's frame loop: the browser calls one frame per display frame
// (requestAnimationFrame) and nothing here ever waits.

#include <emscripten.h>
#include <emscripten/html5.h>

#include <utility>

#include "engine/Engine.h"
#include "engine/base/Log.h"
#include "engine/platform/MainLoop.h"

namespace wobu {
namespace {

MainLoop::Steps& Current() {
  static MainLoop::Steps steps;
  return steps;
}

bool& FirstFrameTold() {
  static bool told = false;
  return told;
}

void OneFrame() {
  MainLoop::Steps& steps = Current();
  if (steps.frame()) {
    if (!FirstFrameTold()) {
      FirstFrameTold() = true;
      // The page measures the time to the first frame on screen.
      EM_ASM({ if (Module['onFirstFrame']) Module['onFirstFrame'](); });
    }
    return;
  }
  emscripten_cancel_main_loop();
  const int status = steps.finish ? steps.finish() : 0;
  if (steps.teardown) steps.teardown();
  steps = {};
  // The page hears that the game has ended (it shows so, and a test reads the status).
  EM_ASM({ if (Module['onGameEnded']) Module['onGameEnded']($0); }, status);
}

// A hidden tab gets no more display frames, so the game would never hear of it in a frame:
// it is told here, at once, and saves as an app sent to the background does. Coming back is
// seen by the next frame's window events.
EM_BOOL OnVisibilityChange(int, const EmscriptenVisibilityChangeEvent* event, void*) {
  if (event->hidden && Engine::HasCurrent()) Engine::Current().SetApplicationPaused(true);
  return EM_FALSE;
}

}  // namespace

int MainLoop::Run(Steps steps) {
  Current() = std::move(steps);
  emscripten_set_visibilitychange_callback(nullptr, EM_FALSE, OnVisibilityChange);
  // 0 frames a second: the browser's own display rate. Simulating an endless loop leaves this
  // function without returning, so whatever the caller holds on its stack stays alive.
  emscripten_set_main_loop(OneFrame, 0, 1);
  return 0;
}

}  // namespace wobu

#endif
