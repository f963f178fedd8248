#pragma once
// The events in a headless engine on the simulated UTC clock: the game's services and tables,
// the event screens and panels, and the main screen when a test asks for it. Restart() ends the
// "process" (the engine and every manager with it) and starts a new one on the same data folder
// and at the same moment, as a player closing and opening the game would.
#include <gtest/gtest.h>

#include <memory>

#include "RunFixture.h"
#include "collection/AvatarDataAssets.h"
#include "collection/CollectionScenes.h"
#include "collection/PetDataManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "events/EventNavigation.h"
#include "events/EventScenes.h"
#include "events/EventTimes.h"
#include "events/EventWords.h"
#include "events/coordination/ActivityManager.h"
#include "events/pet/PetActivityData.h"
#include "events/skin/SkinActivityData.h"
#include "framework/scenes/TransitionManager.h"
#include "run/main/MainScreenParts.h"
#include "services/HuvrenUtils.h"
#include "services/promo/CrossPromo.h"

namespace wobu::event_test {

using SkinStatus = SkinActivityData::Status;
using PetStatus = PetActivityData::Status;

class EventFixture {
 public:
  explicit EventFixture(DateTime utcStart = DateTime(2026, 6, 1, 9, 0, 0, DateTimeKind::Utc)) {
    Start(utcStart);
  }
  ~EventFixture() {
    h_.reset();
    MainScreenParts::Clear();
    run_test::ResetRunStatics();
    CrossPromo::ResetForTests();
  }

  Harness& h() { return *h_; }
  SkinActivityData& skin() { return *SkinActivityData::Instance(); }
  PetActivityData& pet() { return *PetActivityData::Instance(); }
  GameData& record() { return GameDataManager::GameData(); }

  // The main screen's part in the events, without the main screen.
  void MainScreen() {
    EventScenes::MainScreenCreated();
    EventScenes::MainScreenStarted();
  }
  // The game as it starts: the switcher loads the main screen.
  void LoadMain() {
    h_->engine().scenes().LoadScene("TransitionManager");
    h_->Frames(6);
  }

  void Restart() {
    const DateTime now = DateTime::UtcNow();
    GameDataManager::SaveGameData();
    EncryptedKeyValueStore::Save();
    h_.reset();
    run_test::ResetRunStatics();
    CrossPromo::ResetForTests();
    PlayerPrefs::Close();
    Start(now);
  }

  // Seconds of play: the date and real time move together, a frame at a time.
  void Play(double seconds) { h_->RunSeconds(seconds); }
  // Days passing with the game closed: only the date moves.
  void Away(double seconds) { h_->AdvanceUtc(seconds); }
  // Until the UTC clock reads `at` (+ `plus` seconds), playing; then a frame more for the waits.
  void PlayUntil(DateTime at, double plus = 0.0) {
    const double left = (at - DateTime::UtcNow()).TotalSeconds() + plus;
    if (left > 0) h_->AdvanceUtc(left);
    // The waits look at the clock once a second of real time.
    h_->RunSeconds(1.1);
  }

  std::shared_ptr<AvatarData> Row(int id) { return AvatarDataAssets::Find(id); }
  void Own(int id) {
    if (auto row = Row(id)) record().AddAvatar(*row);
  }

  test::ScopedDataDir data;

 private:
  void Start(DateTime utcStart) {
    run_test::ResetRunStatics();
    HarnessOptions o = run_test::Options();
    o.utcStart = utcStart;
    h_ = std::make_unique<Harness>(o);
    WobuSettings::Instance()->gameModel = GameModel::Default;
    RegisterFrameworkScenes(h_->engine().scenes(), h_->engine().templates());
    RegisterWobuTemplates(h_->engine().templates());
    RegisterLookTemplates(h_->engine().templates());
    MainScene::Register(h_->engine().scenes(), h_->engine().templates());
    RegisterCollectionScenes(h_->engine().scenes(), h_->engine().templates());
    EventScenes::Register(h_->engine().scenes(), h_->engine().templates());
    InitializeGameSettings::Initialize();
    MainScene::EnsureServices();
    PetSkillManager::Instance()->ResetForTests();
    h_->Frame();
  }

  std::unique_ptr<Harness> h_;
};

}  // namespace wobu::event_test
