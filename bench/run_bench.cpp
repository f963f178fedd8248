// Frame costs of a classic run: the real Main scene, a tower of N landed blocks, a stand-in
// player that lands each block as it stops on the axis. Update and physics only, or with drawing
// offscreen at the reference size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "framework/startup/InitializeGameSettings.h"
#include "run/blocks/Wobu.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

class ClassicRun {
 public:
  ClassicRun(int towerHeight, bool draw) : dir_("run-" + std::to_string(towerHeight)), h(Options()) {
    bench::StartGame(h, draw);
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
  GameManager* gm = nullptr;
};

void ClassicRunFrame(benchmark::State& state) {
  ClassicRun run(static_cast<int>(state.range(0)), false);
  for (int i = 0; i < 60; ++i) run.Frame();
  for (auto _ : state) run.Frame();
  state.counters["landed"] = static_cast<double>(run.gm->wobuManager->LandedWobuCount());
}
// A fixed count of frames (about 50 s of play), so the tower stays near its starting height.
BENCHMARK(ClassicRunFrame)->Arg(10)->Arg(1000)->Iterations(3000)->Repetitions(3)->Unit(benchmark::kMicrosecond);

void ClassicRunFrameDrawn(benchmark::State& state) {
  ClassicRun run(static_cast<int>(state.range(0)), true);
  for (int i = 0; i < 60; ++i) run.Frame();
  for (auto _ : state) run.Frame();
  state.counters["landed"] = static_cast<double>(run.gm->wobuManager->LandedWobuCount());
}
BENCHMARK(ClassicRunFrameDrawn)->Arg(100)->Iterations(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu
