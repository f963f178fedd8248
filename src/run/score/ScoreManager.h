#pragma once
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/object/Template.h"
#include "engine/ui/Text.h"

namespace wobu {

class CameraPivot;
class WobuManager;

// The run's score, the high-score line and the score lines that pay coins when reached. A
// landing adds one point plus its combo bonus; bonus points bring the lines closer, since they
// advance the score without raising the tower.
class ScoreManager : public Behaviour {
 public:
  static constexpr int ScoreLineEffectTextFormatId = 5001;

  bool gravity = false;
  Template scoreLineTemplate;
  Ref<Text> scoreText;
  Ref<GameObject> highScoreObject;
  Ref<Text> classicHighScoreText;
  Ref<Text> gravityHighScoreText;
  Ref<Animator> bonusScoreAnimator;
  Ref<Text> bonusScoreText;
  Ref<Text> scoreLineEffectText;
  std::vector<Ref<GameObject>> scoreLineEffectArray;
  Ref<WobuManager> wobuManager;
  Ref<CameraPivot> cameraPivot;
  Ref<GameObject> highScoreLine;
  Ref<GameObject> highScoreLineEffect;
  Ref<GameObject> highScoreLineEffectUI;
  // Where lines and effects are placed (the run's world); this object's parent when empty.
  Ref<Transform> lineParent;

  int score = 0;
  int highScore = 0;
  int nextScoreLineScore = 0;
  Ref<Animator> scoreLineAnimator;
  std::string scoreLineEffectTextFormat = "+{0}";

  int Score() const { return score; }
  int HighScore() const { return highScore; }

  void Awake() override;

  void ShowHighScore(bool gravityMode);
  void HideHighScore();
  void ShowScore();
  void HideScore();
  void AddScore(int comboBonus, float position);
  void OnlyAddScore(int comboBonus);

  // Lines are at WobuSize × score steps above the camera's height system.
  float WobuSize() const;

 private:
  void SpawnScoreLine(float position);
  void MoveScoreLine(int comboBonus);
  void MoveLine(Ref<Transform> line, float by);
  void UpdateScoreText();
  bool HighScoreLineShown() const;
  Transform* LineParent() const;
};

}  // namespace wobu
