/*
 * Runs the new-stage dialog. ShowDialog queues it with its row and callback stored by tag, Start
 * fills in the texts and listens to the presentation, and two events do the rest: one builds the
 * stage's icon, the other shows the video button. Nothing is granted by this class itself; a
 * successful video reaches the dialog's OnSuccess through GetBackgroundAdButton.
 */
#include "collection/dialogs/GetBackgroundDialogManager.h"

#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetBackgroundAdButton.h"
#include "collection/dialogs/GetItemDialogLayout.h"
#include "collection/looks/LookIcons.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/DialogManager.h"
#include "run/controller/RunSound.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  GetItemDialogLayout layout =
      GetItemDialogLayout::Build("GetBackgroundDialog", 10206, GetItemDialogLayout::Prize::Stage);
  auto* manager = layout.root->AddComponent<GetBackgroundDialogManager>();
  layout.Bind(*manager);
  manager->presentation = layout.presentation;
  // `dialog` has to be set before the spot is activated, because the button's OnEnable reads the
  // row through it.
  layout.videoButton->AddComponent<GetBackgroundAdButton>()->dialog = manager;
}

}  // namespace

GetBackgroundDialogManager::GetBackgroundDialogManager()
    : GetItemDialog(GameScenes::GetBackgroundDialog, AvatarDataTag, CallbackTag) {}

void GetBackgroundDialogManager::Register(SceneManager& scenes) {
  scenes.Register(ToSceneName(GameScenes::GetBackgroundDialog), BuildScene);
}

void GetBackgroundDialogManager::ShowDialog(std::shared_ptr<AvatarData> avatarData, Action callback) {
  CollectionDialogKit::OpenAnnouncement(GameScenes::GetBackgroundDialog, AvatarDataTag, std::move(avatarData), CallbackTag,
                                        std::move(callback));
}

void GetBackgroundDialogManager::Start() {
  GetItemDialog::Start();
  // Without a row no handler is added, so neither the icon nor the video button is brought up.
  if (!ReadRow()) return;
  if (nameText) nameText->SetText(AvatarDataConditions::Name(*avatarData));
  if (conditionPlate) conditionPlate->SetColor(CollectionDialogKit::PlateNormal());
  if (conditionText) conditionText->SetText(AvatarDataConditions::AcquisitionConditionText(*avatarData));
  Ref<GetBackgroundDialogManager> self = this;
  if (presentation) {
    presentation->AddEventHandler("OnShowedAvatar", [self](const AnimationEvent&) {
      if (self) self->OnShowedAvatar();
    });
    presentation->AddEventHandler("OnEvent4", [self](const AnimationEvent&) {
      if (self) self->OnShowVideo();
    });
  }
}

void GetBackgroundDialogManager::OnShowedAvatar() {
  if (!avatarPivot || !avatarData) return;
  // The icon is created only at this event, so there is no hidden object to reveal as with the
  // avatar's rig.
  GameObject* icon = GameObject::Create("Icon", avatarPivot.Get());
  LookIcons::Build(*icon, avatarData->category, avatarData->assetName);
  // Must follow Build: the layer reaches only the objects that already exist below the icon.
  CollectionDialogKit::MoveToOverDialog(icon);
  RunSound::PlaySE("grant_fanfare");
}

void GetBackgroundDialogManager::OnShowVideo() {
  // This starts the button's OnEnable, and with it the wait for the decline button.
  if (videoButton) videoButton->SetActive(true);
}

}  // namespace wobu
