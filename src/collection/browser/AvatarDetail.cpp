/*
 * Turns one catalogue row into what a detail page shows. Initialize stores the row and the
 * callbacks, resets the widgets through HideAll, binds the buttons and then switches on what the
 * row's condition, ownership and progress call for. A row with the PetEgg condition goes to
 * PetLayout instead, which chooses by the pet's state, and the Egging state passes on to
 * UpdateEgg. UpdateEgg works from the stored avatarData and restarts countDownSequence, so it can
 * be run again by itself once Initialize has set the row.
 */
#include "collection/browser/AvatarDetail.h"

#include "collection/PetDataManager.h"
#include "collection/browser/AvatarSorting.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetAvatarLaterAdButton.h"
#include "collection/looks/LookIcons.h"
#include "collection/pets/UtcCountdown.h"
#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "events/skin/IAPVideoGet.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {
namespace {

template <class T>
void Show(const Ref<T>& c, bool on) {
  if (c) c->gameObject()->SetActive(on);
}
void Show(const Ref<GameObject>& go, bool on) {
  if (go) go->SetActive(on);
}

// Replaces the button's listeners, so a page initialized again for another row doesn't also fire
// the earlier row's action.
void Bind(const Ref<Button>& button, Action action) {
  if (!button) return;
  button->onClick.RemoveAllListeners();
  button->onClick.AddListener([action] {
    if (action) action();
  });
}

const char* WayName(PetGetWay way) { return way == PetGetWay::Gravity ? "Gravity" : "Random"; }

// The result completes a localization key such as PetDetail/AddScore, so a string here has to
// match the term table letter for letter.
const char* SkillName(PetSkillType type) {
  switch (type) {
    case PetSkillType::AddScore: return "AddScore";
    case PetSkillType::AddGold: return "AddGold";
    case PetSkillType::OnceRoket: return "OnceRoket";
    case PetSkillType::AddGetPetRatio: return "AddGetPetRatio";
    default: return "Default";
  }
}

}  // namespace

// The baseline for a layout: conditionText and icon on, the other widgets listed here off. A
// branch that doesn't want those two has to hide them itself, as the Egging case does.
void AvatarDetail::HideAll() {
  Show(useButton, false);
  Show(getPanel, false);
  Show(eventClosedObject, false);
  Show(conditionText, true);
  Show(progressText, false);
  Show(gauge, false);
  Show(eggProgressText, false);
  Show(eggGauge, false);
  Show(gachaButton, false);
  Show(eventButton, false);
  Show(silhouetteImage, false);
  Show(laterAdButton, false);
  Show(eggAnimator, false);
  Show(eggAdButton, false);
  Show(eggOpenButton, false);
  Show(icon, true);
}

// row must not be null, as it is dereferenced at once. A page can be initialized again: the
// widgets are reset and the buttons rebound.
void AvatarDetail::Initialize(std::shared_ptr<AvatarData> row, Action transitionToGacha, Action transitionToActivity,
                              std::function<void(AvatarDetail&)> eggAdAction, Action _openEggAction, Action _Wear) {
  avatarData = std::move(row);
  openEggAction = std::move(_openEggAction);
  wearAction = std::move(_Wear);
  const AvatarData& r = *avatarData;
  const GameData& data = GameDataManager::GameData();
  const bool owned = data.HasAvatar(r);
  HideAll();
  // A countdown left from an earlier row would go on writing to this page's egg text and gauge.
  BehaviourExtensions::SafeStop(this, countDownSequence);
  if (gauge) gauge->Initialize(0);
  if (nameText) nameText->SetText(r.silhouette && !owned ? "？？？" : AvatarDataConditions::Name(r));
  Ref<AvatarDetail> self = this;
  Bind(gachaButton, transitionToGacha);
  Bind(eventButton, transitionToActivity);
  Bind(useButton, [self] {
    if (self) self->UseBtnOnClick();
  });
  // openEggAction is read at click time, so replacing the member later takes effect; eggAdAction
  // below is copied into its lambda.
  Bind(eggOpenButton, [self] {
    if (self && self->openEggAction) self->openEggAction();
  });
  Bind(eggAdButton, [self, eggAdAction] {
    if (self && eggAdAction) eggAdAction(*self);
  });
  if (laterAdButton) laterAdButton->avatarData = avatarData;

  if (r.AcquisitionCondition() == AcquisitionCondition::PetEgg) {
    PetLayout();
    return;
  }
  if (conditionText) conditionText->SetText(AvatarDataConditions::AcquisitionConditionText(r));
  CollectionDialogKit::SetIcon(icon.Get(), r, r.silhouette && !owned);
  Show(silhouetteImage, r.silhouette && !owned);
  const float progress = AvatarDataConditions::GetAcquisitionConditionProgress(r, data);
  // A negative progress stands for a condition without a gauge; zero still shows an empty one.
  if (progress >= 0.0f) {
    Show(progressText, true);
    if (progressText) progressText->SetText(AvatarDataConditions::GetAcquisitionConditionProgressText(r, data));
    Show(gauge, true);
    if (gauge) gauge->Initialize(std::min(1.0f, progress));
  }
  // Already presented but not yet owned: the video offer takes the place of the progress just
  // shown.
  if (!owned && data.HasShowAvatar(r)) {
    Show(laterAdButton, true);
    Show(progressText, false);
    Show(gauge, false);
  }
  // The hook is static and may be unset; an event row then keeps its ordinary condition text and
  // progress.
  if (AvatarSorting::IsSkinEventRow(r) && skinEventButtonState) {
    switch (skinEventButtonState(r)) {
      case SkinEventButton::ToEvent:
        Show(conditionText, false);
        Show(eventButton, true);
        HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity_skin2", "impression");
        break;
      case SkinEventButton::Closed:
        Show(conditionText, false);
        Show(eventClosedObject, true);
        break;
      case SkinEventButton::GetPanel:
        Show(conditionText, false);
        Show(progressText, false);
        Show(gauge, false);
        Show(getPanel, true);
        if (getPanel)
          if (auto* video = getPanel->GetComponent<IAPVideoGet>()) video->Initialize(avatarData);
        break;
      case SkinEventButton::None: break;
    }
  }
  Show(gachaButton, r.AcquisitionCondition() == AcquisitionCondition::Gacha && !owned);
}

