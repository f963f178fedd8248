/*
 * Builds the skip dialog and turns its two answers into one of two cached callbacks. ShowDialog
 * saves both and loads the scene; Start begins the wait for the "no" button and registers the back
 * key. Either button goes through PopEntry to close the dialog, and OnHided then picks the
 * callback by isYes. As isYes starts false and OnYes is the one place that sets it, any other way
 * of closing counts as "no".
 */
#include "modes/mission/MissionSkipDialogManager.h"

#include <algorithm>

#include "core/BehaviourExtensions.h"
#include "data/LocalCacheManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/widgets/DialogKit.h"
#include "framework/widgets/DialogStyle.h"
#include "modes/mission/ModeDialogs.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  DialogFrame f = DialogKit::BuildDialog("MissionSkipDialog", DialogStyle::kDialogOrder, {620, 560});
  auto* manager = f.root->AddComponent<MissionSkipDialogManager>();
  manager->dialogAnimator = f.animator;
  Ref<MissionSkipDialogManager> self = manager;
  DialogKit::IconBadge(f.panel, "UI/Icons/Skip", DialogStyle::kAccent);
  DialogKit::Title(f.panel, RunWords::UI(10505, "Skip this stage?"), 90);
  DialogKit::Body(f.panel, RunWords::UI(10506, "Watch a video to skip"), 175, 170);
  RectTransform* row = DialogKit::ButtonRow(f.panel);
  Button* yes = DialogKit::MakeButton(row, "\xE2\x96\xB6 " + RunWords::UI(10911, "Skip"), DialogKit::ButtonStyle::Primary,
                                      {500, 104}, "VideoButton");
  yes->onClick.AddListener([self] {
    if (self) self->OnYes();
  });
  RectTransform* closeSpot = DialogKit::Place("CloseSpot", f.root->transform(), {0.5f, 0.5f}, {0, -380}, {320, 96});
  Button* close = DialogKit::MakeButton(closeSpot, RunWords::UI(10103, "No thanks"), DialogKit::ButtonStyle::Secondary,
                                        {320, 96}, "CloseButton");
  close->onClick.AddListener([self] {
    if (self) self->OnNo();
  });
  closeSpot->gameObject()->SetActive(false);
  manager->close_ = closeSpot->gameObject();
}

}  // namespace

void MissionSkipDialogManager::Register(SceneManager& scenes) { scenes.Register(SceneName, BuildScene); }

void MissionSkipDialogManager::ShowDialog(Action yesCallback, Action noCallback) {
  // A null callback is saved as an empty action, so OnHided finds something to call under either
  // tag.
  LocalCacheManager::Save<Action>(YesCallbackTag, yesCallback ? std::move(yesCallback) : ActionExtensions::EmptyAction());
  LocalCacheManager::Save<Action>(NoCallbackTag, noCallback ? std::move(noCallback) : ActionExtensions::EmptyAction());
  DialogManager::ShowDialog([] { ModeDialogs::Load(GameScenes::MissionSkipDialog, SceneName); });
}

void MissionSkipDialogManager::Start() {
  DialogManagerParent::Start();
  Ref<MissionSkipDialogManager> self = this;
  // The online parameter counts half seconds: 6 gives a wait of 3 seconds, and a negative value is
  // raised to 0.
  const float wait =
      static_cast<float>(std::max(0, HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ads_rv_revive_time_count))) *
      0.5f;
  closeSequence = BehaviourExtensions::CallWaitForRealTimeSeconds(this, wait, [self] {
    if (self && self->close_) self->close_->SetActive(true);
  });
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", "skip_level", "impression");
  if (BackButtonManager::ExistsInstance()) {
    // The back key works from the start, even while the close button is still hidden.
    BackButtonManager::Instance()->SetAction([self] {
      if (self) self->Hide();
    });
  }
}

// Pops the back-key entry, whose action is the Hide registered in Start; without a
// BackButtonManager, Hide is called directly.
void MissionSkipDialogManager::PopEntry() {
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->PopAction(false);
  else Hide();
}

void MissionSkipDialogManager::OnYes() {
  if (isHiding) return;
  // Must be set before PopEntry, since closing may go on to OnHided, which reads it.
  isYes = true;
  PopEntry();
}

void MissionSkipDialogManager::OnNo() {
  if (isHiding) return;
  PopEntry();
}

void MissionSkipDialogManager::OnHide() {
  if (isHiding) return;
  PopEntry();
}

void MissionSkipDialogManager::Hide() {
  if (isHiding) return;
  // Stops the wait so that the close button does not appear while the dialog is closing.
  closeSequence.Stop();
  DialogManagerParent::Hide();
  // With no animator there is no closing motion to wait for, so the last step is called directly.
  if (!dialogAnimator) OnHided();
}

void MissionSkipDialogManager::OnHided() {
  // Lets the answer be delivered once, even if both the closing motion and Hide arrive here.
  if (hided_) return;
  hided_ = true;
  const bool yes = isYes;
  BehaviourExtensions::CallWaitForOneFrame(this, [yes] {
    DialogManager::HideDialog();
    const Action callback = LocalCacheManager::Load<Action>(yes ? YesCallbackTag : NoCallbackTag,
                                                            ActionExtensions::EmptyAction());
    if (callback) callback();
    ModeDialogs::Unload(GameScenes::MissionSkipDialog, SceneName);
  });
}

}  // namespace wobu
