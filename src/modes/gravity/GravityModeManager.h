#pragma once
#include <string>
#include <utility>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/SceneSingleton.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Sequence.h"
#include "modes/gravity/GravityTowerRest.h"
#include "run/controller/GameState.h"

namespace wobu {

class BackgroundManager;
class CameraPivot;
class Girl;
class GravityGameOverPanel;
class LandingLabel;
class RunResultDisplay;
class PointManager;
class ScoreManager;
class WobuManager;

// The controller of the gravity screen, "Gravity". The loop is the classic one, but every
// landed block stays a body under physics, so a careless landing leans the tower and it can
// fall. No items, no offer blocks, no pet and no title phase: the run begins as soon as the
// screen is up, and its end goes back to the main screen. It keeps its own high score and play
// count, and offers a few revives by video.
class GravityModeManager : public SceneSingleton<GravityModeManager> {
 public:
  // Keys of the encrypted store.
  static inline const std::string UnLockKey = "GravityModeManagerLock";
  static inline const std::string GravityFinishMissionPopKey = "GravityFinishMissionPop";
  static inline const std::string RewardCoinFlgKey = "rewardCoinFlg";
  // The video place of the revive.
  static inline const std::string RevivePlace = "Gravity_revive";
  // Blocks that fell this far below the table leave the physics (they are out of sight).
  static constexpr float kFallenDepth = -30.0f;
  // Block heights below her last landing at which the girl has fallen with her tower.
  static constexpr float kFallenGirlDepth = 1.5f;
  // The girl's jump here: it peaks 3 units up, clear of a block that comes in a fifth of a level
  // above its place (the classic run's lower jump would barely clear it).
  static constexpr float kGirlJumpPower = 10.0f;
  // The physics solver's passes on this screen.
  static constexpr int kVelocityIterations = 16;
  static constexpr int kPositionIterations = 6;

  Ref<GravityGameOverPanel> gravityGameOverPanel;
  // The end-of-run card (score, best, coins, "Tap to continue") and the landing words.
  Ref<RunResultDisplay> resultDisplay;
  Ref<LandingLabel> landingLabel;
  Ref<Camera> UICamera;
  float resultCameraSizeMagnification = 1.143f;
  float resultCameraPositionMagnification = 0.762f;
  float resultCameraDelayTime = 1.0f;
  float resultCameraMoveTime = 1.0f;
  float resultCameraWaitTime = 3.0f;
  std::vector<Ref<GameObject>> uiObjectArray;
  Ref<BackgroundManager> backgroundManager;
  Ref<ScoreManager> scoreManager;
  Ref<WobuManager> wobuManager;
  Ref<PointManager> pointManager;
  Ref<CameraPivot> cameraPivot;
  Ref<Girl> girl;

  GameState state = GameState::None;
  Action updateAction = ActionExtensions::EmptyAction();
  int jumpCount = 0;
  bool isPrevPerfect = false;
  int comboCounter = 0;
  bool isOpening = true;
  bool isFever = false;
  SequenceHandle resultSequence;
  float lastLandedHeight = 0.0f;
  int continue_time = 0;
  bool isPause = false;

  static inline bool playing = false;

  // The stored flags.
  static bool UnLock();
  static void SetUnLock(bool value);
  static int rewardCoinFlg();
  static void SetRewardCoinFlg(int value);
  static int GravityFinishMissionPop();
  static void SetGravityFinishMissionPop(int value);
  // The mode is open: unlocked by the video, or a classic high score of "GravityOpenScore".
  static bool IsOpen();

  // The main screen's pop-ups; each returns whether it showed its panel.
  static bool CheckGravityPop();
  static bool CheckRewardCoinPop();

  void Awake() override;
  void Start() override;
  void Update() override;
  void FixedUpdate() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void OnBeginJump();
  void SaveData();
  void ChangeState(GameState next);
  void JumpSucceeded();
  void JumpFailed();
  void CheckEnd();
  void LandingGround();
  void ResetCombo();

  int Score() const;
  // The tower's held deep part (see GravityTowerRest).
  const GravityTowerRest& towerRest() const { return towerRest_; }

 private:
  void TapToJump();
  void PlayReviveVideo();
  void ScheduleResult();
  void OnResultZoomDone();
  // A tap on the end-of-run card: back to the main screen without the rest of the wait.
  void SkipResultWait();
  void TransitionToMain();
  void RetireFallenBlocks();
  void CheckFallenGirl();
  Action Self(void (GravityModeManager::*method)());

  GravityTowerRest towerRest_;
  std::pair<int, int> defaultIterations_{0, 0};
  int runStartPoint_ = 0;
  // Real time from the first jump to the last miss, for the run's record.
  double runStartSeconds_ = 0;
  double runEndSeconds_ = 0;
  int beganHighScore_ = 0;
  bool resultRecorded_ = false;
  bool resultWaitSkipped_ = false;
  bool transitioned_ = false;
  int64_t startFrame_ = -1;
  SequenceHandle resultWaitSequence_;
};

}  // namespace wobu
