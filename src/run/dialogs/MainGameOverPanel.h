#pragma once
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wobu {

class PointManager;
class ScoreManager;

// Shown as the end-of-run camera starts, only when the pet's skill fired in this run: the pet's
// score bonus ("120 + 12") or its coins (" + 30"), with the pet's card.
class MainGameOverPanel : public Behaviour {
 public:
  Ref<Text> addScoreText;
  Ref<GameObject> addScoreObj;
  Ref<Image> scoreAchievementNode;
  Ref<Text> addCoinText;
  Ref<GameObject> addCoinObj;
  Ref<Image> coinAchievementNode;
  Ref<ScoreManager> scoreManager;
  Ref<PointManager> pointManager;
  Ref<GameObject> effect;
  // The panel itself (this object when empty).
  Ref<GameObject> panel;

  void Init();

 private:
  void ShowPanel();
};

}  // namespace wobu
