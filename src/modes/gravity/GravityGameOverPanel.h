#pragma once
#include <memory>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wobu {

class GaugeX;
struct AvatarData;
class GameData;

// The end of a gravity run: the score, and the next reward the mode leads to (the avatar for
// ten plays, then the two pets earned by a gravity best score) with a gauge that fills from
// where the run began to where it ended.
class GravityGameOverPanel : public Behaviour {
 public:
  static constexpr int play10TimeRewardAvatarId = 68;
  // The rows the panel follows, in order; the first whose reward has not been presented is shown.
  static inline const std::vector<int> trackedIds = {68, 2006, 2007};

  Ref<Text> conditionText;
  Ref<Text> progressText;
  Ref<GaugeX> gauge;
  Ref<GameObject> gaugeObject;
  Ref<Image> achievementIcon;
  Ref<Text> newHighScoreText;
  Ref<Text> scoreText;
  Ref<GameObject> rewardObject;
  Ref<GameObject> effectObject;

  float lastProgress = 0.0f;
  int currentId = 0;
  std::shared_ptr<AvatarData> currentRow;
  int highScore = 0;

  void Init(int highScore);
  void Show();
  void UpdateAchievementUI(int currentScore);

  // How far the record is towards the row, 0..1; -1 when the row cannot be earned now (a pet
  // while pets are switched off).
  static float Progress(const AvatarData& row, const GameData& data);
  // "3/10" for the play count, "25/30" for a best score.
  static std::string ProgressText(const AvatarData& row, const GameData& data);
  static std::string ConditionText(const AvatarData& row);

};

}  // namespace wobu
