#include "app/ModePreviewScenes.h"

#include <functional>

#include "app/PreviewOpener.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "framework/scenes/TransitionManager.h"
#include "modes/ModeContrl.h"
#include "modes/gravity/GravityLockPanel.h"
#include "modes/gravity/GravityModeGuide.h"
#include "modes/gravity/GravityModeManager.h"
#include "modes/gravity/GravityPanel.h"
#include "modes/gravity/GravityRewardPanel.h"
#include "modes/mission/MissionLockDialogManager.h"
#include "modes/mission/MissionSelectDialogManager.h"
#include "modes/mission/MissionSkipDialogManager.h"
#include "run/blocks/Wobu.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

// The screen switcher, with `open` run over the first screen (the title) once it has settled.
void Opening(std::function<void()> open) {
  GameObject* switcher = GameObject::Create("TransitionManager");
  switcher->AddComponent<TransitionManager>();
  switcher->AddComponent<PreviewOpener>()->action = std::move(open);
}

// Builds a gravity tower as a player with a drifting hand would: straight at first, then each
// block further out than the one under it, until the top leans over and falls with the girl on
// it. It lives on the screen switcher, which outlasts the change to the gravity screen.
class LeaningTowerDriver : public Behaviour {
 public:
  static constexpr int kStraight = 2;
  static constexpr int kLeaning = 6;
  static constexpr float kDrift = 0.6f;
  // The longest wait for her to clear the block's top.
  static constexpr int kFramesApart = 60;

  void Update() override {
    if (!GravityModeManager::ExistsInstance()) return;
    GravityModeManager& gm = *GravityModeManager::Instance();
    if (gm.state != GameState::Jumping || !gm.wobuManager || !gm.girl) return;
    WobuManager& wm = *gm.wobuManager;
    if (landed_ >= kStraight + kLeaning || wm.wobuQueue.empty() || !wm.wobuQueue.front()) return;
    Wobu* head = wm.wobuQueue.front().Get();
    const Vector3 at = head->m_rightPosition;
    if (!jumping_) {
      // A block comes in: it waits at the side while she jumps.
      if (!head->isMoving) return;
      head->Stop();
      // As if every block came in from the right: stopped early, it stays right of the middle.
      head->isMoveRight = false;
      parkedY_ = head->transform()->position().y;
      gm.girl->Jump();
      jumping_ = true;
      wait_ = 0;
      return;
    }
    // Under her once her feet are above its top (it stands on its bottom edge), a little further
    // out than the last one.
    const bool above = gm.girl->transform()->position().y > parkedY_ + wm.WobuSize() * 1.02f;
    if (!above && ++wait_ < kFramesApart) return;
    jumping_ = false;
    drift_ += landed_ >= kStraight ? kDrift : 0.0f;
    head->transform()->SetPosition({at.x + drift_, parkedY_, at.z});
    if (head->rigidbody) head->rigidbody->SetVelocity({0.0f, 0.0f});
    Vector3 girl = gm.girl->transform()->position();
    girl.x = at.x + drift_;
    gm.girl->transform()->SetPosition(girl);
    ++landed_;
  }

 private:
  int landed_ = 0;
  int wait_ = 0;
  bool jumping_ = false;
  float parkedY_ = 0.0f;
  float drift_ = 0.0f;
};

void OverTitle(std::function<void()> open) { Opening(std::move(open)); }

void ToGravity() {
  Opening([] {
    if (TransitionManager::ExistsInstance()) {
      TransitionManager::Instance()->gameObject()->AddComponent<LeaningTowerDriver>();
      TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
    }
  });
}

}  // namespace

void RegisterModePreviewScenes(SceneManager& scenes) {
  scenes.Register("GravityOpenPanelPreview", [](Scene&) {
    OverTitle([] { GravityPanel::Instance()->Show(); });
  });
  scenes.Register("GravityGuidePreview", [](Scene&) {
    OverTitle([] {
      if (GravityModeGuide* guide = GravityModeGuide::Find()) guide->Show();
    });
  });
  scenes.Register("GravityGuideEnterPreview", [](Scene&) {
    OverTitle([] {
      if (GravityModeGuide* guide = GravityModeGuide::Find()) {
        guide->Show();
        guide->ArrowOnClick();
      }
    });
  });
  scenes.Register("GravityLockPanelPreview", [](Scene&) {
    // A player past the first days: the video may open the mode.
    EncryptedKeyValueStore::SetInt(GravityLockPanel::IsNewKey, 0);
    OverTitle([] { GravityLockPanel::Instance()->Show(nullptr); });
  });
  scenes.Register("GravityRewardPanelPreview", [](Scene&) {
    OverTitle([] { GravityRewardPanel::Instance()->Show(); });
  });
  scenes.Register("MissionLockDialogPreview", [](Scene&) { OverTitle([] { MissionLockDialogManager::ShowDialog(); }); });
  scenes.Register("GravityTopplePreview", [](Scene&) { ToGravity(); });
  scenes.Register("MissionSelectPreview", [](Scene&) {
    OverTitle([] {
      if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Mission);
    });
  });
  scenes.Register("MissionSkipDialogPreview", [](Scene&) {
    OverTitle([] {
      if (!TransitionManager::ExistsInstance()) return;
      TransitionManager* switcher = TransitionManager::Instance();
      switcher->LoadScene(GameScenes::Mission);
      // The first stage chosen, played a while, then the offer as after a third failure.
      BehaviourExtensions::CallWaitForFrame(switcher, 40, [switcher] {
        if (MissionSelectDialogManager* dialog = MissionSelectDialogManager::Current()) {
          dialog->ChangePage(0, false);
          dialog->OnStageSelected(1);
        }
        BehaviourExtensions::CallWaitForFrame(switcher, 200, [] { MissionSkipDialogManager::ShowDialog(nullptr, nullptr); });
      });
    });
  });
}

}  // namespace wobu
