/*
 * Drives one run from the title to the result and back, as a state machine around the girl, the
 * block manager, the camera and the adverts. ChangeState does the work of entering a state and
 * picks the action that Update runs each frame. The girl reports landings and misses through
 * callbacks given to her at the start of a run. A miss schedules the result and may lead to a
 * continue offer or a gift offer, which stop time, so each way out of them has to reset it.
 * TransitionToMain books the run once and leaves for the title.
 */
#include "run/controller/GameManager.h"

#include <algorithm>
#include <cmath>

#include "collection/AvatarDataAssets.h"
#include "collection/BackgroundManager.h"
#include "collection/MainScreenCollection.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/PetDataManager.h"
#include "core/BehaviourExtensions.h"
#include "core/FloatExtentions.h"
#include "core/ListExtensions.h"
#include "core/Saturating.h"
#include "core/StringFormat.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"
#include "engine/platform/Application.h"
#include "engine/animation/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "framework/dialogs/GamePause.h"
#include "framework/localization/LanguageManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/SceneGate.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/settings/SettingsDialogManager.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/LandingLabel.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunHooks.h"
#include "run/controller/RunResultDisplay.h"
#include "run/controller/RunSound.h"
#include "run/controller/RunWords.h"
#include "run/controller/OfferIconHint.h"
#include "run/controller/TimeManager.h"
#include "run/dialogs/ContinueDialogManager.h"
#include "run/dialogs/MainGameOverPanel.h"
#include "run/dialogs/SlowDownView.h"
#include "engine/physics/Rigidbody2D.h"
#include "run/blocks/Wobu.h"
#include "run/girl/Girl.h"
#include "run/items/ItemManager.h"
#include "run/items/SetItemPanel.h"
#include "run/main/GameOverSide.h"
#include "run/main/MainScreenBadges.h"
#include "run/main/MainScreenParts.h"
#include "run/pet/PetSkillManager.h"
#include "run/score/GameLogic.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreManager.h"
#include "run/spawner/WobuManager.h"
#include "services/HuvrenUtils.h"
#include "services/ads/AdManager.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/localization/LocalizationManager.h"
#include "services/popup/PopViewQueue.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

// ---- Store values ------------------------------------------------------------------------------

int GameManager::slowDownPlayCount() { return EncryptedKeyValueStore::GetInt(PlayCountKey, 0); }
void GameManager::SetSlowDownPlayCount(int value) { EncryptedKeyValueStore::SetInt(PlayCountKey, value); }
int GameManager::UseSlowDown() { return EncryptedKeyValueStore::GetInt(UseSlowDownKey, 0); }
void GameManager::SetUseSlowDown(int value) { EncryptedKeyValueStore::SetInt(UseSlowDownKey, value); }

// Wraps a method as a callback that looks at its Ref first, so a timer, dialog or advert that
// answers after the manager has gone does nothing.
Action GameManager::Self(void (GameManager::*method)()) {
  Ref<GameManager> self = this;
  return [self, method] {
    if (self) (self.Get()->*method)();
  };
}

// ---- The screen --------------------------------------------------------------------------------

void GameManager::Awake() {
  // The title becomes live two frames later. Until then isOpening keeps OnApplicationPause from
  // saving and TitleTapAllowed from accepting a tap, and OnBeginJump refuses because the state is
  // not yet Waiting.
  Ref<GameManager> self = this;
  BehaviourExtensions::CallWaitForFrame(this, 2, [self] {
    if (!self) return;
    self->isOpening = false;
    self->ChangeState(GameState::Waiting);
  });
  RunHooks::MainScreenCreated();
  ShowTitleImage();
  CheckOnline();
}

void GameManager::Start() {
  WobuManager::InitItem();
  ItemManager::Instance()->InitItemOutNewPlayCount();
  // CheckEnd counts misses from here, so the allowance of continues starts afresh with each load
  // of the scene.
  continue_time = 0;
  if (girl) girl->ChangeAvatar();
  if (backgroundManager) backgroundManager->ChangeBackground();
  if (wobuManager) wobuManager->ChangeAvatar();
  // A true answer ends the set-up here: badges, high score, music and pop-ups are all skipped,
  // while the girl, background and blocks above already wear their looks.
  if (RunHooks::AcquisitionCheck(false)) return;
  const GameData& data = GameDataManager::GameData();
  if (PointManager::ExistsInstance()) PointManager::Instance()->ChangePoint(data.point);
  else PointManager::ownPoint = data.point;
  ShowBadges();
  if (scoreManager) {
    if (data.highScore <= 0) scoreManager->HideHighScore();
    else scoreManager->ShowHighScore(false);
  }
  ShowEventButtons(true);
  if (LanguageManager::ExistsInstance())
    LocalizationManager::SetCurrentLanguage(LanguageManager::Instance()->languageDataType());
  RunSound::PlayMusic(RunSound::MainMusic);
  RunHooks::MainScreenStarted();
  // Needs more than one launch, so a player's first launch brings no event pop-ups; the flag then
  // keeps a later Start from repeating them.
  if (HuvrenUtils::LaunchCount() > 1 && first) {
    first = false;
    StartEventPopups();
  }
  // With a hidden canvas CheckPop is not even asked. The delayed step below follows when the
  // canvas is hidden or no check took the screen, and it looks at playing again because a run can
  // begin within that half second.
  const bool canvasHidden = !canvas || !canvas->gameObject()->activeInHierarchy();
  if (canvasHidden || !CheckPop()) {
    Ref<GameManager> self = this;
    BehaviourExtensions::CallWaitForSeconds(this, 0.5f, [self] {
      if (!self) return;
      if (playing) {
        self->ShowEventButtons(false);
        return;
      }
      self->ShowEventButtons(true);
      if (!self->activityButtons.empty()) HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "activity_skin1", "impression");
    });
  }
}

void GameManager::ShowTitleImage() {
  // Goes by the device's language, not the one chosen in the settings: image 0 for Japanese, 1 for
  // English, 2 for the rest. If the array is too short for the index, no image is shown.
  LanguageDataType language = LanguageManager::GetDeviceLanguageDataType();
  size_t shown = language == LanguageDataType::Japan ? 0 : language == LanguageDataType::English ? 1 : 2;
  for (size_t i = 0; i < titleImageArray.size(); ++i)
    if (titleImageArray[i]) titleImageArray[i]->SetActive(i == shown);
}

void GameManager::ShowBadges() {
  const GameData& data = GameDataManager::GameData();
  if (newAvatarBadgeObject)
    newAvatarBadgeObject->SetActive(MainScreenBadges::NewAvatar(data, MainScreenBadges::NewAvatarOpened()));
  if (gachaBadgeObject)
    gachaBadgeObject->SetActive(
        MainScreenBadges::Gacha(data, AvatarDataAssets::Catalogue(), MainScreenBadges::GachaOpened()));
}

