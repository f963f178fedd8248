// A frame of the idle title screen: the real Main scene with every button its switches show,
// waiting for the player. Update only, or update and drawing offscreen at the reference size.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/SceneRegistry.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/startup/InitializeGameSettings.h"
#include "run/controller/GameManager.h"
#include "services/remote/RemoteSettings.h"

namespace wobu {
namespace {

class IdleTitle {
 public:
  explicit IdleTitle(bool draw) : h(Options()) {
    dir_ = std::filesystem::temp_directory_path() / ("wobu-title-bench-" + std::to_string(draw));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    Paths::SetDataDir(dir_.string());
    GameDataManager::Reset();
    // The switches that add buttons.
    RemoteSettings::Instance().SetOverride("PropsOutside", "on");
    RemoteSettings::Instance().SetOverride("BoolOppo", "1");
    if (draw) {
      RenderOptions o;
      o.mode = RenderMode::Offscreen;
      o.width = 750;
      o.height = 1334;
      h.engine().AddModule(std::make_unique<RenderModule>(o));
    }
    RegisterGameScenes(h.engine());
    InitializeGameSettings::Initialize();
    h.engine().scenes().LoadScene(kStartupScene);
    h.Frames(6);
    // A player with a best score, on a fresh title screen.
    GameDataManager::GameData().highScore = 677;
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    // Past the title's pop-ins and the first delayed calls: the screen as it idles.
    h.Frames(240);
  }

  ~IdleTitle() {
    RemoteSettings::Instance().Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  static HarnessOptions Options() {
    HarnessOptions o;
    o.seed = 7;
    return o;
  }

  Harness h;

 private:
  std::filesystem::path dir_;
};

void TitleScreenIdleFrame(benchmark::State& state) {
  IdleTitle title(state.range(0) != 0);
  for (auto _ : state) title.h.Frame();
  state.counters["waiting"] = GameManager::Instance()->state == GameState::Waiting ? 1 : 0;
}
// 0: update only; 1: update and drawing offscreen at 750 x 1334.
BENCHMARK(TitleScreenIdleFrame)->Arg(0)->Arg(1)->Iterations(600)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu
