// The collection's costs: opening the browser with every catalogue row owned, from the call to
// its first drawn frame (offscreen at the reference size), and one gacha draw with its save.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <string>

#include "BenchGame.h"
#include "collection/AvatarDataAssets.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/gacha/GachaManager.h"
#include "data/GameDataManager.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Paths.h"
#include "engine/render/RenderModule.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/startup/InitializeGameSettings.h"
#include "run/controller/GameManager.h"
#include "run/score/PointManager.h"

namespace wobu {
namespace {

// The game on its title screen, drawn offscreen, in a data folder of its own.
class Game {
 public:
  explicit Game(const std::string& name) : dir_(name) {
    bench::StartGame(h, true);
    h.Frames(40);
  }
  static bool Loaded(GameScenes scene) { return SceneManager::Instance().GetSceneByName(ToSceneName(scene)) != nullptr; }

  bench::BenchDataDir dir_;
  Harness h;
};

void BM_CollectionBrowserOpenAllRowsToFirstFrame(benchmark::State& state) {
  Game game("browser");
  GameData& data = GameDataManager::GameData();
  int rows = 0;
  for (auto& row : AvatarDataAssets::Catalogue()) {
    data.AddAvatar(*row);
    ++rows;
  }
  for (auto _ : state) {
    AvatarDialogManager::ShowDialog();
    // The load completes on the next frame; the browser starts and is drawn on the one after.
    AvatarDialogManager* browser = nullptr;
    while (!(browser = GameObject::FindObjectOfType<AvatarDialogManager>()) || !browser->started()) game.h.Frame();
    game.h.Frame();
    state.PauseTiming();
    browser->OnListClose();
    game.h.RunUntil([] { return !Game::Loaded(GameScenes::AvatarDialog); }, 600);
    state.ResumeTiming();
  }
  state.counters["rows"] = rows;
}
BENCHMARK(BM_CollectionBrowserOpenAllRowsToFirstFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GachaDrawWithSave(benchmark::State& state) {
  Game game("gacha");
  TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
  game.h.RunUntil([] { return GameObject::FindObjectOfType<GachaManager>() != nullptr; }, 600);
  game.h.Frames(3);
  GachaManager* gacha = GameObject::FindObjectOfType<GachaManager>();
  for (auto _ : state) {
    state.PauseTiming();
    // A player with coins and every shop row still to draw.
    GameData& data = GameDataManager::GameData();
    std::erase_if(data.avatarIdList, [](int id) {
      auto row = AvatarDataAssets::Find(id);
      return row && row->AcquisitionCondition() == AcquisitionCondition::Gacha;
    });
    data.gachaCount = 0;
    data.point = 1000;
    PointManager::ownPoint = 1000;
    gacha->drawing = false;
    state.ResumeTiming();
    gacha->OnGacha();
  }
}
BENCHMARK(BM_GachaDrawWithSave)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace wobu
