/*
 * Drives a dialog that presents one avatar row from the local cache and can add it to the save.
 * ReadRow must succeed before Grant has anything to add. Start pushes CloseNow as the action of a
 * back entry, and OnClose closes that entry instead of hiding the dialog itself. Hide leads to
 * OnHided, which finishes the job a frame later and hands over the caller's callback.
 */
#include "collection/dialogs/GetItemDialog.h"

#include "collection/dialogs/ChannelAds.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "core/BehaviourExtensions.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "framework/dialogs/DialogManager.h"

namespace wobu {

GetItemDialog::GetItemDialog(GameScenes scene, std::string rowTag, std::string callbackTag)
    : scene_(scene), rowTag_(std::move(rowTag)), callbackTag_(std::move(callbackTag)) {}

bool GetItemDialog::ReadRow() {
  avatarData = LocalCacheManager::Load<std::shared_ptr<AvatarData>>(rowTag_, nullptr);
  if (avatarData) return true;
  Log::Error(std::string(ToSceneName(scene_)) + " has no row to show.");
  Hide();
  return false;
}

void GetItemDialog::Grant() {
  if (!avatarData) return;
  GameDataManager::GameData().AddAvatar(*avatarData);
  GameDataManager::SaveGameData();
}

void GetItemDialog::OnSuccess() {
  Grant();
  if (get) get->SetActive(true);
  if (videoButton) videoButton->SetActive(false);
  if (nothanks) nothanks->SetActive(false);
  if (getCondition) getCondition->SetActive(false);
  if (closeButton) closeButton->SetActive(true);
}

void GetItemDialog::Start() {
  DialogManagerParent::Start();
  Ref<GetItemDialog> self = this;
  backEntry_.Push(this, [self] {
    if (self) self->CloseNow();
  });
}

void GetItemDialog::OnClose() {
  if (isHiding) return;
  backEntry_.Close();
}

void GetItemDialog::CloseNow() {
  if (isHiding) return;
  // The ownership check keeps a row already granted by OnSuccess from being added and saved a
  // second time.
  if (grantsOnClose && avatarData && !GameDataManager::GameData().HasAvatar(*avatarData)) Grant();
  Hide();
}

void GetItemDialog::Hide() {
  if (isHiding) return;
  DialogManagerParent::Hide();
  // With no animator there is no closing animation to wait for, so the end is reported at once.
  if (!dialogAnimator) OnHided();
}

void GetItemDialog::OnHided() {
  if (hided_) return;
  hided_ = true;
  // Copied so that the delayed step reads nothing from this object.
  const GameScenes scene = scene_;
  const std::string tag = callbackTag_;
  BehaviourExtensions::CallWaitForOneFrame(this, [scene, tag] {
    OverwrapDialogManager::HideDialog();
    ChannelAds::HideBigNative();
    const Action callback = LocalCacheManager::Load<Action>(tag, ActionExtensions::EmptyAction());
    CollectionDialogKit::UnloadDialogScene(scene, callback);
  });
}

}  // namespace wobu
