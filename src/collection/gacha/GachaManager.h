#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace wobu {

class GameData;
struct AvatarData;

// The shop. In its draw form the player spends coins on one random avatar of the shop's own
// rows (each price higher than the one before), and every 30 minutes may watch a video for free
// coins. In its stage form, entered when a stage was earned (or bought by a video in the
// collection), it presents that stage, grants it and goes back to the main screen.
class GachaManager : public SceneSingleton<GachaManager> {
 public:
  // Set by the collection after the video for the video stage 1002.
  static inline bool showVideoGetWobu = false;

  Ref<Button> gachaButton;
  Ref<Button> backButton;
  Ref<Text> priceText;
  Ref<Text> nameText;
  // The stage form's own place for the name.
  Ref<Text> stageNameText;
  Ref<Text> conditionText;
  Ref<Image> conditionPlate;
  Ref<Button> adRewardButton;
  Ref<Text> adRewardText;
  Ref<Text> adRewardResultText;
  std::vector<Ref<GameObject>> adRewardResultEffects;
  // Its parent is the countdown panel.
  Ref<Text> remainingTimeText;
  Ref<Animator> stageTimeline;
  Ref<Animator> shopkeeperAnimator;
  Ref<Animator> giftBoxAnimator;
  Ref<Transform> avatarPivot;
  Ref<Transform> wobuPivot;
  Ref<GameObject> closedShutter;
  // "Not enough coins" over the draw button while it is disabled.
  Ref<GameObject> notEnough;
  // The draw form's controls and the stage form's presentation, switched as a whole.
  Ref<GameObject> drawForm;
  Ref<GameObject> stageForm;
  // The backdrop behind the shop (the stage form shows the new stage there).
  Ref<Transform> backdropPivot;

  Ref<Animator> avatarAnimator;
  SequenceHandle countdownSequence;
  Color alphaNormal{0, 0, 0, 150.0f / 255.0f};
  Color alphaMin{0, 0, 0, 0};
  bool isPause = false;
  bool drawing = false;

  void Start() override;
  void OnApplicationPause(bool paused) override;

  // The unowned rows of condition Gacha, in sheet order.
  static std::vector<std::shared_ptr<AvatarData>> GetChooseableDataList(const GameData& data);
  // The first unowned stage the acquisition check would grant now, or nothing.
  static std::shared_ptr<AvatarData> EarnedStage(const GameData& data);

  void OnGacha();
  void OnShowedAvatar();
  void OnEndGacha();
  void OnEndGetStage();
  void ShowAd();
  void ShowAdSuccess();
  void OnTransitionMain();
  void TransitionToMain();
  void UpdateUI();
  void UpdateAdRewardButton();
  void GetStage(const std::shared_ptr<AvatarData>& row);

  // The row the last draw gave (tests, the built-in player).
  std::shared_ptr<AvatarData> lastDrawn;
  // The row the stage form presents.
  std::shared_ptr<AvatarData> presentedStage;

 private:
  void FadeInFromMain();
  bool leaving_ = false;
};

}  // namespace wobu