void AvatarDetail::PetLayout() {
  const AvatarData& r = *avatarData;
  const GameData& data = GameDataManager::GameData();
  const bool owned = data.HasAvatar(r);
  const std::shared_ptr<PetData> pet = PetDataManager::Instance()->GetPetData(r);
  CollectionDialogKit::SetIcon(icon.Get(), r, r.silhouette && !owned);
  if (!pet) {
    if (conditionText) conditionText->SetText(AvatarDataConditions::AcquisitionConditionText(r));
    return;
  }
  const PetState state = PetDataManager::GetPetState(*pet);
  switch (state) {
    case PetState::None: {
      const std::string term = PetDetail + "/" + WayName(pet->GetWay());
      std::string text = LocalizationManager::GetTermTranslation(term);
      if (pet->GetWay() == PetGetWay::Gravity) {
        // Progress shows for an owned pet or one not yet presented; one presented but not taken
        // gets the video button instead.
        if (owned || !data.HasShowAvatar(r)) {
          text = Format(text, pet->getValue);
          Show(progressText, true);
          if (progressText) progressText->SetText(Format("{0}/{1}", data.gravityHighScore, pet->getValue));
          Show(gauge, true);
          // The cast makes this a float division: a high score of 30 against 120 gives 0.25, where
          // integers would give 0. A target of zero or less counts as reached, which also avoids
          // dividing by zero.
          const float p = pet->getValue > 0 ? static_cast<float>(data.gravityHighScore) / pet->getValue : 1.0f;
          if (gauge) gauge->Initialize(std::min(1.0f, p));
        } else {
          text = Format(text, pet->getValue);
          Show(laterAdButton, true);
        }
      }
      if (conditionText) conditionText->SetText(text);
      Show(silhouetteImage, r.silhouette && !owned);
      break;
    }
    case PetState::EggBegin:
      Show(icon, false);
      Show(eggAnimator, true);
      if (eggAnimator) {
        if (auto* image = eggAnimator->GetComponent<Image>()) image->SetSprite(LookIcons::EggIcon(r.assetName));
        eggAnimator->SetEnabled(false);
      }
      if (conditionText) conditionText->SetText(LocalizationManager::GetTermTranslation(PetDetail + "/Ing"));
      break;
    case PetState::Egging:
      Show(conditionText, false);
      Show(icon, false);
      Show(eggAnimator, true);
      if (eggAnimator) {
        if (auto* image = eggAnimator->GetComponent<Image>()) image->SetSprite(LookIcons::EggIcon(r.assetName));
        eggAnimator->SetEnabled(true);
      }
      UpdateEgg();
      break;
    case PetState::Broken: {
      const PetSkillType skill = pet->PetSkillType();
      std::string text = LocalizationManager::GetTermTranslation(PetDetail + "/" + SkillName(skill));
      // These three terms take the ratio and the value as arguments; the others are used as
      // translated.
      if (skill == PetSkillType::AddGold || skill == PetSkillType::AddScore || skill == PetSkillType::OnceRoket)
        text = Format(text, pet->skillRatio, pet->skillValue);
      if (conditionText) conditionText->SetText(text);
      // Initialize hides the name and icon of an unowned silhouette row; a hatched pet is shown
      // openly whatever owned says.
      if (nameText) nameText->SetText(AvatarDataConditions::Name(r));
      Show(useButton, true);
      CollectionDialogKit::SetIcon(icon.Get(), r, false);
      break;
    }
  }
}

void AvatarDetail::UpdateEgg() {
  BehaviourExtensions::SafeStop(this, countDownSequence);
  if (!avatarData) return;
  const std::shared_ptr<PetData> pet = PetDataManager::Instance()->GetPetData(*avatarData);
  if (!pet || PetDataManager::GetPetState(*pet) != PetState::Egging) return;
  Ref<AvatarDetail> self = this;
  // Shared by both paths below: run at once for an egg already due, or by the countdown when it
  // ends.
  auto ready = [self] {
    if (!self) return;
    if (self->eggAnimator) self->eggAnimator->SetTrigger("Openable");
    Show(self->eggProgressText, false);
    Show(self->eggGauge, false);
    Show(self->eggAdButton, false);
    Show(self->eggOpenButton, true);
  };
  if (PetDataManager::RemainingSeconds(*pet) <= 0.0) {
    ready();
    return;
  }
  Show(eggProgressText, true);
  Show(eggGauge, true);
  Show(eggAdButton, true);
  Show(eggOpenButton, false);
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", "egg_fast", "impression");
  const float total = static_cast<float>(Const::PetBirthTime);
  countDownSequence = UtcCountdown::Start(
      this, PetDataManager::GetLastPetBirthTime(*pet),
      [self, total](double left) {
        if (!self) return;
        if (self->eggProgressText) self->eggProgressText->SetText(UtcCountdown::EggText(left));
        // The gauge fills as time runs out: with a quarter of total left it stands at 0.75. The
        // clamp keeps it at 0 should more than total be left.
        if (self->eggGauge) self->eggGauge->UpdateGauge(std::clamp(1.0f - static_cast<float>(left) / total, 0.0f, 1.0f));
      },
      ready);
}

// Wearing comes before the analytics event, which needs a row for its name while wearing doesn't.
void AvatarDetail::UseBtnOnClick() {
  if (wearAction) wearAction();
  if (avatarData) HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Pet_" + avatarData->assetName, "click");
}

}  // namespace wobu
