#include "engine/platform/FramePacer.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/platform/EventPump.h"
#include "engine/platform/Window.h"
#include "engine/render/RenderModule.h"

namespace wobu {

int FramePacer::FrameRate(const Engine& engine, const RenderModule* render) {
  const int target = engine.targetFrameRate() > 0 ? engine.targetFrameRate() : 60;
  const Window* window = render ? render->window() : nullptr;
  if (!window) return target;
  if (window->idle()) return kHiddenFrameRate;
  int rate = target;
  if (!window->focused() && !engine.runInBackground()) rate = std::min(rate, kUnfocusedFrameRate);
  if (render->options().skipUnchangedFrames && render->framesUnchanged() >= kRestAfterFrames)
    rate = std::min(rate, kRestingFrameRate);
  return rate;
}

void FramePacer::WaitForNextFrame(Engine& engine, const RenderModule* render, double spentSeconds) {
  const double wait = 1.0 / FrameRate(engine, render) - spentSeconds;
  if (wait <= 0) return;
  if (render && render->eventPump()) {
    render->eventPump()->Wait(engine, wait);
  } else {
    std::this_thread::sleep_for(std::chrono::duration<double>(wait));
  }
}

}  // namespace wobu