void GameManager::ShowEventButtons(bool show) {
  // MainScreenParts gets the first say; when it answers true, the scene's own button list is left
  // untouched.
  if (MainScreenParts::ApplyEventButtons(show)) return;
  for (auto& go : activityButtons)
    if (go) go->SetActive(show);
}

void GameManager::StartEventPopups() {
  Ref<GameManager> self = this;
  // The Ref goes in as a parameter, not a capture: a coroutine keeps its parameters in its own
  // frame, while the captures of this temporary lambda would be gone after the first wait. The
  // online switches are read again after about 0.5, 3.5 and 6.5 seconds, and the Ref is checked
  // after each wait because the scene may have been left meanwhile.
  StartSequence([](Ref<GameManager> gm) -> Sequence {
    co_await WaitSeconds(0.5f);
    if (!gm) co_return;
    gm->CheckOnline();
    MainScreenParts::RunEventPopups();
    co_await WaitSeconds(3.0f);
    if (!gm) co_return;
    gm->CheckOnline();
    co_await WaitSeconds(3.0f);
    if (!gm) co_return;
    gm->CheckOnline();
  }(self));
}

void GameManager::CheckOnline() {
  // Everything below can switch title buttons on, so a late call must not reach a run in progress.
  if (playing) return;
  SceneGate::Show(leaderboardButtonObject.Get(), HuvrenUtils::On(StaticOnlineParams::Leaderboard));
  ShowEventButtons(true);
  if (HuvrenUtils::On(StaticOnlineParams::ChallengeSwitch)) {
    SceneGate::Show(missionButtonObject.Get(), true);
    // The lock picture follows the same score limit that OnTransitionMission tests, so the two
    // have to change together.
    const bool locked = GameDataManager::GameData().highScore < Const::MissionUnlockScore;
    if (missionLockObject) missionLockObject->SetActive(locked);
    if (missionImageObject) missionImageObject->SetActive(!locked);
  } else {
    SceneGate::Show(missionButtonObject.Get(), false);
  }
  // The more-games link decides by itself on the same switch once it is shown.
  SceneGate::Show(oppoMoreGameButton.Get(), HuvrenUtils::OnlineParametersBoolByHuvrenSDK(StaticOnlineParams::BoolOppo));
  SceneGate::Show(itemButtonObject.Get(), HuvrenUtils::On(StaticOnlineParams::PropsOutside));
  // This changes the record itself, not just the view: with the switch off, the chosen pet is
  // replaced by the default one and the next save keeps it so.
  if (!HuvrenUtils::On(StaticOnlineParams::Pet)) GameDataManager::GameData().petId = Const::DefaultPetId;
}

bool GameManager::CheckPop() { return MainScreenParts::RunPopChecks(); }

// Coins are counted in PointManager::ownPoint during play and reach the record only here, so
// saving the record by another way would store the old number.
void GameManager::SaveData() {
  GameData& data = GameDataManager::GameData();
  data.lastPlayTime = DateTime::UtcNow().ToBinary();
  data.point = PointManager::ownPoint;
  GameDataManager::SaveGameData();
}

void GameManager::OnApplicationPause(bool paused) {
  if (paused) {
    // A pause during the opening frames neither sets the flag nor saves.
    if (isOpening) return;
    isPause = true;
    SaveData();
  } else {
    isPause = false;
  }
}

void GameManager::OnDestroy() {
  // A finished run leaves the scene while its state is still Result, without passing through
  // Waiting, so the background setting that ChangeState switched on has to be taken back here.
  Application::SetRunInBackground(false);
  updateAction = ActionExtensions::EmptyAction();
  SaveData();
}

void GameManager::ChangeAvatar(const AvatarData& row) {
  switch (row.Category()) {
    case AvatarCategory::Avatar:
      if (girl) girl->ChangeAvatar(row);
      if (wobuManager) wobuManager->ChangeAvatar();
      break;
    case AvatarCategory::Background:
      if (backgroundManager) backgroundManager->ChangeBackground(row, false);
      break;
    case AvatarCategory::Pet:
      if (girl) girl->ChangePet(row);
      break;
  }
}

// ---- Main-screen navigation ---------------------------------------------------------------------

void GameManager::OpenAvatarDialog() {
  MainScreenBadges::MarkNewAvatarOpened();
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "skin", "click");
  DelayedInterstitial();
  ChannelRule();
  // The title gives way and the camera lowers, so the girl stands above the browser's sheet.
  MainScreenCollection::OpenAvatarDialog();
}

void GameManager::OnOpenAvatarDialog() {
  // Both tests come before anything on the title moves, so a browser scene that is not registered
  // leaves the title as it stands.
  if (state != GameState::Waiting || !SceneGate::IsRegistered(GameScenes::AvatarDialog)) return;
  OpenAvatarDialog();
  AvatarDialogManager::ShowDialog();
}

void GameManager::CloseAvatarDialog() { MainScreenCollection::CloseAvatarDialog(); }

void GameManager::OpenSettingsDialog() {
  if (state != GameState::Waiting) return;
  // Hiding these objects also blocks TitleTap, which looks at the first of them. The callback
  // given to the dialog brings them back and then applies the event buttons again.
  for (auto& go : uiObjectArray)
    if (go) go->SetActive(false);
  if (TopObj) TopObj->SetActive(false);
  Ref<GameManager> self = this;
  SettingsDialogManager::ShowDialog([self] {
    if (!self) return;
    for (auto& go : self->uiObjectArray)
      if (go) go->SetActive(true);
    if (self->TopObj) self->TopObj->SetActive(true);
    self->ShowEventButtons(true);
  });
}

void GameManager::OnTransitionGacha() {
  if (state != GameState::Waiting || !SceneGate::IsRegistered(GameScenes::Gacha)) return;
  MainScreenBadges::MarkGachaOpened();
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "wobushop", "click");
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gacha);
}

void GameManager::OnTransitionMission() {
  if (state != GameState::Waiting) return;
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "challenge", "click");
  // Below the limit the player gets the lock dialog in place of the mission scene; a high score
  // equal to the limit already opens it.
  if (GameDataManager::GameData().highScore < Const::MissionUnlockScore) {
    if (!SceneGate::IsRegistered(GameScenes::MissionLockDialog)) {
      Log::Error("MissionLockDialog is nothing.");
      return;
    }
    DialogManager::ShowDialog([] {
      if (TransitionManager::ExistsInstance())
        TransitionManager::Instance()->LoadSceneAdditive(GameScenes::MissionLockDialog, SceneType::Default);
    });
    return;
  }
  if (SceneGate::IsRegistered(GameScenes::Mission) && TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadScene(GameScenes::Mission);
}

