#include "modes/gravity/GravityGameOverPanel.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "collection/PetDataManager.h"
#include "collection/catalogue/AvatarDataConditions.h"
#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"
#include "data/tables/PetData.h"
#include "engine/object/GameObject.h"
#include "modes/gravity/GravityModeManager.h"
#include "run/widgets/GaugeX.h"
#include "run/controller/RunWords.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

bool Presented(const GameData& data, int id) {
  return std::find(data.avatarIdListShowed.begin(), data.avatarIdListShowed.end(), id) != data.avatarIdListShowed.end();
}

}  // namespace

float GravityGameOverPanel::Progress(const AvatarData& row, const GameData& data) {
  // Pets have no gauge while pets are switched off.
  if (row.Category() == AvatarCategory::Pet && !HuvrenUtils::On(StaticOnlineParams::Pet)) return -1.0f;
  const float p = AvatarDataConditions::GetAcquisitionConditionProgress(row, data);
  // A row without a count is reached or not.
  if (p < 0.0f) return data.HasAvatar(row) ? 1.0f : 0.0f;
  return std::min(p, 1.0f);
}

std::string GravityGameOverPanel::ProgressText(const AvatarData& row, const GameData& data) {
  return AvatarDataConditions::GetAcquisitionConditionProgressText(row, data);
}

std::string GravityGameOverPanel::ConditionText(const AvatarData& row) {
  if (row.AcquisitionCondition() == AcquisitionCondition::PetEgg) {
    if (auto pet = PetDataManager::Instance()->GetPetData(row))
      return Format(RunWords::Term(std::string("PetDetail/") + (pet->GetWay() == PetGetWay::Gravity ? "Gravity" : "Random")),
                    pet->getValue);
  }
  return AvatarDataConditions::AcquisitionConditionText(row);
}

void GravityGameOverPanel::Init(int best) {
  highScore = best;
  currentId = 0;
  currentRow = nullptr;
  lastProgress = 0.0f;
  if (gauge) gauge->Initialize(0.0f);
  const GameData& data = GameDataManager::GameData();
  for (int id : trackedIds) {
    if (Presented(data, id)) continue;
    auto row = AvatarDataAssets::Find(id);
    if (!row) continue;
    const float p = Progress(*row, data);
    if (p >= 0.0f) {
      currentId = id;
      currentRow = row;
      lastProgress = p;
      if (gaugeObject) gaugeObject->SetActive(true);
      if (gauge) gauge->Initialize(p);
      return;
    }
    if (gaugeObject) gaugeObject->SetActive(false);
  }
}

void GravityGameOverPanel::Show() { gameObject()->SetActive(true); }

void GravityGameOverPanel::UpdateAchievementUI(int currentScore) {
  if (gauge) gauge->Initialize(0.0f);
  if (scoreText) scoreText->SetText(std::to_string(currentScore));
  const GameData& data = GameDataManager::GameData();
  if (currentRow) {
    if (rewardObject) rewardObject->SetActive(true);
    if (progressText) progressText->SetText(ProgressText(*currentRow, data));
    const float to = Progress(*currentRow, data);
    if (to >= 0.0f) {
      if (gaugeObject) gaugeObject->SetActive(true);
      if (gauge) gauge->GaugeAnimation(lastProgress, to, 0.6f);
      if (conditionText) conditionText->SetText(ConditionText(*currentRow));
    } else if (gaugeObject) {
      gaugeObject->SetActive(false);
    }
    if (achievementIcon) {
      if (auto icon = AvatarDataAssets::GetIcon(*currentRow)) achievementIcon->SetSprite(icon);
    }
  } else if (rewardObject) {
    rewardObject->SetActive(false);
  }
  // The coins are due once the player owns the ten-plays avatar, whichever row the panel shows:
  // that avatar is granted on the main screen after the tenth run and presented there, so the
  // panel has moved on to the next row by the time it is owned. Due once: a reward already
  // paid (2) is never due again.
  if (GravityModeManager::rewardCoinFlg() == 0) {
    auto tenPlays = AvatarDataAssets::Find(play10TimeRewardAvatarId);
    if (tenPlays && data.HasAvatar(*tenPlays)) GravityModeManager::SetRewardCoinFlg(1);
  }
  if (currentScore > highScore) {
    if (effectObject) effectObject->SetActive(true);
    if (newHighScoreText) {
      newHighScoreText->gameObject()->SetActive(true);
      newHighScoreText->SetText(RunWords::UI(10105, "New Best!") + " " + std::to_string(currentScore));
    }
  }
}

}  // namespace wobu
