#pragma once
// The real Main scene in a headless engine: the scene switcher loads it, the run controller
// waits on the title screen. Helpers land blocks without the physics when a test is about the
// bookkeeping, or let the physics run when it is about the girl.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "collection/BackgroundManager.h"
#include "collection/looks/LookTemplates.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "engine/harness/Harness.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "framework/FrameworkScenes.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/GamePause.h"
#include "framework/settings/WobuSettings.h"
#include "framework/startup/InitializeGameSettings.h"
#include "run/blocks/Wobu.h"
#include "run/blocks/WobuTemplates.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunHooks.h"
#include "run/controller/TimeManager.h"
#include "run/girl/Girl.h"
#include "run/pet/PetSkillManager.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreManager.h"
#include "run/spawner/WobuManager.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/analytics/AnalyticsLog.h"
#include "services/popup/PopViewQueue.h"
#include "services/remote/RemoteSettings.h"
#include "support/ScopedDataDir.h"

namespace wobu::run_test {

inline HarnessOptions Options(int width = 750, int height = 1334, uint64_t seed = 7) {
  HarnessOptions o;
  o.seed = seed;
  o.screenWidth = width;
  o.screenHeight = height;
  return o;
}

// Process-wide state the run keeps between scenes, back to a fresh start.
inline void ResetRunStatics() {
  RemoteSettings::Instance().Clear();
  GameDataManager::Reset();
  LocalCacheManager::Clear();
  DialogManager::ResetAll();
  OverwrapDialogManager::ResetAll();
  HuvrenAdManager::Instance().Reset();
  HuvrenAdManager::Instance().SetMode(AdMode::Ready);
  HuvrenAdManager::Instance().pacing().SetMode(InterstitialMode::Capped);
  GamePause::Reset();
  AnalyticsLog::Instance().ClearRecorded();
  RunHooks::Reset();
  // A notice a test left open (a failed video's) would cover the next test's screen.
  PopViewQueue::Clear();
  GameManager::playing = false;
  GameManager::first = true;
  GameManager::runHistory.clear();
  PointManager::ownPoint = 0;
  WobuManager::heightPositionY = 0.0f;
  WobuManager::getPetRandom = 0.79999995f;
  WobuManager::landList.clear();
  WobuManager::firstInitFlg = true;
}

class RunFixture {
 public:
  // `beforeLoad` registers more of the game (its hooks, its scenes) before the screen loads.
  explicit RunFixture(int width = 750, int height = 1334, uint64_t seed = 7,
                      const std::function<void(Engine&)>& beforeLoad = nullptr)
      : h(Options(width, height, seed)) {
    ResetRunStatics();
    WobuSettings::Instance()->gameModel = GameModel::Default;
    RegisterFrameworkScenes(h.engine().scenes(), h.engine().templates());
    RegisterWobuTemplates(h.engine().templates());
    RegisterLookTemplates(h.engine().templates());
    MainScene::Register(h.engine().scenes(), h.engine().templates());
    InitializeGameSettings::Initialize();
    PetSkillManager::Instance()->ResetForTests();
    if (beforeLoad) beforeLoad(h.engine());
    h.engine().scenes().LoadScene("TransitionManager");
    h.Frames(6);
    gm = GameManager::Instance();
  }

  ~RunFixture() { ResetRunStatics(); }

  WobuManager& wm() { return *gm->wobuManager; }
  Girl& girl() { return *gm->girl; }
  ScoreManager& score() { return *gm->scoreManager; }

  // Starts a run as the start button does, and keeps the physics from ending it by itself.
  void BeginRun(bool keepPhysics = false) {
    gm->OnBeginJump();
    h.Frame();
    if (!keepPhysics) girl()._rigidbody->SetSimulated(false);
  }

  // A block at the next level at `x`, standing still in front of the queue.
  Wobu* SpawnAt(float x) {
    wm().SpawnWobu();
    Wobu* w = wm().wobuQueue.back().Get();
    Vector3 p = w->transform()->position();
    p.x = x;
    w->transform()->SetPosition(p);
    w->isMoving = false;
    return w;
  }

  // The girl comes down on a block at `x` (the bookkeeping of a landing, without the physics).
  void LandAt(float x) {
    // Only the block being landed on stays in the queue.
    wm().ResetWobuQueue(false);
    Wobu* w = SpawnAt(x);
    girl().transform()->SetPosition({0.0f, w->transform()->position().y + 2.0f, 0.0f});
    gm->JumpSucceeded();
  }

  int Count(const std::string& first, const std::string& third) const {
    return AnalyticsLog::Instance().Count({{"type", "design"}, {"first", first}, {"third", third}});
  }

  test::ScopedDataDir data;
  Harness h;
  GameManager* gm = nullptr;
};

}  // namespace wobu::run_test