// Either condition is enough: a stored unlock of 1, or a high score that reaches the online limit.
// Once stored, the unlock holds even if that limit is raised later.
bool GameManager::GravityOpen() {
  return EncryptedKeyValueStore::GetInt(GravityUnlockKey, 0) == 1 ||
         GameDataManager::GameData().highScore >=
             HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::GravityOpenScore);
}

void GameManager::OnTransitionGravity() {
  if (state != GameState::Waiting || !SceneGate::IsRegistered(GameScenes::Gravity)) return;
  // One way into the scene for both cases: run at once when it is open, or handed to the lock
  // panel when it is not.
  auto load = [] {
    if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
  };
  if (GravityOpen()) {
    load();
    return;
  }
  if (!MainScreenParts::ShowGravityLockPanel(load)) Log::Error("GravityLockPanel is nothing.");
}

void GameManager::ItemOnClick() {
  if (state != GameState::Waiting) return;
  SetItemPanel* panel = SetItemPanel::Instance();
  if (!panel) return;
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Prop_main", "click");
  if (safeArea) safeArea->SetActive(false);
  // The closing callback holds the safe area alone, so it can bring the area back without needing
  // the manager.
  Ref<GameObject> area = safeArea;
  panel->Show(
      [area] {
        if (area) area->SetActive(true);
      },
      UICamera.Get());
}

void GameManager::Update() {
  // ChangeState chooses the action: TitleTap on the title, TapToJump in a run, and an empty one
  // during the rocket and the result, which is how taps are shut off there.
  if (updateAction) updateAction();
}

// ---- Taps --------------------------------------------------------------------------------------

bool GameManager::CheckTap(float x, float y) {
  // A tap counts only where the ray cast meets no interface element. Without an event system the
  // list stays empty and the tap counts.
  raycastResults.clear();
  if (EventSystem* events = EventSystem::current()) raycastResults = events->RaycastAll({x, y});
  return raycastResults.empty();
}

bool GameManager::CheckTap() {
  // Space skips both the start-frame test and the ray cast, so it also gets through where a button
  // or dialog would stop a touch.
  if (Input::GetKeyDown(KeyCode::Space)) return true;
  if (!Input::GetMouseButtonDown(0)) return false;
  // The tap that pressed the start button is the start button's, even though the button has
  // gone by the time this frame's action looks.
  if (Time::frameCount() == startFrame_) return false;
  const Vector2 p = Input::mousePosition();
  return CheckTap(p.x, p.y);
}

void GameManager::TapToJump() {
  // A held game (the exit question is up) takes no jump, or she would leap the moment it resumes.
  if (GamePause::IsHeld()) return;
  if (CheckTap() && girl) girl->Jump();
}

bool GameManager::TitleTapAllowed() const {
  if (state != GameState::Waiting || isOpening) return false;
  if (!canvas || !canvas->gameObject()->activeInHierarchy()) return false;
  if (!safeArea || !safeArea->activeInHierarchy()) return false;
  // OpenSettingsDialog and the start of a run switch this object off, so it tells whether the
  // title is really on show.
  if (uiObjectArray.empty() || !uiObjectArray.front() || !uiObjectArray.front()->activeInHierarchy()) return false;
  // A dialog, a pop-up, a notice or an advertisement has the screen (Space does not ray cast).
  if (DialogManager::isShowing() || OverwrapDialogManager::isShowing() || PopViewQueue::Current()) return false;
  if (BackButtonManager::ExistsInstance() && !BackButtonManager::Instance()->backActionStack.empty()) return false;
  const HuvrenAdManager& ads = HuvrenAdManager::Instance();
  return !ads.videoShowing() && !ads.interstitialShowing();
}

void GameManager::TitleTap() {
  // The tap starts the run as the start button does; it is not also her first jump.
  if (CheckTap() && TitleTapAllowed()) OnBeginJump();
}

// ---- Starting a run ----------------------------------------------------------------------------

int GameManager::SpeedType() {
  // Gives 1 for a run that is slowed without asking, 0 for one where the slow-down is offered, and
  // 2 for any other text, including none, where speed stays normal and neither panel is shown.
  const std::string type = HuvrenUtils::OnlineParametersStringByHuvrenSDK(StaticOnlineParams::SpeedABTest_Type);
  if (type == "slow") return 1;
  if (type == "pop_slow") return 0;
  return 2;
}

// True only for the offered kind, while the high score is still below the limit and enough runs
// have been started. CheckSlowDown also asks it, so an accepted slow-down stops by itself once the
// high score reaches the limit.
bool GameManager::NeedPopSlowDown() {
  if (SpeedType() != 0) return false;
  if (GameDataManager::GameData().highScore >= HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::SpeedABTest_Score))
    return false;
  return slowDownPlayCount() >= HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::SpeedABTest_PlayCount);
}

// The counterpart of NeedPopSlowDown: the player had taken the slow-down and the high score has
// now reached the limit, so TransitionToMain shows the second panel.
bool GameManager::CheckSlowDownOver() {
  return SpeedType() == 0 && UseSlowDown() == 1 &&
         GameDataManager::GameData().highScore >=
             HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::SpeedABTest_Score);
}

void GameManager::CheckSlowDown() {
  if (!wobuManager) return;
  // Back to normal first, so a slow-down from before cannot linger. A setting of 20 then gives 1 -
  // 20 / 100 = 0.8 of the speed.
  wobuManager->speed_multiple = 1.0f;
  const int type = SpeedType();
  if (type == 1 || (type == 0 && UseSlowDown() == 1 && NeedPopSlowDown())) {
    wobuManager->speed_multiple =
        1.0f - static_cast<float>(HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::SpeedABTest_SubSpeed)) /
                   100.0f;
  }
  // Raised after the decision above, so this run is judged by the number of runs started before
  // it.
  SetSlowDownPlayCount(Saturating::Add(slowDownPlayCount(), 1));
}

// Both the start button and TitleTap end up here, and the state test lets only the first through.
// Items, speed and the starting marks must be ready before ChangeState at the end, because
// entering Jumping spawns blocks and may spend an item at once.
void GameManager::OnBeginJump() {
  if (state != GameState::Waiting) return;
  HuvrenAdManager::Instance().HideCross();
  HuvrenAdManager::Instance().HideBanner(false);
  HuvrenAdManager::Instance().RunStarted();
  ItemManager::Instance()->InitItem();
  playing = true;
  HuvrenAnalyticsManager::DesignEvent(48, "Stage", "game", "count");
  // Holds the runs begun before this one, so 9 means the tenth is starting.
  const int n = EncryptedKeyValueStore::GetInt(StagegamecountKey, 0);
  CheckSlowDown();
  EncryptedKeyValueStore::SetInt(StagegamecountKey, Saturating::Add(n, 1));
  if (n == 9) HuvrenAnalyticsManager::LogEventToken("");
  startFrame_ = Time::frameCount();
  // RunCoinsGained subtracts this mark from the coins at the end.
  runStartPoint_ = PointManager::ownPoint;
  runStartSeconds_ = runEndSeconds_ = Time::realtimeSinceStartupAsDouble();
  ChangeState(GameState::Jumping);
}

