/*
 * Gives out a declined item for a rewarded video. A click plays the video, and its success changes
 * the game data, saves it, hides the button and refreshes the item's node. While avatarData is
 * null, neither a click nor a success does anything.
 */
#include "collection/dialogs/GetAvatarLaterAdButton.h"

#include "collection/PetDataManager.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/browser/AvatarSafeArea.h"
#include "collection/dialogs/RewardedVideo.h"
#include "core/Saturating.h"
#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/ui/Button.h"
#include "services/ads/AdManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {

void GetAvatarLaterAdButton::OnEnable() {
  HuvrenAnalyticsManager::DesignEvent(48, "Ad", AdManager::AdTypeGetGiftLater, "impression");
  // A manager that was set beforehand is kept; only a missing one is looked up through the
  // parents.
  if (!avatarDialogManager)
    if (auto* area = gameObject()->GetComponentInParent<AvatarSafeArea>()) avatarDialogManager = area->avatarDialogManager;
  Ref<GetAvatarLaterAdButton> self = this;
  if (Button* button = GetComponent<Button>()) {
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([self] {
      if (self) self->Onclick();
    });
  }
}

void GetAvatarLaterAdButton::Onclick() {
  if (!avatarData) return;
  Ref<GetAvatarLaterAdButton> self = this;
  RewardedVideo::Play(AdManager::AdTypeGetGiftLater, [self] {
    if (self) self->OnSuccess();
  });
}

void GetAvatarLaterAdButton::OnSuccess() {
  if (!avatarData) return;
  GameData& data = GameDataManager::GameData();
  // A row with pet data goes to the eggs in the Egging state, not to the avatars.
  if (auto pet = PetDataManager::Instance()->GetPetData(*avatarData)) {
    PetDataManager::Instance()->SetPetState(pet, PetState::Egging);
    data.AddEggsAvatar(*avatarData);
  } else {
    data.AddAvatar(*avatarData);
  }
  // Raised before the save, so the count is stored together with the grant.
  Saturating::Raise(data.adCount);
  GameDataManager::SaveGameData();
  gameObject()->SetActive(false);
  // Comes last, when the game data already holds the item the node will show.
  if (avatarDialogManager) avatarDialogManager->UpdateNodeToOwn(*avatarData);
}

}  // namespace wobu
