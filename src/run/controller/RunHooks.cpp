/*
 * Forwards the run's calls to callbacks that may not be installed, and settles the outcome when
 * one is not: an offer closes at once, the check answers false and a notice does nothing. Only the
 * avatar offer also writes to the local cache in that case, through the public decline method. The
 * callbacks are static, so the whole program shares them until Reset empties them.
 */
#include "run/controller/RunHooks.h"
#include "core/Saturating.h"

#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/LocalCacheManager.h"

namespace wobu {

void RunHooks::DeclineAdRewardAvatar() {
  const int a = LocalCacheManager::Load<int>(Const::AdRewardAvatarSkipCacheTag, 1);
  // Declined first at 37 plays, a is 1, so 37 + 10 = 47 is saved and the stored factor becomes 2;
  // declined again at 50 plays, it is 50 + 20 = 70.
  LocalCacheManager::Save<int>(Const::AdRewardAvatarPlayCountCacheTag,
                               Saturating::Add(GameDataManager::GameData().playCount, Saturating::Mul(10, a)));
  LocalCacheManager::Save<int>(Const::AdRewardAvatarSkipCacheTag, Saturating::Add(a, 1));
}

void RunHooks::ShowAdRewardAvatarDialog(const AvatarData& row, std::function<void(ResultCallback)> yes, Action closed) {
  if (showAdRewardAvatarDialog) {
    showAdRewardAvatarDialog(row, std::move(yes), std::move(closed));
    return;
  }
  DeclineAdRewardAvatar();
  if (closed) closed();
}

void RunHooks::ShowAdRewardPetDialog(const AvatarData& row, std::function<void(ResultCallback)> yes, Action closed) {
  if (showAdRewardPetDialog) {
    showAdRewardPetDialog(row, std::move(yes), std::move(closed));
    return;
  }
  if (closed) closed();
}

bool RunHooks::AcquisitionCheck(bool isStageOnly) { return acquisitionCheck ? acquisitionCheck(isStageOnly) : false; }

void RunHooks::MainScreenCreated() {
  if (mainScreenCreated) mainScreenCreated();
}

void RunHooks::MainScreenStarted() {
  if (mainScreenStarted) mainScreenStarted();
}

void RunHooks::SkinEventAddScore(int score) {
  if (skinEventAddScore) skinEventAddScore(score);
}

void RunHooks::Reset() {
  showAdRewardAvatarDialog = nullptr;
  showAdRewardPetDialog = nullptr;
  acquisitionCheck = nullptr;
  mainScreenCreated = nullptr;
  mainScreenStarted = nullptr;
  skinEventAddScore = nullptr;
}

}  // namespace wobu
