/*
 * Decides how long the main thread may rest between frames. The engine's and window's state is
 * gathered into Facts, the pure overload turns those into a rate, and WaitForNextFrame sleeps for
 * whatever the frame has left over.
 */
#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderModule.h"

namespace wobu {

int FramePacer::FrameRate(const Facts& f) {
  // A target of zero or less means none was set, and 60 stands in.
  const int target = f.targetFrameRate > 0 ? f.targetFrameRate : 60;
  if (!f.window) return target;
  if (f.hidden) return std::min(target, kHiddenFrameRate);
  int rate = target;
  // The limits combine through min, so the lowest wins whatever the order: a target of 60,
  // unfocused and resting, gives 10, and a target of 5 stays 5.
  if (!f.focused && !f.runInBackground) rate = std::min(rate, kUnfocusedFrameRate);
  if (f.skipsUnchangedFrames && f.framesUnchanged >= kRestAfterFrames && !f.frameBoundSequences)
    rate = std::min(rate, kRestingFrameRate);
  return rate;
}

int FramePacer::FrameRate(const Engine& engine, const RenderModule* render) {
  Facts f;
  f.targetFrameRate = engine.targetFrameRate();
  f.runInBackground = engine.runInBackground();
  f.frameBoundSequences = engine.scheduler().FrameBoundCount() > 0;
  // Without a render module or window, Facts keeps window = false and the target rate holds.
  if (const Window* window = render ? render->window() : nullptr) {
    f.window = true;
    f.hidden = window->idle();
    f.focused = window->focused();
    f.skipsUnchangedFrames = render->options().skipUnchangedFrames;
    f.framesUnchanged = render->framesUnchanged();
  }
  return FrameRate(f);
}

void FramePacer::WaitForNextFrame(Engine& engine, const RenderModule* render, double spentSeconds) {
  // At 60 frames a second with 5 ms spent, about 11.7 ms remain. A frame that overran gives zero
  // or less and returns without sleeping or handling events.
  const double wait = 1.0 / FrameRate(engine, render) - spentSeconds;
  if (wait <= 0) return;
  if (render && render->eventPump()) {
    render->eventPump()->Wait(engine, wait);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

}  // namespace wobu
