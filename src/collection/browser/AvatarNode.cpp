/*
 * Shows one catalogue row as a list tile, with its lock, new, video, silhouette and egg marks.
 * Initialize sets the marks from ownership and the pet's state and picks the button's action;
 * later calls adjust the tile without rebuilding it. Pets that are eggs go through ShowEgg, which
 * swaps the icon for the egg and runs the countdown.
 */
#include "collection/browser/AvatarNode.h"

#include "collection/PetDataManager.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/looks/LookIcons.h"
#include "collection/pets/UtcCountdown.h"
#include "core/BehaviourExtensions.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {
namespace {

void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

}  // namespace

// An empty node answers -1, so callers can compare ids without testing for a row.
int AvatarNode::Id() const { return avatarData ? avatarData->id : -1; }

void AvatarNode::SetClick(Action click) {
  if (!button) return;
  // The old listeners go first, so a tap runs one action and not the earlier one as well.
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([click] {
    if (click) click();
  });
}

void AvatarNode::Initialize(std::shared_ptr<AvatarData> row, bool isOwned, bool isNew, bool isShowed, Action callback,
                            Action videoOnClick) {
  avatarData = std::move(row);
  // The row must not be null, as it is read here without a test.
  const AvatarData& r = *avatarData;
  const bool secret = !isOwned && r.silhouette;
  CollectionDialogKit::SetIcon(icon.Get(), r, secret);
  Show(silhouetteImage, secret);
  SetClick(callback);
  Show(lockObject, !isOwned);
  Show(newObject, isNew);
  Show(videoObject, false);
  Show(eggAnimator ? Ref<GameObject>(eggAnimator->gameObject()) : Ref<GameObject>(), false);
  if (eggCountDownText) eggCountDownText->gameObject()->SetActive(false);
  if (isOwned) return;
  if (r.Category() != AvatarCategory::Pet) {
    // An unowned item offers a video once it has been shown, or when it is the video stage. The
    // video mark then replaces the lock, and the tap plays the video.
    const bool video = isShowed || r.id == AvatarData::videoGetWobuId;
    if (!video) return;
    Show(videoObject, true);
    Show(lockObject, false);
    SetClick(videoOnClick);
    if (r.id == AvatarData::videoGetWobuId) HuvrenAnalyticsManager::DesignEvent(48, "Ad", "wobu_video", "impression");
    return;
  }
  const std::shared_ptr<PetData> pet = PetDataManager::Instance()->GetPetData(r);
  if (!pet) return;
  switch (PetDataManager::GetPetState(*pet)) {
    case PetState::Egging: {
      ShowEgg(true);
      Ref<AvatarNode> self = this;
      // Enabling the node again repeats the egg setup, so the animation and countdown follow the
      // time left at that moment.
      onEnableAction = [self] {
        if (self) self->ShowEgg(true);
      };
      break;
    }
    case PetState::EggBegin: ShowEgg(false); break;
    default: break;
  }
}

void AvatarNode::ShowEgg(bool counting) {
  if (!eggAnimator || !avatarData) return;
  GameObject* egg = eggAnimator->gameObject();
  egg->SetActive(true);
  if (auto* image = egg->GetComponent<Image>()) image->SetSprite(LookIcons::EggIcon(avatarData->assetName));
  // An egg shows in place of the pet's icon, and the lock steps aside for it.
  if (icon) icon->gameObject()->SetActive(false);
  Show(silhouetteImage, false);
  Show(lockObject, false);
  // A waiting egg lies still.
  eggAnimator->SetEnabled(counting);
  if (!counting) return;
  // A countdown from an earlier call is stopped first, or two would write to the same text.
  BehaviourExtensions::SafeStop(this, eggSequence);
  const std::shared_ptr<PetData> pet = PetDataManager::Instance()->GetPetData(*avatarData);
  if (!pet) return;
  Ref<AvatarNode> self = this;
  auto ready = [self] {
    if (!self) return;
    if (self->eggAnimator) self->eggAnimator->SetTrigger("Openable");
    if (self->eggCountDownText) self->eggCountDownText->gameObject()->SetActive(false);
  };
  // An egg already due skips the countdown and goes straight to its openable look.
  if (PetDataManager::RemainingSeconds(*pet) <= 0.0) {
    ready();
    return;
  }
  if (eggCountDownText) eggCountDownText->gameObject()->SetActive(true);
  eggSequence = UtcCountdown::Start(
      this, PetDataManager::GetLastPetBirthTime(*pet),
      [self](double left) {
        if (self && self->eggCountDownText) self->eggCountDownText->SetText(UtcCountdown::EggText(left));
      },
      ready);
}

void AvatarNode::OnEnable() {
  if (onEnableAction) onEnableAction();
}

void AvatarNode::UpdateAvatarNode(bool isOwned, bool isNew, bool isShowed) {
  Show(lockObject, !isOwned);
  Show(newObject, isNew);
  if (isOwned) {
    Show(videoObject, false);
    // The icon is loaded again only when the silhouette was covering it.
    const bool secretShown = silhouetteImage && silhouetteImage->activeSelf();
    if (secretShown && avatarData) {
      CollectionDialogKit::SetIcon(icon.Get(), *avatarData, false);
      Show(silhouetteImage, false);
    }
    return;
  }
  const bool video = isShowed || (avatarData && avatarData->id == AvatarData::videoGetWobuId);
  Show(videoObject, video);
  if (video) Show(lockObject, false);
}

void AvatarNode::Selected() {
  // A worn item no longer counts as new; UnSelected does not bring the mark back.
  Show(newObject, false);
  Show(selectedObject, true);
}

void AvatarNode::UnSelected() { Show(selectedObject, false); }

}  // namespace wobu
