// Frame costs of a classic run: the real Main scene, a tower of N landed blocks, a stand-in
// player that lands each block as it stops on the axis. Update and physics only, or with drawing
// offscreen (at the reference size, or at the default window's 375 x 667).
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "BenchGame.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/blocks/Wobu.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

class ClassicRun {
 public:
  // `width` 0: no drawing at all.
  ClassicRun(int towerHeight, int width = 0, int height = 0)
      : dir_("run-" + std::to_string(towerHeight)), h(Options()) {
    if (width > 0) render = bench::AddOffscreen(h, width, height);
    bench::StartGame(h);
    h.Frames(6);
    gm = GameManager::Instance();
    gm->OnBeginJump();
    h.Frame();
    WobuManager& wm = *gm->wobuManager;
    // The girl stays out of the way; the stand-in player below does the landing.
    gm->girl->_rigidbody->SetSimulated(false);
    for (int i = 0; i < towerHeight; ++i) {
      wm.SpawnWobu();
      Wobu* head = wm.wobuQueue.front().Get();
      Vector3 p = head->transform()->position();
      p.x = 0.0f;
      head->transform()->SetPosition(p);
      wm.LandingWobu();
    }
    gm->RestDeepBlocks();
    const float top = wm.TotalWobuSize();
    gm->girl->transform()->SetPosition({0.0f, top, 0.0f});
    gm->lastLandedHeight = top;
    gm->cameraPivot->transform()->SetPosition({0.0f, top + 2.52f, 0.0f});
    gm->cameraPivot->climbHeight = top + 2.52f;
    h.Frame();
  }

  // One frame, and the stand-in player lands the block that has stopped under the girl.
  void Frame() {
    h.Frame();
    WobuManager& wm = *gm->wobuManager;
    if (wm.wobuQueue.empty()) return;
    Wobu* head = wm.wobuQueue.front().Get();
    if (!head || head->IsMoving()) return;
    gm->girl->transform()->SetPosition({0.0f, head->transform()->position().y + 2.0f, 0.0f});
    gm->JumpSucceeded();
  }

  static HarnessOptions Options() {
    HarnessOptions o;
    o.seed = 7;
    return o;
  }

  // First: the game's data folder exists before anything of the game does.
  bench::BenchDataDir dir_;
  Harness h;
  RenderModule* render = nullptr;
  GameManager* gm = nullptr;
};

void ClassicRunFrame(benchmark::State& state) {
  ClassicRun run(static_cast<int>(state.range(0)));
  for (int i = 0; i < 60; ++i) run.Frame();
  for (auto _ : state) run.Frame();
  state.counters["landed"] = static_cast<double>(run.gm->wobuManager->LandedWobuCount());
}
// A fixed count of frames (about 50 s of play), so the tower stays near its starting height.
BENCHMARK(ClassicRunFrame)->Arg(10)->Arg(1000)->Iterations(3000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

void RunDrawn(benchmark::State& state, int width, int height) {
  ClassicRun run(static_cast<int>(state.range(0)), width, height);
  for (int i = 0; i < 60; ++i) run.Frame();
  const int64_t walks = run.render->drawList().treeWalks();
  for (auto _ : state) run.Frame();
  state.counters["landed"] = static_cast<double>(run.gm->wobuManager->LandedWobuCount());
  state.counters["drawn"] = run.render->drawnCount();
  state.counters["treeWalks"] = static_cast<double>(run.render->drawList().treeWalks() - walks);
}

// At the reference size; /1000 over /10 shows what the blocks out of sight cost.
void ClassicRunFrameDrawn(benchmark::State& state) { RunDrawn(state, 750, 1334); }
BENCHMARK(ClassicRunFrameDrawn)->Arg(10)->Arg(100)->Arg(1000)->Iterations(300)->Repetitions(3)
    ->Unit(benchmark::kMicrosecond);

// At the default window's size, as a headless run draws.
void ClassicRunFrameDrawn375x667(benchmark::State& state) { RunDrawn(state, 375, 667); }
BENCHMARK(ClassicRunFrameDrawn375x667)->Arg(100)->Iterations(300)->Repetitions(3)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu
