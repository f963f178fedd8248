// A frame of the idle title screen: the real Main scene with every button its switches show,
// waiting for the player. Update only, or update and drawing offscreen at the reference size.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "data/GameDataManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/controller/GameManager.h"
#include "services/remote/RemoteSettings.h"

namespace wobu {
namespace {

class IdleTitle {
 public:
  explicit IdleTitle(bool draw) : dir_("title-" + std::to_string(draw)), h(Options()) {
    // The switches that add buttons.
    RemoteSettings::Instance().SetOverride("PropsOutside", "on");
    RemoteSettings::Instance().SetOverride("BoolOppo", "1");
    bench::StartGame(h, draw);
    h.Frames(6);
    // A player with a best score, on a fresh title screen.
    GameDataManager::GameData().highScore = 677;
    TransitionManager::Instance()->LoadScene(GameScenes::Main);
    // Past the title's pop-ins and the first delayed calls: the screen as it idles.
    h.Frames(240);
  }

  ~IdleTitle() { RemoteSettings::Instance().Clear(); }

  static HarnessOptions Options() {
    HarnessOptions o;
    o.seed = 7;
    return o;
  }

  // First: the game's data folder exists before anything of the game does.
  bench::BenchDataDir dir_;
  Harness h;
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
