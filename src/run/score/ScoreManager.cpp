/*
 * Keeps the run's score and the two markers that go with it, the next score line and the
 * best-score line. ShowScore() sets the score to beat, places the best-score line and spawns the
 * first score line, so it has to run before AddScore(). AddScore() then shifts the markers, raises
 * the score, retires a marker that was reached, pays the coins and spawns the next line. Marker
 * heights are scores multiplied by WobuSize().
 */
#include "run/score/ScoreManager.h"

#include "collection/looks/OutlinedNumber.h"
#include "core/BehaviourExtensions.h"
#include "core/FloatExtentions.h"
#include "core/Saturating.h"
#include "core/StringFormat.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/RunSound.h"
#include "run/controller/RunWords.h"
#include "run/score/GameLogic.h"
#include "run/score/PointManager.h"
#include "run/spawner/WobuManager.h"

namespace wobu {
namespace {

// Switching off first makes an object that is still active go through activation again, so an
// effect that plays on activation starts over.
void Restart(GameObject* go) {
  if (!go) return;
  go->SetActive(false);
  go->SetActive(true);
}

}  // namespace

void ScoreManager::Awake() {
  scoreLineEffectTextFormat = RunWords::UI(ScoreLineEffectTextFormatId, "+{0}");
}

float ScoreManager::WobuSize() const { return wobuManager ? wobuManager->WobuSize() : 2.0f; }

Transform* ScoreManager::LineParent() const {
  if (lineParent) return lineParent.Get();
  return transform()->parent();
}

void ScoreManager::ShowHighScore(bool gravityMode) {
  if (highScoreObject) highScoreObject->SetActive(true);
  const GameData& data = GameDataManager::GameData();
  if (gravityMode) {
    if (gravityHighScoreText) {
      gravityHighScoreText->gameObject()->SetActive(true);
      gravityHighScoreText->SetText(std::to_string(data.gravityHighScore));
    }
    if (classicHighScoreText) classicHighScoreText->gameObject()->SetActive(false);
  } else {
    if (classicHighScoreText) {
      classicHighScoreText->gameObject()->SetActive(true);
      classicHighScoreText->SetText(std::to_string(data.highScore));
    }
    if (gravityHighScoreText) gravityHighScoreText->gameObject()->SetActive(false);
  }
}

void ScoreManager::HideHighScore() {
  if (highScoreObject) highScoreObject->SetActive(false);
}

void ScoreManager::UpdateScoreText() {
  if (scoreText) scoreText->SetText(std::to_string(score));
}

void ScoreManager::ShowScore() {
  if (scoreText) scoreText->gameObject()->SetActive(true);
  UpdateScoreText();
  const GameData& data = GameDataManager::GameData();
  // Holds the score that beats the record, not the record itself. A record of 40 gives 41: with a
  // WobuSize() of 2 the line stands at 82, and its label shows 41 - 1 = 40. The saturating add
  // keeps a record at the integer limit from overflowing.
  highScore = Saturating::Add(gravity ? data.gravityHighScore : data.highScore, 1);
  if (highScoreLine) {
    const bool show = highScore >= Const::ShowableHighScoreLineMinScore;
    highScoreLine->SetActive(show);
    if (show) {
      highScoreLine->transform()->SetPosition({0.0f, WobuSize() * static_cast<float>(highScore), 0.0f});
      for (OutlinedNumber* n : highScoreLine->GetComponentsInChildren<OutlinedNumber>(true)) n->SetNumber(highScore - 1);
    }
  }
  SpawnScoreLine(0.0f);
}

void ScoreManager::HideScore() {
  if (scoreText) scoreText->gameObject()->SetActive(false);
}

void ScoreManager::SpawnScoreLine(float position) {
  // Set before the template check, so lines are still counted and paid when there is nothing to
  // draw.
  nextScoreLineScore = GameLogic::NextScoreLineScore(score, highScore, gravity);
  if (!scoreLineTemplate.valid()) return;
  // Placed by the distance still to go: at score 50 with the next line at 100 and a size of 2, it
  // stands 100 above `position`.
  GameObject* line = scoreLineTemplate.Instantiate(LineParent());
  line->transform()->SetPosition(
      {0.0f, WobuSize() * static_cast<float>(nextScoreLineScore - score) + position, 0.0f});
  for (Text* t : line->GetComponentsInChildren<Text>(true)) t->SetText(std::to_string(nextScoreLineScore));
  for (OutlinedNumber* n : line->GetComponentsInChildren<OutlinedNumber>(true)) n->SetNumber(nextScoreLineScore);
  // From here on only the new line is tracked; the cleared one finishes its animation on its own.
  scoreLineAnimator = line->GetComponentInChildren<Animator>(true);
}

bool ScoreManager::HighScoreLineShown() const {
  return highScoreLine && highScoreLine->activeSelf() && highScore >= Const::ShowableHighScoreLineMinScore &&
         score < highScore;
}

void ScoreManager::MoveLine(Ref<Transform> line, float by) {
  if (!line) return;
  const float from = line->position().y;
  const float to = from - by;
  const float time = cameraPivot ? cameraPivot->CameraMoveTime() : 0.2f;
  // The line can be destroyed while the move is running, so the captured Ref is tested again at
  // every step.
  BehaviourExtensions::CallLerp(this, time, [line, from, to](float t) {
    if (!line) return;
    Vector3 p = line->position();
    p.y = from + (to - from) * FloatExtentions::EaseInOutSinusoidal(t);
    line->SetPosition(p);
  });
}

void ScoreManager::MoveScoreLine(int comboBonus) {
  if (comboBonus == 0) return;
  // Bonus points raise the score without adding height, so the markers come down to meet it: a
  // bonus of 3 at size 2 lowers them by 6. The one point AddScore() gives on top is not part of
  // this shift.
  const float by = WobuSize() * static_cast<float>(comboBonus);
  if (HighScoreLineShown()) MoveLine(highScoreLine->transform(), by);
  if (scoreLineAnimator) MoveLine(scoreLineAnimator->gameObject()->transform(), by);
}

void ScoreManager::AddScore(int comboBonus, float position) {
  // Has to run before the score changes, because HighScoreLineShown() compares the old score with
  // the best.
  if (score < nextScoreLineScore) MoveScoreLine(comboBonus);
  const int before = score;
  score = score + comboBonus + 1;
  UpdateScoreText();
  if (comboBonus > 0 && bonusScoreAnimator) {
    if (bonusScoreText) bonusScoreText->SetText("+" + std::to_string(comboBonus));
    Restart(bonusScoreAnimator->gameObject());
  }
  // True only on the step that crosses the mark: going from 39 to 42 passes 41, while the next
  // step already starts above it.
  if (before < highScore && highScore <= score && highScoreLine && highScoreLine->activeSelf()) {
    const Vector3 at = highScoreLine->transform()->position();
    highScoreLine->SetActive(false);
    if (highScoreLineEffect) {
      highScoreLineEffect->transform()->SetPosition(at);
      Restart(highScoreLineEffect.Get());
    }
    Restart(highScoreLineEffectUI.Get());
  }
  if (score >= nextScoreLineScore) {
    RunSound::PlaySE(RunSound::ScoreLine);
    if (scoreLineAnimator) scoreLineAnimator->SetTrigger("Clear");
    for (auto& effect : scoreLineEffectArray) Restart(effect.Get());
    const int bonus = GameLogic::ScoreLineBonus(nextScoreLineScore, gravity);
    if (PointManager::ExistsInstance()) PointManager::Instance()->AddPoint(bonus);
    else Saturating::Raise(PointManager::ownPoint, bonus);
    if (scoreLineEffectText) scoreLineEffectText->SetText(Format(scoreLineEffectTextFormat, bonus));
    SpawnScoreLine(position);
  }
}

void ScoreManager::OnlyAddScore(int comboBonus) {
  // Adds just the given points, without the extra one, and moves or clears no line. A score line
  // reached here is paid at the next AddScore().
  Saturating::Raise(score, comboBonus);
  UpdateScoreText();
}

}  // namespace wobu
