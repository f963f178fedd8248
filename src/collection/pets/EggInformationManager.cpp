/*
 * Keeps the egg button in step with the egg that PetDataManager reports as incubating. Start and
 * the static Refresh both lead to UpdateInformation, which shows or hides the button and then
 * either marks the egg as ready or starts a countdown. OnClick asks for the egg afresh instead of
 * relying on the last update.
 */
#include "collection/pets/EggInformationManager.h"

#include "collection/PetDataManager.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/pets/UtcCountdown.h"
#include "core/BehaviourExtensions.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"

namespace wobu {

void EggInformationManager::Start() { UpdateInformation(); }

void EggInformationManager::Refresh() {
  if (ExistsInstance()) Instance()->UpdateInformation();
}

void EggInformationManager::UpdateInformation() {
  // The old countdown must stop first, even when no egg is left: otherwise it would go on writing
  // to the label, and its ready callback could raise the badge for an egg that is gone.
  BehaviourExtensions::SafeStop(this, countDownSequence);
  const std::shared_ptr<PetData> egg = PetDataManager::Instance()->GetEggingData();
  if (!egg) {
    if (eggButton) eggButton->SetActive(false);
    return;
  }
  if (eggButton) eggButton->SetActive(true);
  if (badge) badge->SetActive(GameDataManager::GameData().HasNewEggs());
  // The callbacks run in later frames, so they hold a Ref and test it before touching the manager.
  Ref<EggInformationManager> self = this;
  auto ready = [self] {
    if (!self) return;
    if (self->badge) self->badge->SetActive(true);
    if (self->countDownText) self->countDownText->gameObject()->SetActive(false);
  };
  if (PetDataManager::RemainingSeconds(*egg) <= 0.0) {
    ready();
    return;
  }
  // An earlier egg's ready callback may have switched the label off, so each new countdown
  // switches it on again.
  if (countDownText) countDownText->gameObject()->SetActive(true);
  countDownSequence = UtcCountdown::Start(
      this, PetDataManager::GetLastPetBirthTime(*egg),
      [self](double left) {
        if (self && self->countDownText) self->countDownText->SetText(UtcCountdown::EggText(left));
      },
      ready);
}

void EggInformationManager::OnClick() {
  const std::shared_ptr<PetData> egg = PetDataManager::Instance()->GetEggingData();
  if (!egg) return;
  if (openAvatarDialog) openAvatarDialog();
  AvatarDialogManager::ShowPetDetail(egg->avatarId);
}

}  // namespace wobu
