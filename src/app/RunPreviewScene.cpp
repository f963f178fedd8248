#include "app/RunPreviewScene.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/blocks/Wobu.h"
#include "run/controller/GameManager.h"
#include "run/girl/Girl.h"
#include "run/score/PointManager.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

// One step of a script: where the block stands when she lands on it (0 = on the axis, a
// perfect landing), what kind of block it is, and how long to wait before it.
struct Landing {
  float x = 0.0f;
  float waitSeconds = 0.3f;
  WobuType type = WobuType::Default;
};

struct Script {
  std::vector<Landing> landings;
  // After the landings: strike her (the end of the run, or the continue offer).
  bool hit = false;
  int coins = 0;  // the coin balance shown in the top bar
};

GameManager* Run() { return GameManager::ExistsInstance() ? GameManager::Instance() : nullptr; }

// The bookkeeping of a landing on a block at `x`, without the physics: the block stands where
// it should, she stands on it, and the controller hears that she landed.
void Land(GameManager& gm, const Landing& landing) {
  WobuManager& wm = *gm.wobuManager;
  wm.ResetWobuQueue(false);
  wm.SpawnWobu();
  if (wm.wobuQueue.empty() || !wm.wobuQueue.back()) return;
  Wobu* w = wm.wobuQueue.back().Get();
  Vector3 p = w->transform()->position();
  p.x = landing.x;
  w->transform()->SetPosition(p);
  w->isMoving = false;
  if (landing.type != WobuType::Default) w->wobuType = landing.type;
  gm.girl->transform()->SetPosition({0.0f, p.y + 2.0f, 0.0f});
  gm.JumpSucceeded();
}

class RunPreviewDriver : public Behaviour {
 public:
  Script script;
  void Start() override { StartSequence(Play(this)); }

 private:
  static Sequence Play(RunPreviewDriver* self) {
    const Script script = self->script;
    co_await WaitUntil([] {
      GameManager* gm = Run();
      return gm && gm->state == GameState::Waiting && !gm->isOpening;
    });
    // Past the title's fade-in, as a player would be.
    co_await WaitRealSeconds(0.6f);
    if (GameManager* gm = Run()) {
      if (script.coins > 0 && PointManager::ExistsInstance()) PointManager::Instance()->ChangePoint(script.coins);
      gm->OnBeginJump();
    }
    co_await NextFrame();
    // The script lands her; the blocks that slide in meanwhile pass her by.
    if (GameManager* gm = Run(); gm && gm->girl && gm->girl->_rigidbody) gm->girl->_rigidbody->SetSimulated(false);
    for (const Landing& landing : script.landings) {
      co_await WaitRealSeconds(landing.waitSeconds);
      GameManager* gm = Run();
      if (!gm || !gm->wobuManager || !gm->girl) co_return;
      Land(*gm, landing);
    }
    if (!script.hit) co_return;
    co_await WaitRealSeconds(0.4f);
    if (GameManager* gm = Run(); gm && gm->girl) {
      const Vector3 at = gm->girl->transform()->position();
      gm->girl->HitWobu({at.x + 0.4f, at.y + 0.7f}, at.x + 1.0f);
    }
  }
};

void Preview(Script script) {
  GameObject* driver = GameObject::Create("RunPreviewDriver");
  DontDestroyOnLoad(driver);
  driver->AddComponent<RunPreviewDriver>()->script = std::move(script);
  // The start-up scene's switcher, which loads the run's screen.
  GameObject::Create("TransitionManager")->AddComponent<TransitionManager>();
}

std::vector<Landing> Repeat(int count, float x, float wait) {
  return std::vector<Landing>(static_cast<size_t>(count), Landing{x, wait});
}

}  // namespace

void RegisterRunPreviewScenes(SceneManager& scenes) {
  scenes.Register("RunPreviewPerfect", [](Scene&) {
    // Good, great, then three perfect in a row.
    Preview({{{1.0f, 0.5f}, {0.5f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}, {0.0f, 0.5f}}, false, 36});
  });
  scenes.Register("RunPreviewFever", [](Scene&) {
    // Twelve perfect landings in a row: the twelfth starts fever.
    Preview({Repeat(12, 0.0f, 0.3f), false, 52});
  });
  scenes.Register("RunPreviewResult", [](Scene&) {
    // Fresh data has no best, so any score is a new one.
    std::vector<Landing> run = Repeat(6, 0.5f, 0.25f);
    run.push_back({0.0f, 0.25f});
    run.push_back({0.0f, 0.25f});
    Preview({run, true, 20});
  });
  scenes.Register("RunPreviewContinue", [](Scene&) {
    // From 10 points on a miss offers the continue.
    Preview({Repeat(11, 0.5f, 0.2f), true, 15});
  });
  scenes.Register("RunPreviewHint", [](Scene&) {
    Preview({{{0.5f, 0.4f}, {0.5f, 0.4f, WobuType::PetEgg}}, false, 8});
  });
  scenes.Register("RunPreviewTopBar", [](Scene&) {
    // Near the first score line (50), which comes down from the top of the screen.
    Preview({Repeat(47, 0.5f, 0.06f), false, 1234});
  });
}

}  // namespace wobu