// ---- The state machine -------------------------------------------------------------------------

void GameManager::ChangeState(GameState next) {
  // Asking for the state already held does nothing. Continue and EndRocket are passing states:
  // their cases set state back to Jumping themselves, so the same event can be entered again later
  // in the run.
  if (next == state) return;
  state = next;
  // A run goes on at the full frame rate even while the window has no focus.
  Application::SetRunInBackground(next != GameState::None && next != GameState::Waiting);
  Ref<GameManager> self = this;
  switch (next) {
    case GameState::Jumping: {
      for (auto& go : uiObjectArray)
        if (go) go->SetActive(false);
      if (TopObj) TopObj->SetActive(false);
      if (girl) {
        // The ground counts as the last landing, so a jump that comes down at the starting height
        // is not taken for a new block by JumpSucceeded.
        lastLandedHeight = girl->transform()->position().y;
        // From here on she drives the run: these callbacks report the ground, a landing, a miss,
        // the end after a miss and a used shield, in that order.
        girl->Begin(Self(&GameManager::LandingGround), Self(&GameManager::JumpSucceeded), Self(&GameManager::JumpFailed),
                    Self(&GameManager::CheckEnd), Self(&GameManager::UseShield));
      }
      if (scoreManager) {
        scoreManager->HideHighScore();
        scoreManager->ShowScore();
      }
      Ref<Girl> g = girl;
      PetSkillManager::Instance()->Initialize(wobuManager.Get(), [g] {
        if (g) g->ShowSkillEffectOnce();
      });
      if (wobuManager) {
        wobuManager->Initialize();
        wobuManager->BeginSpawn();
      }
      updateAction = Self(&GameManager::TapToJump);
      // The pet's rocket gets its chance only if the block manager raises no item flag. Its
      // callback can change the state to Rocket during this very call, hence the test of state
      // that follows.
      if (!wobuManager || !wobuManager->BoolShowItemFlg()) {
        PetSkillManager::Instance()->InitializeRocket(
            [self] {
              if (self) self->ChangeState(GameState::Rocket);
            },
            wobuManager.Get());
      }
      // The run begins with the first item taken along, unless the pet's rocket already flies
      // (its end spends the item then).
      if (state == GameState::Jumping) {
        Ref<Girl> carried = girl;
        ItemManager::Instance()->CheckAndShowItem(
            [self] {
              if (self) self->ChangeState(GameState::Rocket);
            },
            [carried] {
              if (carried) carried->ShieldGo();
            });
      }
      break;
    }
    // Entered from the result after a watched video, so it has to undo whatever part of the end of
    // the run has already happened: the waiting sequence, the side panel, the zoom, the score card
    // and the skip flags.
    case GameState::Continue: {
      BehaviourExtensions::SafeStop(this, resultSequence);
      if (gameOverSide) gameOverSide->Hide();
      // The end-of-run camera may have begun before the video: back to the run's view.
      for (auto& h : resultMoves_) h.Stop();
      // A filled list means the zoom had begun. Stopping the handles above ends the size change,
      // which runs on this manager; the height moves run on the pivot and need its own stop. Size
      // and height then go back to what they were before the miss.
      if (!resultMoves_.empty() && cameraPivot) {
        cameraPivot->StopAllSequences();
        cameraPivot->ChangeSize(resultSizeFrom_);
        if (cameraPivot->climbHeight) cameraPivot->Move(*cameraPivot->climbHeight, cameraPivot->CameraMoveTime());
      }
      resultMoves_.clear();
      if (resultDisplay && resultDisplay->IsShown()) {
        resultDisplay->Hide();
        if (scoreManager && scoreManager->scoreText) scoreManager->scoreText->gameObject()->SetActive(true);
      }
      resultSizeDone_ = false;
      resultWaitSkipped_ = false;
      if (wobuManager) wobuManager->Continue();
      // The girl follows one frame after the blocks. Taps stay off until then, because the result
      // had emptied the update action.
      BehaviourExtensions::CallWaitForOneFrame(this, [self] {
        if (!self) return;
        if (self->girl) self->girl->Continue();
        self->updateAction = self->Self(&GameManager::TapToJump);
      });
      state = GameState::Jumping;
      break;
    }
    // Can be entered from a landed rocket block, an item or the pet. Taps, combo and any pending
    // result are cleared first, then the girl is set on top of the tower, and the climb starts
    // after rocketWaitTime.
    case GameState::Rocket: {
      PetSkillManager::Instance()->BeginRocketEffect(girl.Get());
      if (wobuManager) wobuManager->isPlayingRocket = true;
      TimeManager::Instance()->Reset();
      if (wobuManager) wobuManager->HitWobu();
      updateAction = ActionExtensions::EmptyAction();
      BehaviourExtensions::SafeStop(this, resultSequence);
      ResetCombo();
      if (wobuManager) wobuManager->ResetWobuQueue(true);
      if (girl && wobuManager) {
        Vector3 p = girl->transform()->position();
        // The climb is measured from her position, so she has to start at the tower's full height
        // even if she was in mid-jump.
        p.y = wobuManager->TotalWobuSize();
        girl->transform()->SetPosition(p);
      }
      if (girl) girl->StandbyRocket();
      BehaviourExtensions::CallWaitForSeconds(this, rocketWaitTime, [self] {
        if (self) self->BeginRocketClimb();
      });
      HideSpecialIcon();
      break;
    }
    // Reached from JumpSucceeded when she lands after the climb. Taps return at once, while new
    // blocks wait half a second.
    case GameState::EndRocket: {
      RestDeepBlocks();
      PetSkillManager::Instance()->EndRocketEffect(girl.Get());
      if (wobuManager) wobuManager->isPlayingRocket = false;
      Ref<WobuManager> wm = wobuManager;
      BehaviourExtensions::CallWaitForSeconds(this, 0.5f, [wm] {
        if (wm) wm->BeginSpawn();
      });
      updateAction = Self(&GameManager::TapToJump);
      // Has to come before the item check, whose callback may start another rocket: set
      // afterwards, this line would overwrite that Rocket state with Jumping.
      state = GameState::Jumping;
      if (wobuManager) wobuManager->SetNextItem();
      Ref<Girl> g = girl;
      ItemManager::Instance()->CheckAndShowItem(
          [self] {
            if (self) self->ChangeState(GameState::Rocket);
          },
          [g] {
            if (g) g->ShieldGo();
          });
      break;
    }
    case GameState::Result:
      // Only plans the result. The delay leaves room for the continue offer, and Continue can
      // still stop the sequence.
      ScheduleResult();
      updateAction = ActionExtensions::EmptyAction();
      break;
    case GameState::Waiting:
      updateAction = Self(&GameManager::TitleTap);
      break;
    default: break;
  }
}

