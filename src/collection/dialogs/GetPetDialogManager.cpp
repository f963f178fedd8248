/*
 * Registers and runs the dialog that presents a pet, without touching the save. ShowDialog passes
 * the row and the callback on under two cache tags; BuildScene makes the layout and attaches the
 * component, and Start reads the row back and spawns the pet hidden. An animation event then
 * reveals it. Closing goes from the back entry to Hide and OnHided, which fetches the callback and
 * unloads the scene.
 */
#include "collection/dialogs/GetPetDialogManager.h"

#include "collection/AvatarDataAssets.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetItemDialogLayout.h"
#include "core/BehaviourExtensions.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "framework/dialogs/DialogManager.h"
#include "run/controller/RunSound.h"

namespace wobu {
namespace {

void BuildScene(Scene&) {
  GetItemDialogLayout l = GetItemDialogLayout::Build("GetPetDialog", 10403, GetItemDialogLayout::Prize::Pet);
  // Fields are copied by hand because Bind accepts only a GetItemDialog, which this class does not
  // derive from.
  auto* manager = l.root->AddComponent<GetPetDialogManager>();
  manager->dialogAnimator = l.dialogAnimator;
  manager->nameText = l.nameText;
  manager->pivot = l.pivot;
  manager->closeButton = l.closeButton;
  manager->presentation = l.presentation;
  // A pet has no condition to show, and nothing to decline.
  l.getCondition->SetActive(false);
  l.closeButton->SetActive(true);
  Ref<GetPetDialogManager> self = manager;
  l.close->onClick.AddListener([self] {
    if (self) self->OnClose();
  });
}

}  // namespace

void GetPetDialogManager::Register(SceneManager& scenes) {
  scenes.Register(ToSceneName(GameScenes::GetPetDialog), BuildScene);
}

void GetPetDialogManager::ShowDialog(std::shared_ptr<AvatarData> avatarData, Action callback) {
  CollectionDialogKit::OpenAnnouncement(GameScenes::GetPetDialog, AvatarDataTag, std::move(avatarData), CallbackTag,
                                        std::move(callback));
}

void GetPetDialogManager::Start() {
  DialogManagerParent::Start();
  avatarData = LocalCacheManager::Load<std::shared_ptr<AvatarData>>(AvatarDataTag, nullptr);
  Ref<GetPetDialogManager> self = this;
  backEntry_.Push(this, [self] {
    if (self) self->Hide();
  });
  // With no row the dialog closes itself, and the caller's callback is still fetched in OnHided.
  if (!avatarData) {
    Hide();
    return;
  }
  if (nameText) nameText->SetText(AvatarDataConditions::Name(*avatarData));
  Template pet = AvatarDataAssets::GetPetTemplate(*avatarData);
  GameObject* go = nullptr;
  if (pivot && pet.valid()) {
    go = pet.Instantiate(pivot.Get());
    CollectionDialogKit::MoveToOverDialog(go);
    go->SetActive(false);
  }
  // The pet hops out as the burst opens.
  Ref<GameObject> shown = go;
  // The Ref is empty when no pet was spawned, and the handler then returns before the fanfare as
  // well.
  if (presentation) {
    presentation->AddEventHandler("OnShowedAvatar", [shown](const AnimationEvent&) {
      if (!shown) return;
      // Activated before the trigger is set, so that the trigger reaches an animator on an active
      // object.
      shown->SetActive(true);
      if (auto* animator = shown->GetComponent<Animator>()) animator->SetTrigger("Begin");
      RunSound::PlaySE("grant_fanfare");
    });
    // A pet has nothing to do at this event; the empty handler simply receives it.
    presentation->AddEventHandler("OnEvent4", [](const AnimationEvent&) {});
  }
}

void GetPetDialogManager::OnClose() {
  if (isHiding) return;
  backEntry_.Close();
}

void GetPetDialogManager::Hide() {
  if (isHiding) return;
  DialogManagerParent::Hide();
  if (!dialogAnimator) OnHided();
}

void GetPetDialogManager::OnHided() {
  // Keeps the queue from advancing twice and the callback from being handed over twice if the end
  // is reported again.
  if (hided_) return;
  hided_ = true;
  BehaviourExtensions::CallWaitForOneFrame(this, [] {
    OverwrapDialogManager::HideDialog();
    const Action callback = LocalCacheManager::Load<Action>(CallbackTag, ActionExtensions::EmptyAction());
    CollectionDialogKit::UnloadDialogScene(GameScenes::GetPetDialog, callback);
  });
}

}  // namespace wobu
