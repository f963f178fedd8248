// A frame of an idle event screen: the skin event's (its countdown, the two reward cards, the
// themed stage) or the pet event's, both events running so the screens' side links show.
// Update only, or update and drawing offscreen at the reference size.
#include <benchmark/benchmark.h>

#include <string>

#include "BenchGame.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "events/EventNavigation.h"
#include "events/EventTimes.h"
#include "events/coordination/ActivityManager.h"
#include "events/pet/PetActivityData.h"
#include "events/skin/SkinActivityData.h"

namespace wobu {
namespace {

class IdleEventScreen {
 public:
  IdleEventScreen(GameScenes scene, bool draw)
      : dir_("event-" + std::to_string(static_cast<int>(scene)) + "-" + std::to_string(draw)), h(Options()) {
    bench::StartGame(h, draw);
    h.Frames(6);
    // The pet event running beside the skin event, which ends later.
    EncryptedKeyValueStore::SetInt(PetActivityData::PetActivityStatusKey,
                                   static_cast<int>(PetActivityData::Status::on_current));
    EventTimes::Write(PetActivityData::PetActivityEndTimeKey, EventTimes::Now().AddDays(1));
    EventTimes::Write(SkinActivityData::ActivityEndTimeKey, EventTimes::Now().AddDays(2));
    ActivityManager::Instance()->UpdateStatus();
    EventNavigation::GoTo(scene);
    // Past the screen's fade and its first countdown ticks.
    h.Frames(240);
    shown = SceneManager::Instance().GetActiveScene()->name();
  }

  static HarnessOptions Options() {
    HarnessOptions o;
    o.seed = 7;
    return o;
  }

  // First: the game's data folder exists before anything of the game does.
  bench::BenchDataDir dir_;
  Harness h;
  std::string shown;
};

void EventScreenIdleFrame(benchmark::State& state) {
  const GameScenes scene = state.range(0) == 0 ? GameScenes::SkinActivity : GameScenes::PetActivity;
  IdleEventScreen screen(scene, state.range(1) != 0);
  for (auto _ : state) screen.h.Frame();
  state.SetLabel(screen.shown);
}
// First argument 0: the skin event's screen, 1: the pet event's; second 0: update only, 1: update
// and drawing offscreen at 750 x 1334.
BENCHMARK(EventScreenIdleFrame)
    ->Args({0, 0})
    ->Args({0, 1})
    ->Args({1, 0})
    ->Args({1, 1})
    ->Iterations(600)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace wobu