void GameManager::BeginRocketClimb() {
  if (!wobuManager) return;
  Ref<GameManager> self = this;
  // The callback adds no bonus; it passes the pivot's present height to the score, so the score
  // can follow the climb.
  wobuManager->RocketContinue(rocketTime, [self] {
    if (self && self->scoreManager && self->cameraPivot)
      self->scoreManager->AddScore(0, self->cameraPivot->transform()->localPosition().y);
  });
  const float size = wobuManager->WobuSize();
  // She rises three block sizes more than the camera over the same time. With a size of 2 that
  // puts her 6 units further up. Her next landing, in JumpSucceeded, ends the rocket.
  if (girl) girl->RocketContinue(size * static_cast<float>(Const::RocketContinueWobuCount + 3), rocketTime);
  if (cameraPivot) cameraPivot->Climb(size * static_cast<float>(Const::RocketContinueWobuCount), rocketTime);
}

// ---- Landing and missing -----------------------------------------------------------------------

void GameManager::JumpSucceeded() {
  // Runs for each landing on the tower, in a fixed order: tell a new block from the old one, judge
  // the combo, score, land the block, move the camera, and last let a special block take effect.
  if (!girl || !wobuManager) return;
  const float height = girl->transform()->position().y;
  const float half = wobuManager->WobuSize() * 0.5f;
  // Less than half a block from the last landing means she jumped in place: no score, no combo
  // change. With a size of 2 and a last height of 6, landing at 6.4 differs by 0.4, under the
  // limit of 1, while 8 is a new level. An empty queue leaves no block to land on and is treated
  // alike.
  if (std::fabs(lastLandedHeight - height) < half || wobuManager->wobuQueue.empty()) {
    girl->Landing(wobuManager->LandingSameWobu(), true);
    return;
  }
  lastLandedHeight = height;
  // Read before LandingWobu settles the block; the switch at the end acts on it.
  const WobuType type = wobuManager->GetWobuType();
  int comboBonus = 0;
  if (wobuManager->CheckJust()) {
    // The first perfect landing only sets the flag; the counter moves from the second on. Three in
    // a row leave it at 0, 1 and 2, and the bonus is worked out before each raise, so the second
    // perfect scores ComboBonusScore(0) and the third ComboBonusScore(1).
    if (isPrevPerfect) {
      comboBonus = GameLogic::ComboBonusScore(comboCounter);
      comboCounter += 1;
      if (!isFever && GameLogic::CheckFever(comboCounter)) {
        isFever = true;
        girl->BeginFever();
        if (backgroundManager) backgroundManager->BeginFever();
      }
    }
    // The counter is one behind the number of perfects, so the first plays combo_01 and the second
    // combo_02; from the twelfth on it stays at combo_12.
    RunSound::PlaySE(Format("combo_{0:00}", std::min(comboCounter + 1, 12)));
    if (PointManager::ExistsInstance()) PointManager::Instance()->AddPoint();
    else Saturating::Raise(PointManager::ownPoint);
    isPrevPerfect = true;
    wobuManager->Bonus();
  } else {
    ResetCombo();
  }
  if (scoreManager) {
    scoreManager->AddScore(comboBonus, cameraPivot ? cameraPivot->transform()->localPosition().y : 0.0f);
    // The pace follows the new score, so it has to be set after AddScore.
    GameLogic::ChangeTimeScale(scoreManager->Score());
  }
  const auto landed = wobuManager->LandingWobu();
  girl->Landing(landed.first, false);
  // Passes the number of perfects in a row, 2 for the second one, or 0 when this landing was not
  // perfect.
  if (landingLabel) landingLabel->Show(landed.first, isPrevPerfect ? comboCounter + 1 : 0);
  RestDeepBlocks();
  // BeginRocketClimb has already moved the camera for the whole flight, so the landing that ends
  // the rocket must not add another level.
  if (state == GameState::Rocket) {
    ChangeState(GameState::EndRocket);
  } else if (cameraPivot) {
    cameraPivot->Climb(wobuManager->WobuSize());
  }
  // Rocket and shield work at once. An avatar or egg block is only remembered, for
  // CheckSpecialWobu to offer after a miss; a later one takes the place of an earlier one.
  switch (type) {
    case WobuType::Avatar:
      succeededSpecialWobuType = WobuType::Avatar;
      ShowSpecialIcon(0);
      break;
    case WobuType::Rocket:
      wobuManager->SuccessTriggerItem();
      ChangeState(GameState::Rocket);
      break;
    case WobuType::Shield:
      wobuManager->SuccessTriggerItem();
      girl->ShieldGo();
      HideSpecialIcon();
      break;
    case WobuType::PetEgg:
      succeededSpecialWobuType = WobuType::PetEgg;
      FlyEggIcon();
      PetSkillManager::Instance()->ShowOncePetEffect(PetSkillType::AddGetPetRatio);
      break;
    default: break;
  }
}

// Safe to call with no combo running: the fever looks are ended only if they had begun.
void GameManager::ResetCombo() {
  comboCounter = 0;
  isPrevPerfect = false;
  if (isFever) {
    isFever = false;
    if (girl) girl->EndFever();
    if (backgroundManager) backgroundManager->EndFever();
  }
}

void GameManager::JumpFailed() {
  // Each miss overwrites the time, so the length of a continued run reaches to its last miss and
  // includes the time spent in the offer.
  runEndSeconds_ = Time::realtimeSinceStartupAsDouble();
  TimeManager::Instance()->Reset();
  if (wobuManager) wobuManager->HitWobu();
  ResetCombo();
  ChangeState(GameState::Result);
}

void GameManager::UseShield() {
  // The shield saves the run but not the combo.
  ResetCombo();
  if (wobuManager) wobuManager->UseShield();
}

void GameManager::LandingGround() {
  if (wobuManager) wobuManager->LandingGround();
}

// ---- The continue offer ------------------------------------------------------------------------

void GameManager::CheckEnd() {
  // Counts the misses of this run, this one included. With one continue allowed, the first miss
  // passes 1 >= 1 and the second fails 1 >= 2. The score must also reach the limit and a video
  // must be ready, otherwise the run goes straight on to the gift offer.
  continue_time += 1;
  const int times = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ads_rv_revive_times);
  const int limit = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::ads_rv_limit_points);
  const int score = scoreManager ? scoreManager->Score() : 0;
  if (times >= continue_time && score >= limit && HuvrenAdManager::Instance().IsReadyVideo()) {
    // Time stands still while the offer is up, which also holds back the planned result. Refusing
    // leads to CheckSpecialWobu, which either resets time or opens the next offer.
    TimeManager::Instance()->Stop();
    HuvrenAnalyticsManager::DesignEvent(32, "Ad", AdManager::AdTypeContine, "impression");
    ContinueDialogManager::ShowDialog(Self(&GameManager::PlayContinueVideo), Self(&GameManager::CheckSpecialWobu));
    return;
  }
  CheckSpecialWobu();
}

void GameManager::PlayContinueVideo() {
  Ref<GameManager> self = this;
  HuvrenAdManager::Instance().ShowVideo(
      [self](HuvrenVideoStatus status) {
        if (self) self->OnContinueVideo(status);
      },
      HuvrenVideoPlace(AdManager::AdTypeContine));
}

void GameManager::OnContinueVideo(HuvrenVideoStatus status) {
  if (status == HuvrenVideoStatus::SUCCESS) {
    // Time has to run again first, because Continue starts moves and waits that need it.
    TimeManager::Instance()->Reset();
    Saturating::Raise(GameDataManager::GameData().adCount);
    ChangeState(GameState::Continue);
    AnalyticsManager::ShowAd(AdManager::AdTypeContine);
    return;
  }
  const char* term = FailureNoticeTerm(status);
  if (!term) return;
  // Closing the notice goes on just as a refusal does.
  HuvrenUtils::ShowPopView(Self(&GameManager::CheckSpecialWobu), 0, RunWords::Term(term), 1, 0);
}

// ---- Offers after a miss -----------------------------------------------------------------------

void GameManager::ChannelRule() {
  MarReceive& bridge = MarReceive::GetInstance();
  const std::string& channel = bridge.getChannelName();
  // Only these two channels hide the banner here, and show the big native advert when its flag is
  // set.
  if (channel == "1007" || channel == "1005") {
    bridge.HideBanner();
    if (bridge.getBigNativeFlag()) bridge.showBigNative();
  }
}

void GameManager::DelayedInterstitial() {
  // Waits in real time because the offers stop the game's time before they call this.
  BehaviourExtensions::CallWaitForRealTimeSeconds(this, 0.8f, [] {
    HuvrenAdManager::Instance().ShowInterstitial([](HuvrenIntersitialStatus) {}, "");
  });
}

// The last stop after a miss without a continue. With nothing remembered, time is reset so the
// planned result can run; the offers reset it themselves, either when there is nothing to give or
// through the closing callback of their dialog.
void GameManager::CheckSpecialWobu() {
  switch (succeededSpecialWobuType) {
    case WobuType::Avatar: OfferAvatar(); break;
    case WobuType::PetEgg: OfferPetEgg(); break;
    default: TimeManager::Instance()->Reset(); break;
  }
}

void GameManager::OfferAvatar() {
  GameData& data = GameDataManager::GameData();
  std::vector<std::shared_ptr<AvatarData>> candidates;
  // Only avatars won through this kind of block and not yet owned are offered, so a video is never
  // spent on a duplicate.
  for (auto& row : AvatarDataAssets::Catalogue())
    if (row && row->AcquisitionCondition() == AcquisitionCondition::AdRewardWobu && !data.HasAvatar(*row))
      candidates.push_back(row);
  const std::shared_ptr<AvatarData>* chosen = ListExtensions::RandomChooseRatio(candidates);
  if (!chosen || !*chosen) {
    // Nothing left to offer: the run's end goes on at normal speed.
    TimeManager::Instance()->Reset();
    return;
  }
  // This copy shares ownership of the row, since the dialog and video callbacks use it after the
  // local candidate list is gone.
  std::shared_ptr<AvatarData> row = *chosen;
  TimeManager::Instance()->Stop();
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", AdManager::AdTypeAvatar, "impression");
  DelayedInterstitial();
  ChannelRule();
  // The dialog passes in result to learn the outcome. On success the avatar is in the record
  // before result(true) is called, so whatever the dialog does next already finds it owned.
  auto yes = [row](RunHooks::ResultCallback result) {
    HuvrenAdManager::Instance().ShowVideo(
        [row, result](HuvrenVideoStatus status) {
          if (status == HuvrenVideoStatus::SUCCESS) {
            GameData& record = GameDataManager::GameData();
            record.AddAvatar(*row);
            record.ShowedAdReward(AdRewardType::Avatar);
            Saturating::Raise(record.adCount);
            AnalyticsManager::ShowAd(AdManager::AdTypeAvatar);
            if (result) result(true);
            return;
          }
          const char* term = FailureNoticeTerm(status);
          if (!term) return;
          // Without a network or a video the dialog hears "no" at once, and again when the notice closes.
          const bool noVideo = status == HuvrenVideoStatus::NONET || status == HuvrenVideoStatus::NOREADY;
          if (noVideo && result) result(false);
          HuvrenUtils::ShowPopView(
              [result] {
                if (result) result(false);
              },
              0, RunWords::Term(term), 1, 0);
        },
        HuvrenVideoPlace(AdManager::AdTypeAvatar));
  };
  // Time was stopped above, and this last callback is what lets the run's end go on.
  RunHooks::ShowAdRewardAvatarDialog(*row, yes, [] { TimeManager::Instance()->Reset(); });
}

// Works as OfferAvatar does, with an egg drawn by PetDataManager and a null row when there is none
// to give.
void GameManager::OfferPetEgg() {
  std::shared_ptr<AvatarData> row = PetDataManager::Instance()->Random();
  if (!row) {
    // No egg to give: let the run's end go on (time may still stand from the continue offer).
    TimeManager::Instance()->Reset();
    return;
  }
  TimeManager::Instance()->Stop();
  HuvrenAnalyticsManager::DesignEvent(32, "Ad", AdManager::egg_get, "impression");
  DelayedInterstitial();
  ChannelRule();
  auto yes = [row](RunHooks::ResultCallback result) {
    HuvrenAdManager::Instance().ShowVideo(
        [row, result](HuvrenVideoStatus status) {
          if (status == HuvrenVideoStatus::SUCCESS) {
            // The egg joins the line with its hatch time, like an egg got any other way.
            PetDataManager::Instance()->SetPetState(PetDataManager::Instance()->GetPetData(*row), PetState::Egging);
            GameData& record = GameDataManager::GameData();
            record.AddEggsAvatar(*row);
            record.ShowedAdReward(AdRewardType::Avatar);
            Saturating::Raise(record.adCount);
            AnalyticsManager::ShowAd(AdManager::egg_get);
            if (result) result(true);
            return;
          }
          const char* term = FailureNoticeTerm(status);
          if (!term) return;
          // Unlike the avatar offer, the dialog hears "no" only once the notice closes, whatever
          // the failure.
          HuvrenUtils::ShowPopView(
              [result] {
                if (result) result(false);
              },
              0, RunWords::Term(term), 1, 0);
        },
        HuvrenVideoPlace(AdManager::egg_get));
  };
  RunHooks::ShowAdRewardPetDialog(*row, yes, [] { TimeManager::Instance()->Reset(); });
}

// ---- The end of a run --------------------------------------------------------------------------

GameManager::ResultCamera GameManager::ComputeResultCamera(float total, float sizeMagnification, float sizeFactor,
                                                           float positionFactor) {
  // CameraPivot multiplies the size by the same magnification later, so it is divided out here. A
  // tower of 10 with a factor of 1 gives max(10, 20) = 20; at a magnification of 0.75 the result
  // is 26.7, which the pivot turns back into 20. The minimums keep a short tower from being shown
  // too close, and a magnification of zero or less counts as 1.
  const float magnification = sizeMagnification > 0.0f ? sizeMagnification : 1.0f;
  return {std::max(total * sizeFactor, 20.0f) / magnification, std::max(total * positionFactor, 2.5f)};
}

void GameManager::ScheduleResult() {
  if (!cameraPivot || !wobuManager) return;
  const float sizeFrom = cameraPivot->Size();
  // Kept for Continue, which restores this size if the zoom has already begun.
  resultSizeFrom_ = sizeFrom;
  const float total = wobuManager->TotalWobuSize();
  const ResultCamera target = ComputeResultCamera(total, cameraPivot->SizeMagnification(),
                                                  resultCameraSizeMagnification, resultCameraPositionMagnification);
  const float moveTime = resultCameraMoveTime;
  const float level13 = wobuManager->WobuSize() * 13.0f;
  Ref<GameManager> self = this;
  // The sizes are taken at the miss and copied into the sequence, so the zoom runs from and to the
  // values of that moment. Continue and Rocket stop it through the handle.
  resultSequence = BehaviourExtensions::CallWaitForSeconds(this, resultCameraDelayTime, [=] {
    if (!self) return;
    GameManager& gm = *self;
    if (gm.mainGameOverPanel) gm.mainGameOverPanel->Init();
    gm.ShowResultDisplay();
    if (gm.gameOverSide) gm.gameOverSide->Show();
    Ref<CameraPivot> pivot = gm.cameraPivot;
    gm.resultMoves_.push_back(BehaviourExtensions::CallLerp(
        &gm, moveTime,
        [pivot, sizeFrom, target](float t) {
          if (pivot) pivot->ChangeSize(sizeFrom + (target.sizeTo - sizeFrom) * FloatExtentions::EaseInOutSinusoidal(t));
        },
        [self] {
          if (self) self->OnResultSizeDone();
        }));
    if (pivot) {
      pivot->Move(target.position, moveTime);
      // Towers under 13 blocks move the background up, more for shorter ones. With a block size of
      // 2 the limit is 26: a tower of 13 gives (1 - 0.5) x 7.5 = 3.75, and from 26 on the
      // background stays where it is.
      if (total < level13) pivot->MoveBackground((1.0f - total / level13) * 7.5f, moveTime);
    }
  });
}

void GameManager::OnResultSizeDone() {
  // Lets only the first end of the zoom through, so the advert and the finish events come once per
  // result.
  if (resultSizeDone_) return;
  resultSizeDone_ = true;
  // A run that scored nothing is over before it began: straight back to Start, no advert.
  if (!scoreManager || scoreManager->Score() <= 0) {
    AfterResultInterstitial();
    return;
  }
  Ref<GameManager> self = this;
  // The advert's status is ignored: shown or not, its answer leads on to the finish.
  HuvrenAdManager::Instance().ShowInterstitial(
      [self](HuvrenIntersitialStatus) {
        if (self) self->AfterResultInterstitial();
      },
      "");
}

void GameManager::AfterResultInterstitial() {
  playing = false;
  HuvrenAnalyticsManager::LogEventToken("");
  HuvrenAnalyticsManager::DesignEvent(49, "Stage", "game", "finish");
  // The level reported is the one she failed on, one above the last landed: 5 landed blocks give
  // level_6.
  const int n = (wobuManager ? wobuManager->LandedWobuCount() : 0) + 1;
  HuvrenAnalyticsManager::DesignEvent(49, "Stage", "game", "level_" + std::to_string(n));
  // She was tapped on during the zoom or the advert, so the wait is left out.
  if (resultWaitSkipped_) {
    TransitionToMain();
    return;
  }
  const bool empty = !scoreManager || scoreManager->Score() <= 0;
  // A run without score waits for the shorter of the two times.
  const float wait = empty ? std::min(resultCameraWaitTime, kEmptyRunWaitTime) : resultCameraWaitTime;
  Ref<GameManager> self = this;
  resultWaitSequence_ = BehaviourExtensions::CallWaitForSeconds(this, wait, [self] {
    if (self) self->TransitionToMain();
  });
}

int GameManager::RunCoinsGained() const { return PointManager::ownPoint - runStartPoint_; }

void GameManager::ShowResultDisplay() {
  if (!resultDisplay) return;
  const int score = scoreManager ? scoreManager->Score() : 0;
  // Has to be asked before TransitionToMain writes the new high score, or no run would count as
  // best. Equalling the old score is not a best.
  const bool best = score > 0 && score > GameDataManager::GameData().highScore;
  // The card shows the score; the top bar's copy steps aside meanwhile.
  if (scoreManager) scoreManager->HideScore();
  resultDisplay->Show(score, best, RunCoinsGained(), Self(&GameManager::SkipResultWait));
}

void GameManager::SkipResultWait() {
  // The flag alone is enough while the zoom or the advert is pending, since
  // AfterResultInterstitial reads it; only a wait already running has to be stopped here.
  if (state != GameState::Result || transitioned_) return;
  resultWaitSkipped_ = true;
  // Still zooming or waiting for the advert's answer: they go on straight to the title.
  if (!resultSizeDone_ || !resultWaitSequence_.IsRunning()) return;
  resultWaitSequence_.Stop();
  TransitionToMain();
}

void GameManager::TransitionToMain() {
  // Both the end of the wait and a skip lead here. The guard makes sure the run is added to the
  // totals and the history once.
  if (transitioned_) return;
  transitioned_ = true;
  GameData& data = GameDataManager::GameData();
  Saturating::Raise(data.playCount);
  WobuManager::AddIemFrontX();
  ItemManager::Instance()->AdditemOutNewPlayCount();
  if (wobuManager) wobuManager->GameOverCheckItem();
  MarReceive::GetInstance().ShowBanner("0");
  const int score = scoreManager ? scoreManager->Score() : 0;
  // The old high score is reported before it is overwritten. The total below grows by each run's
  // score, record or not.
  if (score > data.highScore) {
    AnalyticsManager::UpdateHighScore(data.highScore, score, data.dailyLoginCount, 0);
    data.highScore = score;
    GameCenterManager::ReportScore(score);
  }
  Saturating::Raise(data.totalScore, score);
  RunHooks::SkinEventAddScore(score);
  // Draws among owned looks other than the present one, so the next run looks different whenever
  // there is a choice. With no other owned, the present id stays.
  if (data.isRandomAvatar || data.isRandomBackground) {
    std::vector<int> avatars, backgrounds;
    for (auto& row : AvatarDataAssets::Catalogue()) {
      if (!row || !data.HasAvatar(*row)) continue;
      if (row->Category() == AvatarCategory::Avatar && row->id != data.avatarId) avatars.push_back(row->id);
      if (row->Category() == AvatarCategory::Background && row->id != data.backgroundId) backgrounds.push_back(row->id);
    }
    if (data.isRandomAvatar && !avatars.empty()) data.avatarId = ListExtensions::RandomChoose(avatars);
    if (data.isRandomBackground && !backgrounds.empty()) data.backgroundId = ListExtensions::RandomChoose(backgrounds);
  }
  runHistory.push_back({score, wobuManager ? wobuManager->LandedWobuCount() : 0, RunCoinsGained(),
                        runEndSeconds_ - runStartSeconds_, data.gachaCount});
  // The first case that applies takes the screen and returns, so at most one panel is shown and
  // LoadMain is not called from here. The first panel is offered only while no slow-down is in
  // use.
  if (CheckSlowDownOver()) {
    SlowDownView::ShowPanel2();
    return;
  }
  if (UseSlowDown() == 0 && NeedPopSlowDown()) {
    DelayedInterstitial();
    ChannelRule();
    SlowDownView::ShowPanel1();
    return;
  }
  if (RunHooks::AcquisitionCheck(true)) return;
  LoadMain();
}

void GameManager::LoadMain() {
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

// Strips the blocks more than kRestDepth below the top. If the depth were 10 and 30 blocks had
// landed, entries 0 to 19 would be rested. restedCount_ carries on from the last call, so each
// entry is visited once; it relies on landedWobuList keeping its order and holding at least the
// counted blocks.
void GameManager::RestDeepBlocks() {
  if (!wobuManager) return;
  const int restable = wobuManager->LandedWobuCount() - kRestDepth;
  for (; restedCount_ < restable; ++restedCount_) {
    Wobu* w = wobuManager->landedWobuList[static_cast<size_t>(restedCount_)].Get();
    // A block already gone is passed over but still counted.
    if (!w) continue;
    // Its pose stays as it is; the physics world and the animation pass forget it (a body that
    // is merely switched off still costs the world a visit every step).
    if (w->rigidbody) Destroy(w->rigidbody.Get());
    if (w->animator) Destroy(w->animator.Get());
    if (Transform* board = w->transform()->Find(Wobu::BoardName)) Destroy(board->gameObject());
    // The block's own script goes too (the classic tower never asks a deep block anything, and
    // a walk down the tower stops at the first block that is gone); its drawing stays.
    Destroy(w);
  }
}

// ---- The corner icon ---------------------------------------------------------------------------

void GameManager::ShowSpecialIcon(int index) {
  if (!specialWobuIconImage) return;
  specialWobuIconImage->gameObject()->SetActive(true);
  // An index outside the array, or an empty entry, still shows the icon with the picture it had,
  // and the hint is told with a null sprite.
  const bool known = index >= 0 && index < static_cast<int>(specialWobuIconArray.size());
  const std::shared_ptr<Sprite> sprite = known ? specialWobuIconArray[static_cast<size_t>(index)] : nullptr;
  if (sprite) specialWobuIconImage->SetSprite(sprite);
  // The first gift or egg says what it is for.
  if (iconHint) iconHint->OnIconShown(index, sprite);
}

void GameManager::HideSpecialIcon() {
  if (specialWobuIconImage) specialWobuIconImage->gameObject()->SetActive(false);
}

// Flies the egg from the girl to the corner: half a second up, half a second of rest, half a
// second to the icon, 1.5 seconds in all. If the egg, the girl or the camera is missing, the icon
// appears at once.
void GameManager::FlyEggIcon() {
  if (!eggItemAnimator || !girl || !cameraPivot || !cameraPivot->GetCamera()) {
    ShowSpecialIcon(5);
    return;
  }
  Camera* cam = cameraPivot->GetCamera();
  Transform* egg = eggItemAnimator->transform();
  // The overlay canvas lives in screen pixels: a screen point is a position on it.
  const Vector3 girlScreen = cam->WorldToScreenPoint(girl->transform()->position());
  const Vector3 from{girlScreen.x, girlScreen.y, 0};
  const Vector3 aboveScreen = cam->WorldToScreenPoint(girl->transform()->position() + Vector3{0, 3, 0});
  const Vector3 mid{aboveScreen.x, aboveScreen.y, 0};
  // All three points are fixed at the start, so the egg keeps its path on the screen while the
  // camera climbs. Without a corner icon it ends where it rested.
  const Vector3 to = specialWobuIconImage ? specialWobuIconImage->transform()->position() : mid;
  egg->gameObject()->SetActive(true);
  egg->SetPosition(from);
  Ref<Transform> eggRef = egg;
  Ref<Animator> anim = eggItemAnimator;
  Ref<GameManager> self = this;
  BehaviourExtensions::CallLerp(
      this, 0.5f,
      [eggRef, from, mid](float t) {
        if (eggRef) eggRef->SetPosition(Vector3::Lerp(from, mid, FloatExtentions::EaseOutCubic(t)));
      },
      [=] {
        // Each stage starts the next from its own end, so the manager is checked again every time
        // before it is used to run a new sequence.
        if (!self) return;
        BehaviourExtensions::CallWaitForSeconds(self.Get(), 0.5f, [=] {
          if (!self) return;
          if (anim) anim->SetTrigger("Move");
          BehaviourExtensions::CallLerp(
              self.Get(), 0.5f,
              [eggRef, mid, to](float t) {
                if (eggRef) eggRef->SetPosition(Vector3::Lerp(mid, to, FloatExtentions::EaseInCubic(t)));
              },
              [=] {
                // The flying egg is hidden just before the corner icon shows, so the two are not
                // seen together.
                if (eggRef) eggRef->gameObject()->SetActive(false);
                if (self) self->ShowSpecialIcon(5);
              });
        });
      });
}

}  // namespace wobu
