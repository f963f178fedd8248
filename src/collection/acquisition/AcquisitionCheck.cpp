/*
 * Looks for catalogue rows the player has newly earned and presents them one at a time. Run counts
 * the day's login first, because the conditions are checked against that same game data, then
 * presents the first candidate according to its category. Avatars and pets open a dialog whose
 * closing can call Run again, so the chain goes on to the next candidate; a background leads to
 * the gacha scene instead. A row drops out once it is owned or marked as shown.
 */
#include "collection/acquisition/AcquisitionCheck.h"

#include "collection/AvatarDataAssets.h"
#include "collection/PetDataManager.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "collection/dialogs/AdRewardPetDialogManager.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "collection/dialogs/RewardedVideo.h"
#include "core/Saturating.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"
#include "data/tables/AvatarData.h"
#include "engine/object/GameObject.h"
#include "engine/time/DateTime.h"
#include "engine/ui/Canvas.h"
#include "framework/fade/FadeManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/controller/GameManager.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"

namespace wobu {

// No real day has -1 as its tick count, so the next check can count again.
void AcquisitionCheck::ResetForTests() { countedDay_ = -1; }

void AcquisitionCheck::CountDailyLogin(GameData& data) {
  if (!data.IsTodayFirstLogin()) return;
  const int64_t today = DateTime::UtcNow().ToLocalTime().Date().Ticks();
  // Run repeats after dialogs, so the day already counted is remembered as the ticks of local
  // midnight; otherwise one first login could be counted several times.
  if (countedDay_ == today) return;
  countedDay_ = today;
  Saturating::Raise(data.dailyLoginCount);
}

std::vector<std::shared_ptr<AvatarData>> AcquisitionCheck::Candidates(const GameData& data) {
  std::vector<std::shared_ptr<AvatarData>> out;
  for (auto& row : AvatarDataAssets::Catalogue()) {
    if (!row || data.HasAvatar(*row) || data.HasShowAvatar(*row)) continue;
    if (AvatarDataConditions::CheckGetAvatar(*row, data)) out.push_back(row);
  }
  return out;
}

void AcquisitionCheck::ShowCanvas(bool visible) {
  if (!GameManager::ExistsInstance()) return;
  GameManager* gm = GameManager::Instance();
  if (gm->canvas) gm->canvas->gameObject()->SetActive(visible);
}

bool AcquisitionCheck::Run(bool isStageOnly) {
  GameData& data = GameDataManager::GameData();
  CountDailyLogin(data);
  const std::vector<std::shared_ptr<AvatarData>> candidates = Candidates(data);
  if (candidates.empty()) return false;
  const std::shared_ptr<AvatarData>& first = candidates.front();
  switch (first->Category()) {
    case AvatarCategory::Avatar:
      // After a run the main screen, loaded next, shows it.
      if (isStageOnly) return false;
      // The count is taken before the dialog opens and tells the closing callback whether the
      // canvas may come back.
      PresentAvatar(first, candidates.size() == 1);
      break;
    case AvatarCategory::Background: PresentBackground(first); break;
    case AvatarCategory::Pet: PresentPet(first); break;
  }
  // The result covers all candidates, not just the one presented: a pet in front with a background
  // behind it still gives true.
  for (const auto& row : candidates)
    if (row->Category() == AvatarCategory::Background) return true;
  return false;
}

void AcquisitionCheck::PresentAvatar(const std::shared_ptr<AvatarData>& row, bool onlyCandidate) {
  ShowCanvas(false);
  // The lambda copies the shared pointer, since row refers into Run's local list, which does not
  // outlive that call.
  GetAvatarDialogManager::ShowDialog(row, [row, onlyCandidate] {
    GameData& data = GameDataManager::GameData();
    if (row->AcquisitionCondition() == AcquisitionCondition::EnglishDefault && data.HasAvatar(*row)) {
      data.avatarId = row->id;
      if (GameManager::ExistsInstance()) GameManager::Instance()->ChangeAvatar(*row);
    }
    // Marked before Run is called again, or the same row could be presented once more.
    data.AddShowAvatar(*row);
    GameDataManager::SaveGameData();
    if (onlyCandidate) {
      ShowCanvas(true);
      // When CheckPop returns true the chain stops here; otherwise Run looks for candidates
      // afresh.
      if (GameManager::ExistsInstance() && GameManager::Instance()->CheckPop()) return;
    }
    Run(false);
  });
}

namespace {

void LoadGacha() {
  // Saved before the load starts, so the mark is already in place when the scene opens.
  LocalCacheManager::Save<bool>(Const::TransitionFromMainTag, true);
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
}

// The screen fades out, then the shop opens. A fade still running (the start-up's fade in, when
// the game opens on a stage earned) finishes first, or it would take the fade out's place.
Sequence FadeToGacha() {
  while (FadeManager::ExistsInstance() && FadeManager::Instance()->IsFading()) co_await NextFrame();
  if (FadeManager::ExistsInstance()) FadeManager::Instance()->FadeOut(0.5f, LoadGacha);
  else LoadGacha();
}

}  // namespace

void AcquisitionCheck::PresentBackground(const std::shared_ptr<AvatarData>& row) {
  ShowCanvas(false);
  if (row->AcquisitionCondition() == AcquisitionCondition::EnglishDefault)
    GameDataManager::GameData().backgroundId = row->id;
  // The fade's sequence needs a live object to run on: the game manager if there is one, else the
  // transition manager. With neither there is no fade.
  if (GameManager::ExistsInstance()) GameManager::Instance()->StartSequence(FadeToGacha());
  else if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->StartSequence(FadeToGacha());
  else LoadGacha();
}

void AcquisitionCheck::PresentPet(const std::shared_ptr<AvatarData>& row) {
  GameData& data = GameDataManager::GameData();
  // Marked before the player answers, so a declined offer does not come straight back when closing
  // calls Run.
  data.AddShowAvatar(*row);
  ShowCanvas(false);
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", AdManager::egg_Gravity, "impression");
  auto yes = [row](std::function<void(bool)> result) {
    RewardedVideo::Play(
        AdManager::egg_Gravity,
        [row, result] {
          // SetPetState decides whether the egg incubates now or waits. It joins the record's egg
          // list either way, at the call below, and that list sets which egg starts next.
          PetDataManager::Instance()->SetPetState(PetDataManager::Instance()->GetPetData(*row), PetState::Egging);
          GameData& record = GameDataManager::GameData();
          record.AddEggsAvatar(*row);
          record.ShowedAdReward(AdRewardType::Avatar);
          Saturating::Raise(record.adCount);
          GameDataManager::SaveGameData();
          AnalyticsManager::ShowAd(AdManager::egg_Gravity);
          if (result) result(true);
          ShowCanvas(true);
        },
        [result] {
          if (result) result(false);
        });
  };
  AdRewardPetDialogManager::ShowDialog(row, yes, [] {
    ShowCanvas(true);
    Run(false);
  });
}

}  // namespace wobu
