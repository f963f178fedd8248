#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/SceneSingleton.h"
#include "data/tables/MissionData.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "run/controller/GameState.h"

namespace wobu {

class GaugeX;
class BackgroundManager;
class Canvas;
class CameraPivot;
class Girl;
class WobuManager;
struct AvatarData;
class GameData;

// The controller of the mission screen, "Mission". The select dialog picks a mission and a
// stage; a stage is a fixed script of blocks, cleared when the girl stands on the last block
// she can land on. No score, combo, fever or coins: each mission brings its own stage, jump
// power and pull, and pays an avatar at its middle stage and a background at its last. Three
// failures of an uncleared stage offer to skip it with a video. Every ending loads the screen
// again, which reopens the select dialog on the same page.
class MissionManager : public SceneSingleton<MissionManager> {
 public:
  static constexpr int MissionUnlockScore = 50;
  static constexpr int MissionSkipFailedCountMagnification = 3;
  static inline const std::string RevivePlace = "revive_challenge";
  static inline const std::string SkipPlace = "skip_level";
  // While the select dialog is up the camera looks down past the girl, so that she stands on
  // her table above the dialog, her head this far (world units) below the screen's top edge.
  static constexpr float kWaitingHeadroom = 0.35f;
  // How high the girl's drawing reaches above her feet, hair included.
  static constexpr float kGirlDrawnHeight = 1.95f;
  // The camera's height while the select dialog is up, for a camera of `orthographicSize`.
  static float WaitingHeight(float orthographicSize);

  float resultCameraDelayTime = 1.0f;
  float resultCameraMoveTime = 1.0f;
  float resultCameraWaitTime = 3.0f;
  float resultCameraSizeMagnification = 1.143f;
  float resultCameraPositionMagnification = 0.762f;
  std::vector<Ref<GameObject>> uiObjectArray;
  Ref<Canvas> canvas;
  Ref<GameObject> stageGaugeObject;
  Ref<GaugeX> stageGauge;
  Ref<BackgroundManager> backgroundManager;
  Ref<WobuManager> wobuManager;
  Ref<CameraPivot> cameraPivot;
  Ref<Girl> girl;
  Ref<GameObject> goalLine;
  Ref<GameObject> flashEffect;
  Ref<GameObject> clearEffect;

  std::shared_ptr<MissionData> missionData;
  std::shared_ptr<AvatarData> backgroundData;
  int stage = 0;
  GameState state = GameState::None;
  Action updateAction = ActionExtensions::EmptyAction();
  int jumpCount = 0;
  bool isJust = false;
  int targetCount = 0;
  bool isOpening = true;
  SequenceHandle resultSequence;
  float lastLandedHeight = 0.0f;
  int continue_time = 0;
  bool isPause = false;

  // The missions of the sheet, in sheet order.
  static std::vector<std::shared_ptr<MissionData>> Missions();
  static std::shared_ptr<MissionData> FindMission(int id);
  // The mission mode opens at a classic best of MissionUnlockScore.
  static bool IsOpen();
  // Stage 1 is always open; stage n once stage n - 1 is cleared.
  static bool IsStageOpen(const MissionData& mission, int stage);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

  void ChangeMission(const MissionData& mission);
  // The select dialog's answer: the chosen stage of the current mission starts.
  void OnStageChosen(int stage);
  void ChangeState(GameState next);
  void JumpSucceeded();
  void JumpFailed();
  void CheckEnd();
  void LandingGround();
  void MissionClear(bool isSkip);
  void TransitionToMain();
  void TransitionToMission();

  // A failure of an uncleared stage counts; every third one offers the skip. A cleared stage
  // counts nothing and offers nothing.
  static bool CountFailureAndCheckSkip(GameData& data, const MissionData& mission, int stage);
  // The gauge's two values for a clear of `stage` (from, to).
  static std::pair<float, float> ClearGauge(const MissionData& mission, int stage);

 private:
  void OpenSelectDialog();
  void TapToJump();
  void PlayReviveVideo();
  void OnResultZoomDone();
  void CheckSkip();
  void AfterFailure();
  void Clear(bool isSkip);
  void ShowReward(const AvatarData& row, bool avatar);
  void RecordRun(bool cleared);
  Action Self(void (MissionManager::*method)());

  bool recorded_ = false;
};

}  // namespace wobu
