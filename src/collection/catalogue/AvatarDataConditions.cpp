/*
 * Turns a row's acquisition condition into words, a progress figure and a yes or no on granting
 * it, using the player's counters in GameData. The progress text and the gauge both go through
 * ProgressCount, so they agree on which rows have progress. CheckGetAvatar has its own switch over
 * the same counters, so a new counting condition has to be added to both. Pet eggs take their rule
 * from PetDataManager, not from the row's value.
 */
#include "collection/catalogue/AvatarDataConditions.h"

#include "collection/PetDataManager.h"
#include "core/StringFormat.h"
#include "data/GameData.h"
#include "framework/localization/LanguageManager.h"
#include "framework/widgets/UiWords.h"
#include "services/HuvrenUtils.h"
#include "services/localization/LocalizationManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

std::string AvatarDataConditions::Name(const AvatarData& row) {
  // With no LanguageManager loaded the untranslated asset name stands in.
  if (LanguageManager* words = LanguageManager::Loaded()) return words->getWord(row.nameId);
  return row.assetName;
}

std::string AvatarDataConditions::AcquisitionConditionText(const AvatarData& row) {
  const AcquisitionCondition condition = row.AcquisitionCondition();
  switch (condition) {
    case AcquisitionCondition::Default:
    case AcquisitionCondition::Gacha:
    case AcquisitionCondition::AdRewardWobu:
    case AcquisitionCondition::OwnedFromStart:
    case AcquisitionCondition::PetEgg:
      // These words are returned as they are; the default branch also puts row.value into its
      // word.
      return UiWords::Get(AvatarData::AcquisitionConditionTextFormatId + row.acquisitionCondition);
    case AcquisitionCondition::Mission:
      return LocalizationManager::GetTermTranslation("Space/over");
    case AcquisitionCondition::GravityPlayCount:
      return Format(LocalizationManager::GetTermTranslation("Gravity/Count"), row.value);
    default:
      return Format(UiWords::Get(AvatarData::AcquisitionConditionTextFormatId + row.acquisitionCondition), row.value);
  }
}

bool AvatarDataConditions::ProgressCount(const AvatarData& row, const GameData& data, int& count, int& goal) {
  // Set before the switch, so goal changes even when the result is false, while count is then left
  // alone.
  goal = row.value;
  switch (row.AcquisitionCondition()) {
    case AcquisitionCondition::PlayDays: count = data.dailyLoginCount; return true;
    case AcquisitionCondition::HighScore: count = data.highScore; return true;
    case AcquisitionCondition::TotalScore: count = data.totalScore; return true;
    case AcquisitionCondition::PlayCount: count = data.playCount; return true;
    case AcquisitionCondition::GachaCount: count = data.gachaCount; return true;
    case AcquisitionCondition::AdCount: count = data.adCount; return true;
    case AcquisitionCondition::GravityPlayCount: count = data.gravityPlayCount; return true;
    case AcquisitionCondition::PetEgg: {
      const auto pet = PetDataManager::Instance()->GetPetData(row);
      if (!pet || pet->GetWay() != PetGetWay::Gravity) return false;
      count = data.gravityHighScore;
      // A gravity pet's goal is its own getValue, which replaces the row.value set above.
      goal = pet->getValue;
      return true;
    }
    default: return false;
  }
}

std::string AvatarDataConditions::GetAcquisitionConditionProgressText(const AvatarData& row, const GameData& data) {
  int count = 0, goal = 0;
  if (!ProgressCount(row, data, count, goal)) return "";
  return Format("{0}/{1}", count, goal);
}

float AvatarDataConditions::GetAcquisitionConditionProgress(const AvatarData& row, const GameData& data) {
  int count = 0, goal = 0;
  // -1 tells a row without a gauge from one with no progress yet, which gives 0.
  if (!ProgressCount(row, data, count, goal)) return -1.0f;
  // A goal of 0 is met from the start: a full gauge rather than a division by zero.
  if (goal <= 0) return 1.0f;
  // The casts keep the fraction: 3 of 10 gives 0.3, where int division would give 0, and 15 of 10
  // gives 1.5.
  return static_cast<float>(count) / static_cast<float>(goal);
}

bool AvatarDataConditions::CheckGetAvatar(const AvatarData& row, const GameData& data) {
  // Tested ahead of the switch so that a reached counter cannot grant this row, whatever its
  // condition.
  if (row.id == AvatarData::videoGetWobuId) return false;
  switch (row.AcquisitionCondition()) {
    case AcquisitionCondition::PlayDays: return data.dailyLoginCount >= row.value;
    case AcquisitionCondition::HighScore: return data.highScore >= row.value;
    case AcquisitionCondition::TotalScore: return data.totalScore >= row.value;
    case AcquisitionCondition::PlayCount: return data.playCount >= row.value;
    case AcquisitionCondition::GachaCount: return data.gachaCount >= row.value;
    case AcquisitionCondition::AdCount: return data.adCount >= row.value;
    case AcquisitionCondition::GravityPlayCount: return data.gravityPlayCount >= row.value;
    case AcquisitionCondition::PetEgg: {
      const auto pet = PetDataManager::Instance()->GetPetData(row);
      return pet && pet->GetWay() == PetGetWay::Gravity && pet->CheckGetWayPetData(data);
    }
    case AcquisitionCondition::EnglishDefault:
      // Needs the remote switch as well as the play count. ProgressCount has no case for this
      // condition, so the row shows no gauge.
      return HuvrenUtils::On(StaticOnlineParams::piza_default) && data.playCount >= row.value;
    default: return false;
  }
}

}  // namespace wobu
