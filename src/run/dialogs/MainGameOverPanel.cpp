/*
 * Pays out the pet's end-of-run bonus and shows it on the panel. Init leaves everything untouched
 * unless the skill fired and both pet records exist; then it adds either score or coins and fills
 * the matching texts and card. It guards against no second call, so each call that gets through
 * pays again.
 */
#include "run/dialogs/MainGameOverPanel.h"

#include "collection/AvatarDataAssets.h"
#include "core/Saturating.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "run/pet/PetSkillManager.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreManager.h"

namespace wobu {
namespace {

// The pet's card: its icon, when it has one.
void ShowCard(Image* node, const AvatarData& row) {
  if (!node) return;
  node->gameObject()->SetActive(true);
  if (auto icon = AvatarDataAssets::GetIcon(row)) node->SetSprite(icon);
}

}  // namespace

void MainGameOverPanel::ShowPanel() {
  if (effect) effect->SetActive(true);
  GameObject* p = panel ? panel.Get() : gameObject();
  p->SetActive(true);
}

void MainGameOverPanel::Init() {
  PetSkillManager* skills = PetSkillManager::Instance();
  if (!skills->SkillFlg()) return;
  std::shared_ptr<PetData> data = skills->GetPetData();
  std::shared_ptr<AvatarData> row = skills->GetPetAvatarData();
  if (!data || !row) return;
  switch (data->PetSkillType()) {
    case PetSkillType::AddScore: {
      // Read before the bonus goes in, so the text shows the two parts: 120 with a bonus of 12
      // reads "120 + 12", and only then is 12 added.
      const int score = scoreManager ? scoreManager->Score() : 0;
      const int bonus = skills->GetAddScoreSkillValue(score);
      // Checked before ShowPanel, so a bad value neither opens the panel nor changes the score.
      if (bonus < 0) {
        Log::Error("The pet's score bonus is negative: " + std::to_string(bonus));
        return;
      }
      ShowPanel();
      if (addScoreObj) addScoreObj->SetActive(true);
      if (addScoreText) addScoreText->SetText(std::to_string(score) + " + " + std::to_string(bonus));
      if (scoreManager) scoreManager->OnlyAddScore(bonus);
      ShowCard(scoreAchievementNode.Get(), *row);
      break;
    }
    case PetSkillType::AddGold: {
      const int coins = data->skillValue;
      if (coins < 0) {
        Log::Error("The pet's coin bonus is negative: " + std::to_string(coins));
        return;
      }
      ShowPanel();
      if (addCoinObj) addCoinObj->SetActive(true);
      if (addCoinText) addCoinText->SetText(" + " + std::to_string(coins));
      if (pointManager) pointManager->AddPoint(coins);
      else Saturating::Raise(PointManager::ownPoint, coins);
      ShowCard(coinAchievementNode.Get(), *row);
      break;
    }
    default: break;
  }
}

}  // namespace wobu
