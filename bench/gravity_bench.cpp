// Frame cost of a gravity run: the real Gravity screen with a standing tower of N landed
// blocks, every one a body under physics, and a stand-in player that lands each new block as it
// stops on the axis. Update and physics step only. Besides the mean, the counters give the
// median and the 99th percentile of the frame, and how many blocks are awake, rest (held deep in
// the tower) and still stand as built.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/platform/Paths.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/startup/InitializeGameSettings.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/blocks/Wobu.h"
#include "run/camera/CameraPivot.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

class GravityRun {
 public:
  GravityRun(int towerHeight, bool keepAwake) : h(Options()), keepAwake_(keepAwake) {
    dir_ = std::filesystem::temp_directory_path() / ("wobu-gravity-bench-" + std::to_string(towerHeight));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Paths::SetDataDir(dir_.string());
    GameDataManager::Reset();
    RegisterGameScenes(h.engine());
    InitializeGameSettings::Initialize();
    h.engine().scenes().LoadScene(kStartupScene);
    h.Frames(6);
    TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
    h.Frames(6);
    gm = GravityModeManager::Instance();
    WobuManager& wm = *gm->wobuManager;
    gm->girl->_rigidbody->SetSimulated(false);
    wm.ResetWobuQueue(true);
    // Built as a player builds it: each block lands straight on the axis and has a few frames
    // to drop onto the tower before the next one comes, so the deep part comes to rest.
    for (int i = 0; i < towerHeight; ++i) {
      wm.SpawnWobu();
      Wobu* head = wm.wobuQueue.front().Get();
      head->transform()->SetPosition(head->m_rightPosition);
      wm.LandingWobu();
      h.Frames(kFramesPerBlock);
    }
    Settle();
    h.Frames(60);
    // Then the run goes on: blocks slide in and the stand-in player lands each one.
    if (keepAwake_) KeepAwake();
    wm.BeginSpawn();
  }

  ~GravityRun() {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // Every landed block stays awake: the cost of a tower that is still moving.
  void KeepAwake() {
    for (const Ref<Wobu>& ref : gm->wobuManager->landedWobuList)
      if (Wobu* w = ref.Get(); w && w->rigidbody) w->rigidbody->SetSleepMode(RigidbodySleepMode2D::NeverSleep);
  }

  void Settle() {
    WobuManager& wm = *gm->wobuManager;
    const float top = wm.TotalWobuSize();
    gm->girl->transform()->SetPosition({0.0f, top, 0.0f});
    gm->lastLandedHeight = top;
    gm->cameraPivot->transform()->SetPosition({0.0f, top + 2.52f, 0.0f});
    gm->cameraPivot->climbHeight = top + 2.52f;
  }

  void Frame() {
    h.Frame();
    WobuManager& wm = *gm->wobuManager;
    if (wm.wobuQueue.empty()) return;
    Wobu* head = wm.wobuQueue.front().Get();
    if (!head || head->IsMoving()) return;
    gm->girl->transform()->SetPosition({0.0f, head->transform()->position().y + 2.0f, 0.0f});
    gm->JumpSucceeded();
    if (keepAwake_) KeepAwake();
  }

  static constexpr int kFramesPerBlock = 60;

  static HarnessOptions Options() {
    HarnessOptions o;
    o.seed = 7;
    return o;
  }

  Harness h;
  GravityModeManager* gm = nullptr;

 private:
  bool keepAwake_ = true;
  std::filesystem::path dir_;
};

void MeasureGravityRun(benchmark::State& state, bool keepAwake) {
  GravityRun run(static_cast<int>(state.range(0)), keepAwake);
  for (int i = 0; i < 60; ++i) run.Frame();
  std::vector<double> frames;
  frames.reserve(static_cast<size_t>(state.max_iterations));
  for (auto _ : state) {
    const auto t0 = std::chrono::steady_clock::now();
    run.Frame();
    frames.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count());
  }
  std::sort(frames.begin(), frames.end());
  auto at = [&](double q) { return frames.empty() ? 0.0 : frames[static_cast<size_t>(q * (frames.size() - 1))]; };
  state.counters["p50_us"] = at(0.5);
  state.counters["p99_us"] = at(0.99);
  state.counters["landed"] = static_cast<double>(run.gm->wobuManager->LandedWobuCount());
  int awake = 0;
  for (const Ref<Wobu>& ref : run.gm->wobuManager->landedWobuList)
    if (Wobu* w = ref.Get(); w && w->rigidbody && w->rigidbody->simulated() && w->rigidbody->IsAwake()) ++awake;
  state.counters["awake"] = awake;
  state.counters["rested"] = run.gm->towerRest().restedCount();
  const int standing = GravityTowerRest::StandingCount(*run.gm->wobuManager);
  state.counters["standing"] = standing;
}

// Every landed block kept awake, the held deep part too: the most the tower can cost.
void GravityRunFrame(benchmark::State& state) { MeasureGravityRun(state, true); }
BENCHMARK(GravityRunFrame)->Arg(100)->Arg(300)->Iterations(1500)->Unit(benchmark::kMicrosecond);

// As in play: the held part of the tower sleeps once it is still.
void GravityRunFrameResting(benchmark::State& state) { MeasureGravityRun(state, false); }
BENCHMARK(GravityRunFrameResting)->Arg(100)->Arg(300)->Iterations(1500)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu
