#include "engine/Engine.h"

#include <algorithm>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/MemoryTuning.h"

namespace wobu {
namespace {
Engine* g_current = nullptr;
}

Engine::Engine(std::unique_ptr<Clock> clock, uint64_t seed)
    : previous_(g_current), clock_(clock ? std::move(clock) : std::make_unique<SystemClock>()), random_(seed) {
  g_current = this;
  startReal_ = clock_->RealSeconds();
  scenes_ = std::make_unique<SceneManager>();
}

Engine::~Engine() {
  // Every way out ends here, so this is where the game hears that it is quitting.
  objects_.BroadcastApplicationQuit();
  scenes_->UnloadEverything();
  objects_.ProcessDestroyQueue();
  objects_.FreeGraveyard();
  scheduler_.Clear();
  // Modules go last-first: later modules may lean on earlier ones.
  while (!modules_.empty()) modules_.pop_back();
  moduleIndex_.clear();
  scenes_.reset();
  g_current = previous_;
}

Engine& Engine::Current() {
  if (!g_current) {
    Log::Error("No engine is running.");
    std::abort();
  }
  return *g_current;
}

bool Engine::HasCurrent() { return g_current != nullptr; }

void Engine::SetApplicationPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  objects_.BroadcastApplicationPause(paused);
}

// Modules are walked by index: one may be added from inside a hook (physics is created on first use).
void Engine::RunPhysicsSteps() {
  // Fixed time catches up with game time in whole steps; the frame's delta is already capped.
  while (time_.fixedTime + static_cast<double>(time_.fixedDeltaTime) <= time_.time + 1e-9) {
    time_.fixedTime += time_.fixedDeltaTime;
    time_.inFixedTimeStep = true;
    objects_.RunStarts();
    objects_.RunFixedUpdate();
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->BeforePhysicsStep();
    for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->PhysicsStep(time_.fixedDeltaTime);
    ++time_.fixedStepCount;
    scheduler_.RunPhysicsStep();
    time_.inFixedTimeStep = false;
  }
}

void Engine::Step(double realDelta) {
  if (realDelta < 0.0) realDelta = 0.0;
  ++time_.frameCount;
  const double capped = std::min(realDelta, static_cast<double>(time_.maximumDeltaTime));
  time_.unscaledDeltaTime = static_cast<float>(realDelta);
  time_.deltaTime = static_cast<float>(capped * time_.timeScale);
  time_.time += capped * time_.timeScale;
  time_.unscaledTime += realDelta;
  time_.realtimeSinceStartup = clock_->RealSeconds() - startReal_;
  time_.smoothDeltaTime += (time_.deltaTime - time_.smoothDeltaTime) * 0.2f;

  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->PollInput();
  input_.BeginFrame();
  scenes_->ProcessPending();
  objects_.RunStarts();

  RunPhysicsSteps();

  objects_.RunStarts();
  objects_.RunUpdate();
  scheduler_.RunFrame();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->AfterUpdate();
  objects_.RunLateUpdate();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->AfterLateUpdate();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->Render();
  scheduler_.RunEndOfFrame();
  objects_.ProcessDestroyQueue();
  objects_.FreeGraveyard();
  // Once the screen that replaced a torn-down one has drawn its first frame, the pages the old
  // one freed go back to the system (the C library would keep them for later).
  if (scenes_->TakeSceneTornDown()) giveBackInFrames_ = 2;
  if (giveBackInFrames_ > 0 && --giveBackInFrames_ == 0) MemoryTuning::GiveBackFreeMemory();
  for (size_t i = 0; i < modules_.size(); ++i) modules_[i]->EndFrame();
}

}  // namespace wobu
