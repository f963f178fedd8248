#include "modes/gravity/GravityGameOverPanel.h"

#include <algorithm>

#include "collection/AvatarDataAssets.h"
#include "core/BehaviourExtensions.h"
#include "core/StringFormat.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/SpreadsheetDataManager.h"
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

std::shared_ptr<PetData> PetOf(const AvatarData& row) {
  if (!SpreadsheetDataManager::ExistsInstance()) return nullptr;
  try {
    for (auto& pet : SpreadsheetDataManager::Instance()->GetBaseDataList<PetData>(Const::PetDataSheet))
      if (pet && pet->avatarId == row.id) return pet;
  } catch (const std::exception&) {
  }
  return nullptr;
}

bool Presented(const GameData& data, int id) {
  return std::find(data.avatarIdListShowed.begin(), data.avatarIdListShowed.end(), id) != data.avatarIdListShowed.end();
}

}  // namespace

float GravityGameOverPanel::Progress(const AvatarData& row, const GameData& data) {
  if (row.AcquisitionCondition() == AcquisitionCondition::GravityPlayCount) {
    if (row.value <= 0) return 1.0f;
    return std::clamp(static_cast<float>(data.gravityPlayCount) / static_cast<float>(row.value), 0.0f, 1.0f);
  }
  if (row.Category() == AvatarCategory::Pet) {
    if (!HuvrenUtils::On(StaticOnlineParams::Pet)) return -1.0f;
    auto pet = PetOf(row);
    if (!pet || pet->getValue <= 0) return data.HasAvatar(row) ? 1.0f : 0.0f;
    return std::clamp(static_cast<float>(data.gravityHighScore) / static_cast<float>(pet->getValue), 0.0f, 1.0f);
  }
  return data.HasAvatar(row) ? 1.0f : 0.0f;
}

std::string GravityGameOverPanel::ProgressText(const AvatarData& row, const GameData& data) {
  if (row.AcquisitionCondition() == AcquisitionCondition::GravityPlayCount)
    return Format("{0}/{1}", std::min(data.gravityPlayCount, row.value), row.value);
  if (auto pet = PetOf(row)) return Format("{0}/{1}", std::min(data.gravityHighScore, pet->getValue), pet->getValue);
  return "";
}

std::string GravityGameOverPanel::ConditionText(const AvatarData& row) {
  if (row.AcquisitionCondition() == AcquisitionCondition::PetEgg) {
    if (auto pet = PetOf(row))
      return Format(RunWords::Term(std::string("PetDetail/") + (pet->GetWay() == PetGetWay::Gravity ? "Gravity" : "Random")),
                    pet->getValue);
  }
  const std::string word = RunWords::UI(AvatarData::AcquisitionConditionTextFormatId + row.acquisitionCondition, "{0}");
  return Format(word, row.value);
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
  // Due once: a reward already paid (2) is never due again.
  if (currentId == play10TimeRewardAvatarId && currentRow && data.HasAvatar(*currentRow) &&
      GravityModeManager::rewardCoinFlg() == 0)
    GravityModeManager::SetRewardCoinFlg(1);
  if (currentScore > highScore) {
    if (effectObject) effectObject->SetActive(true);
    if (newHighScoreText) {
      newHighScoreText->gameObject()->SetActive(true);
      newHighScoreText->SetText(RunWords::UI(10105, "New Best!") + " " + std::to_string(currentScore));
    }
  }
}

}  // namespace wobu
