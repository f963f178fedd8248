#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/ActionExtensions.h"
#include "core/SceneSingleton.h"
#include "data/tables/WobuType.h"
#include "engine/math/Vector2.h"
#include "engine/object/Ref.h"
#include "engine/render/Camera.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/Image.h"
#include "engine/ui/RaycastResult.h"
#include "run/controller/GameState.h"
#include "services/ads/HuvrenVideoStatus.h"

namespace wobu {

class Animator;
class BackgroundManager;
class Canvas;
class CameraPivot;
class GameOverSide;
class Girl;
class MainGameOverPanel;
class LandingLabel;
class RunResultDisplay;
class OfferIconHint;
class ScoreManager;
class Sprite;
class WobuManager;
struct AvatarData;

// What the end of a run leaves behind, for whoever watches runs (the built-in player's summary).
struct RunRecord {
  int score = 0;
  int landed = 0;
  int coinsGained = 0;
  // Real seconds from the start to the blow that ended the run.
  double seconds = 0;
  // Draws the player had made at the gacha by the end of the run.
  int gachaCount = 0;
};

// The controller of the classic mode's screen. The scene "Main" is both the title screen and the
// playing field: the start button begins a run without a scene change, and the end of every run
// reloads the scene, so each run starts fresh. It owns the run's state machine, the per-frame
// action (the tap that makes the girl jump), the reaction to each landing and miss, the continue
// offer, the end-of-run camera and what the run writes into the record.
class GameManager : public SceneSingleton<GameManager> {
 public:
  // Keys of the encrypted store.
  static inline const std::string StagegamecountKey = "Stagegamecount";
  static inline const std::string PlayCountKey = "playCount";
  static inline const std::string UseSlowDownKey = "UseSlowDown";
  // The gravity mode's flag of an unlock by video (its manager writes it).
  static inline const std::string GravityUnlockKey = "GravityModeManagerLock";
  // Levels below the top from which tower blocks rest (the view shows about seven).
  static constexpr int kRestDepth = 10;

  Ref<Camera> UICamera;
  float resultCameraSizeMagnification = 1.143f;
  float resultCameraPositionMagnification = 0.762f;
  float resultCameraDelayTime = 0.0f;
  float resultCameraMoveTime = 1.0f;
  float resultCameraWaitTime = 3.0f;
  float rocketWaitTime = 1.5f;
  float rocketTime = 1.0f;
  // Indexed by WobuType - 2 (Avatar first).
  std::vector<std::shared_ptr<Sprite>> specialWobuIconArray;

  Ref<GameObject> gravityModeGuide;
  Ref<GameObject> settingsButton;
  std::vector<Ref<GameObject>> uiObjectArray;
  Ref<Canvas> canvas;
  Ref<GameObject> newAvatarBadgeObject;
  Ref<GameObject> gachaBadgeObject;
  Ref<GameObject> TopObj;
  std::vector<Ref<GameObject>> activityButtons;
  Ref<GameObject> safeArea;
  std::vector<Ref<GameObject>> titleImageArray;
  Ref<Animator> eggItemAnimator;
  Ref<GameObject> missionLockObject;
  Ref<GameObject> missionImageObject;
  Ref<GameObject> missionButtonObject;
  Ref<GameObject> leaderboardButtonObject;
  Ref<GameObject> oppoMoreGameButton;
  // The item panel's button, shown while the remote switch "PropsOutside" is on.
  Ref<GameObject> itemButtonObject;
  Ref<MainGameOverPanel> mainGameOverPanel;
  // The native-ad slot of the end of a run.
  Ref<GameOverSide> gameOverSide;
  // What the end of the run tells the player; its tap skips the rest of the end-of-run wait.
  Ref<RunResultDisplay> resultDisplay;
  // The word of each landing and the combo's length.
  Ref<LandingLabel> landingLabel;
  // The one-line hint the corner icon gives the first time it shows a gift or an egg.
  Ref<OfferIconHint> iconHint;
  // The end of a run that scored nothing waits only this long after the camera (no interstitial).
  static constexpr float kEmptyRunWaitTime = 0.5f;

  Ref<BackgroundManager> backgroundManager;
  Ref<ScoreManager> scoreManager;
  Ref<WobuManager> wobuManager;
  Ref<CameraPivot> cameraPivot;
  Ref<Girl> girl;
  Ref<Image> specialWobuIconImage;

  GameState state = GameState::None;
  std::vector<RaycastResult> raycastResults;
  Action updateAction = ActionExtensions::EmptyAction();
  bool isPrevPerfect = false;
  int comboCounter = 0;
  bool isOpening = true;
  bool isFever = false;
  SequenceHandle resultSequence;
  WobuType succeededSpecialWobuType = static_cast<WobuType>(0);
  float lastLandedHeight = 0.0f;
  int continue_time = 0;
  bool isPause = false;

  static inline bool playing = false;
  static inline bool first = true;

  // The runs finished in this process, oldest first.
  static inline std::vector<RunRecord> runHistory;

  static int slowDownPlayCount();
  static void SetSlowDownPlayCount(int value);
  static int UseSlowDown();
  static void SetUseSlowDown(int value);

  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void OnApplicationPause(bool paused) override;

  void ChangeState(GameState next);
  void OnBeginJump();
  void JumpSucceeded();
  void JumpFailed();
  void CheckEnd();
  void UseShield();
  void LandingGround();
  void CheckSpecialWobu();
  void ResetCombo();
  // A pointer tap in this frame on no UI element, or Space.
  bool CheckTap();
  // Whether a screen point is free of UI ray cast targets.
  bool CheckTap(float x, float y);

  // Main screen.
  void ChangeAvatar(const AvatarData& row);
  bool CheckPop();
  void CheckOnline();
  void SaveData();
  // Navigation of the main screen's buttons.
  void OpenAvatarDialog();
  void OnOpenAvatarDialog();
  void CloseAvatarDialog();
  void OpenSettingsDialog();
  void OnTransitionGacha();
  void OnTransitionMission();
  void OnTransitionGravity();
  void ItemOnClick();
  // The badges of the collection and the shop, by their rules.
  void ShowBadges();
  // The title in the lettering of the game's language group.
  void ShowTitleImage();
  // The gravity mode is open: unlocked by its video, or a classic best of "GravityOpenScore".
  static bool GravityOpen();
  // A tap on the open title screen (or Space) starts the run, when nothing else has the screen.
  bool TitleTapAllowed() const;

  // The slow-down rule.
  void CheckSlowDown();
  static bool NeedPopSlowDown();
  static bool CheckSlowDownOver();
  // "slow" 1, "pop_slow" 0, anything else 2.
  static int SpeedType();

  // The end-of-run camera's numbers for a tower of `total` height and a pivot magnification.
  struct ResultCamera {
    float sizeTo;
    float position;
  };
  static ResultCamera ComputeResultCamera(float total, float sizeMagnification, float sizeFactor,
                                          float positionFactor);

  // Blocks this far below the top of the tower rest: out of the physics world and the animation
  // pass, no per-frame work, so a frame of a tall tower costs what a frame of a low one does.
  void RestDeepBlocks();

  // The rewarded video of the continue offer, with the outcome the advertising service reports.
  void PlayContinueVideo();
  void OnContinueVideo(HuvrenVideoStatus status);

  // The coins this run has earned so far.
  int RunCoinsGained() const;
  // The player tapped through the end of the run: the rest of its wait is skipped (the camera
  // and an interstitial on screen still finish).
  void SkipResultWait();

 private:
  void TapToJump();
  void TitleTap();
  void ShowEventButtons(bool show);
  void StartEventPopups();
  void BeginRocketClimb();
  void ScheduleResult();
  void OnResultSizeDone();
  void ShowResultDisplay();
  void AfterResultInterstitial();
  void TransitionToMain();
  void LoadMain();
  void ShowSpecialIcon(int index);
  void HideSpecialIcon();
  void FlyEggIcon();
  void DelayedInterstitial();
  static void ChannelRule();
  void OfferAvatar();
  void OfferPetEgg();
  Action Self(void (GameManager::*method)());

  int runStartPoint_ = 0;
  double runStartSeconds_ = 0;
  double runEndSeconds_ = 0;
  int restedCount_ = 0;
  int64_t startFrame_ = -1;
  std::vector<SequenceHandle> resultMoves_;
  float resultSizeFrom_ = 6.67f;
  bool resultSizeDone_ = false;
  bool resultWaitSkipped_ = false;
  bool transitioned_ = false;
  SequenceHandle resultWaitSequence_;
};

}  // namespace wobu
