/*
 * Runs a video offer from opening to closing. OnYes gives the caller a result function; true
 * starts the "Get" presentation, which lasts until OnEnd, and false closes at once. The buttons, a
 * false result and OnEnd leave through PopAction, where the back entry's close function calls
 * Hide, and OnHided finishes one frame later.
 */
#include "collection/dialogs/AdRewardDialog.h"

#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/ChannelAds.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "core/BehaviourExtensions.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "run/controller/RunSound.h"

namespace wobu {

AdRewardDialog::AdRewardDialog(GameScenes scene, std::string rowTag, std::string yesTag, std::string callbackTag)
    : scene_(scene), rowTag_(std::move(rowTag)), yesTag_(std::move(yesTag)), callbackTag_(std::move(callbackTag)) {
  RegisterAnimationEvent("OnEnd", [this] { OnEnd(); });
}

void AdRewardDialog::Start() {
  DialogManagerParent::Start();
  avatarData = LocalCacheManager::Load<std::shared_ptr<AvatarData>>(rowTag_, nullptr);
  Ref<AdRewardDialog> self = this;
  // An animator on another object needs its own handler; one on this object is left to the event
  // registered in the constructor.
  if (animator && animator->gameObject() != gameObject()) {
    animator->AddEventHandler("OnEnd", [self](const AnimationEvent&) {
      if (self) self->OnEnd();
    });
  }
  // Pushed before the row is checked, because PopAction closes through this entry: without it the
  // missing-row path below would have no Hide to call.
  backEntry_.Push(this, [self] {
    if (self) self->Hide();
  });
  if (!avatarData) {
    Log::Error(std::string(ToSceneName(scene_)) + " has no row to offer.");
    PopAction();
    return;
  }
  for (auto& text : nameTexts)
    if (text) text->SetText(AvatarDataConditions::Name(*avatarData));
  ShowRow();
}

void AdRewardDialog::PopAction() { backEntry_.Close(); }

void AdRewardDialog::OnYes() {
  if (isHiding || isYes) return;
  isYes = true;
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->SetDisable();
  const YesCallback yes = LocalCacheManager::Load<YesCallback>(yesTag_, nullptr);
  Ref<AdRewardDialog> self = this;
  // The answer can come after the dialog is gone, so the function holds a Ref and tests it.
  ResultCallback result = [self](bool granted) {
    if (self) self->OnResult(granted);
  };
  // With no caller to play the video, a false result turns the back key on again and closes the
  // dialog.
  if (yes) yes(result);
  else result(false);
}

void AdRewardDialog::OnResult(bool granted) {
  if (isHiding) return;
  if (!granted) {
    // A failed or missing video: another "yes" may follow a later offer, not this one.
    if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->SetEnable();
    PopAction();
    return;
  }
  if (animator) animator->SetTrigger("Get");
  if (beforeEffect) beforeEffect->SetActive(false);
  if (afterEffect) afterEffect->SetActive(true);
  RunSound::PlaySE("grant_fanfare");
  // Without an animator no OnEnd event would come, so the end is called directly.
  if (!animator) OnEnd();
}

void AdRewardDialog::OnEnd() {
  if (isHiding) return;
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->SetEnable();
  PopAction();
}

void AdRewardDialog::OnNo() {
  if (isHiding) return;
  PopAction();
}

void AdRewardDialog::OnHide() {
  if (isHiding) return;
  PopAction();
}

void AdRewardDialog::Hide() {
  if (isHiding) return;
  DialogManagerParent::Hide();
  // Likewise, with no closing animation to wait for, the closing steps start here.
  if (!dialogAnimator) OnHided();
}

void AdRewardDialog::OnHided() {
  // Keeps the queue from advancing twice if the hide is reported again.
  if (hided_) return;
  hided_ = true;
  // Copied so that the delayed function does not reach into this object. The scene is unloaded
  // last, after the caller's callback has been loaded and run.
  const GameScenes scene = scene_;
  const std::string tag = callbackTag_;
  BehaviourExtensions::CallWaitForOneFrame(this, [scene, tag] {
    ChannelAds::HideBigNative();
    DialogManager::HideDialog();
    const Action callback = LocalCacheManager::Load<Action>(tag, ActionExtensions::EmptyAction());
    if (callback) callback();
    CollectionDialogKit::UnloadDialogScene(scene);
  });
}

}  // namespace wobu
