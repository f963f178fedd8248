/*
 * Runs one gravity game from the scene's start to the return to the main screen. Start prepares
 * the scene and OnBeginJump enters Jumping, after which the girl's callbacks report landings and
 * misses. A miss leads to Result, whose chain of timed callbacks records the score, zooms out,
 * shows an advert and loads the main screen, unless a revive leads back to Jumping first.
 * `updateAction` holds the work of a frame: taps while jumping, nothing after a miss. The stored
 * flags decide whether the mode is open and which pop-ups the main screen still owes.
 */
#include "modes/gravity/GravityModeManager.h"

#include <algorithm>
#include <cmath>
#include "engine/physics/Physics2D.h"

#include "collection/BackgroundManager.h"
#include "core/BehaviourExtensions.h"
#include "core/Saturating.h"
#include "core/StringFormat.h"
#include "data/GameDataManager.h"
#include "engine/animation/Animator.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/time/DateTime.h"
#include "engine/time/Time.h"
#include "framework/scenes/TransitionManager.h"
#include "modes/ModeRun.h"
#include "modes/gravity/GravityGameOverPanel.h"
#include "modes/gravity/GravityPanel.h"
#include "modes/gravity/GravityRewardPanel.h"
#include "run/blocks/Wobu.h"
#include "run/camera/CameraPivot.h"
#include "run/controller/GameManager.h"
#include "run/controller/LandingLabel.h"
#include "run/controller/RunResultDisplay.h"
#include "run/controller/RunHooks.h"
#include "run/controller/RunSound.h"
#include "run/controller/TimeManager.h"
#include "run/dialogs/ContinueDialogManager.h"
#include "run/girl/Girl.h"
#include "run/score/GameLogic.h"
#include "run/score/PointManager.h"
#include "run/score/ScoreManager.h"
#include "run/spawner/WobuManager.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

// ---- Stored flags ------------------------------------------------------------------------------

bool GravityModeManager::UnLock() { return EncryptedKeyValueStore::GetInt(UnLockKey, 0) == 1; }
void GravityModeManager::SetUnLock(bool value) { EncryptedKeyValueStore::SetInt(UnLockKey, value ? 1 : 0); }
// 0 until the game-over panel finds the ten-plays avatar owned, 1 while the reward is due, 2 once
// its panel has been shown.
int GravityModeManager::rewardCoinFlg() { return EncryptedKeyValueStore::GetInt(RewardCoinFlgKey, 0); }
void GravityModeManager::SetRewardCoinFlg(int value) { EncryptedKeyValueStore::SetInt(RewardCoinFlgKey, value); }
int GravityModeManager::GravityFinishMissionPop() {
  return EncryptedKeyValueStore::GetInt(GravityFinishMissionPopKey, 0);
}
void GravityModeManager::SetGravityFinishMissionPop(int value) {
  EncryptedKeyValueStore::SetInt(GravityFinishMissionPopKey, value);
}

// The score compared is `highScore`, not `gravityHighScore`. This test stores nothing, so a raised
// online threshold closes the mode again for a player below it who has no stored unlock.
bool GravityModeManager::IsOpen() {
  return UnLock() ||
         GameDataManager::GameData().highScore >= HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::GravityOpenScore);
}

bool GravityModeManager::CheckGravityPop() {
  // The announcement is for players who reach the score; one with the stored unlock, as the lock
  // panel's video sets it, gets none.
  if (UnLock()) return false;
  if (GameDataManager::GameData().highScore < HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::GravityOpenScore))
    return false;
  if (GravityFinishMissionPop() != 0) return false;
  GravityPanel::Instance()->Show();
  // Marks the announcement as made, so the next check returns false.
  SetGravityFinishMissionPop(1);
  return true;
}

bool GravityModeManager::CheckRewardCoinPop() {
  if (rewardCoinFlg() != 1) return false;
  GravityRewardPanel::Instance()->Show();
  // Moves the flag past 1 as the panel opens, so the reward comes up once; the game-over panel
  // raises the flag only from 0.
  SetRewardCoinFlg(2);
  return true;
}

// Wraps a method into an action that may outlive this object: the Ref is tested at the call, and a
// late callback then does nothing. The girl, the timers and the dialogs get their callbacks this
// way.
Action GravityModeManager::Self(void (GravityModeManager::*method)()) {
  Ref<GravityModeManager> self = this;
  return [self, method] {
    if (self) (self.Get()->*method)();
  };
}

int GravityModeManager::Score() const { return scoreManager ? scoreManager->Score() : 0; }

// ---- The screen --------------------------------------------------------------------------------

void GravityModeManager::Awake() { isOpening = true; }

void GravityModeManager::Start() {
  // A stack hit by a landing block every second or so keeps straight only with a solver that
  // works harder than the classic screen's, whose blocks never touch each other.
  defaultIterations_ = {Physics2D::velocityIterations(), Physics2D::positionIterations()};
  // These counts belong to the physics world, not to this scene, which is why the old pair was
  // kept just above for OnDestroy to put back.
  Physics2D::SetVelocityIterations(kVelocityIterations);
  Physics2D::SetPositionIterations(kPositionIterations);
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Gravity", "click");
  continue_time = 0;
  if (girl) girl->OnlyChangeAvatar();
  if (backgroundManager) {
    backgroundManager->ChangeBackground();
    // The whole tower rests on the table's block: it must not give way under the load (a
    // frozen body is held by a joint, which yields a little under a tall tower).
    if (Wobu* table = backgroundManager->DefaultWobu(); table && table->rigidbody)
      table->rigidbody->SetBodyType(RigidbodyType2D::Static);
  }
  const GameData& data = GameDataManager::GameData();
  if (pointManager) pointManager->ChangePoint(data.point);
  else PointManager::ownPoint = data.point;
  // Kept for the whole run, because ScheduleResult raises `gravityHighScore` before the result
  // card asks whether the score is a new best.
  beganHighScore_ = data.gravityHighScore;
  if (gravityGameOverPanel) gravityGameOverPanel->Init(data.gravityHighScore);
  RunSound::PlayMusic(RunSound::MainMusic);
  BehaviourExtensions::CallWaitForSeconds(this, 0.000001f, Self(&GravityModeManager::OnBeginJump));
}

void GravityModeManager::OnBeginJump() {
  HuvrenAdManager::Instance().HideCross();
  HuvrenAdManager::Instance().HideBanner(false);
  HuvrenAdManager::Instance().RunStarted();
  playing = true;
  startFrame_ = Time::frameCount();
  // The online value is a percentage added to the normal speed: 0 gives 1.0 and 25 gives 1.25.
  if (wobuManager)
    wobuManager->speed_multiple =
        1.0f + static_cast<float>(HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::Gravity_WobuSpeed)) / 100.0f;
  // Coins and duration are later taken as differences from these values. The clock is real time,
  // so changes of the game's time scale do not bend it.
  runStartPoint_ = PointManager::ownPoint;
  runStartSeconds_ = runEndSeconds_ = Time::realtimeSinceStartupAsDouble();
  ChangeState(GameState::Jumping);
}

void GravityModeManager::SaveData() {
  GameData& data = GameDataManager::GameData();
  data.lastPlayTime = DateTime::UtcNow().ToBinary();
  // During play the coins live in `ownPoint`; they must be copied into the record before it is
  // written.
  data.point = PointManager::ownPoint;
  GameDataManager::SaveGameData();
}

void GravityModeManager::OnApplicationPause(bool paused) {
  // Saving on pause keeps the coins of a run that the system ends in the background.
  isPause = paused;
  if (paused) SaveData();
}

void GravityModeManager::OnDestroy() {
  // Puts the solver counts back only if Start has saved them, so a zero count never reaches the
  // physics.
  if (defaultIterations_.first > 0) {
    Physics2D::SetVelocityIterations(defaultIterations_.first);
    Physics2D::SetPositionIterations(defaultIterations_.second);
  }
  updateAction = ActionExtensions::EmptyAction();
  playing = false;
  // Leaving the scene saves too, which also writes out what TransitionToMain has added to the
  // record.
  SaveData();
}

void GravityModeManager::Update() {
  if (updateAction) updateAction();
}

// These checks follow physics bodies, so they run on the physics step. The tower's rest comes
// last, when the blocks that fell out of sight have been retired.
void GravityModeManager::FixedUpdate() {
  CheckFallenGirl();
  RetireFallenBlocks();
  if (wobuManager) towerRest_.Step(*wobuManager, Time::fixedDeltaTime());
}

void GravityModeManager::CheckFallenGirl() {
  if (state != GameState::Jumping || !girl || !wobuManager || !girl->_rigidbody || !girl->_rigidbody->simulated()) return;
  // The tower gave way under her: she falls past the block she stood on, which is a miss as a
  // block's knock is (without this she would fall for ever and the run never end).
  const Vector3 at = girl->transform()->position();
  // The limit climbs with the tower, as it is measured from the height of her last counted
  // landing.
  if (at.y >= lastLandedHeight - wobuManager->WobuSize() * kFallenGirlDepth) return;
  girl->HitWobu({at.x, at.y}, at.x);
}

void GravityModeManager::RetireFallenBlocks() {
  if (!wobuManager) return;
  // A block that fell off the table drops out of sight; the world and the animation pass need
  // not follow it further.
  for (const Ref<Wobu>& ref : wobuManager->landedWobuList) {
    Wobu* w = ref.Get();
    if (!w || !w->rigidbody || !w->rigidbody->simulated()) continue;
    if (w->transform()->position().y >= kFallenDepth) continue;
    // Also makes the test above pass over this block on later steps.
    w->rigidbody->SetSimulated(false);
    if (w->animator) w->animator->SetEnabled(false);
  }
}

void GravityModeManager::TapToJump() {
  if (ModeRun::TappedField(startFrame_) && girl) girl->Jump();
}

// ---- The state machine -------------------------------------------------------------------------

void GravityModeManager::ChangeState(GameState next) {
  // Entering the current state again does nothing, so a second miss during Result cannot schedule
  // a second result.
  if (next == state) return;
  state = next;
  Ref<GravityModeManager> self = this;
  switch (next) {
    case GameState::Jumping:
      for (auto& go : uiObjectArray)
        if (go) go->SetActive(false);
      if (girl) {
        // Her standing height is what JumpSucceeded compares the first landing with.
        lastLandedHeight = girl->transform()->position().y;
        // The mode's blocks come in higher than the classic ones (they drop onto a tower that
        // settles): her jump keeps the power the mode was built for.
        girl->defaultJumpPower = kGirlJumpPower;
        // These callbacks carry the run on: JumpSucceeded counts a landing, JumpFailed leads to
        // Result, and CheckEnd may offer a revive.
        girl->Begin(Self(&GravityModeManager::LandingGround), Self(&GravityModeManager::JumpSucceeded),
                    Self(&GravityModeManager::JumpFailed), Self(&GravityModeManager::CheckEnd), nullptr);
      }
      if (scoreManager) {
        scoreManager->HideHighScore();
        scoreManager->ShowScore();
      }
      if (wobuManager) {
        wobuManager->InitializeGravity();
        wobuManager->BeginSpawn();
      }
      updateAction = Self(&GravityModeManager::TapToJump);
      break;
    case GameState::Continue:
      // The result timer set by the miss may still be waiting; left alone it would record the
      // score and zoom out in the middle of the revived run.
      BehaviourExtensions::SafeStop(this, resultSequence);
      if (wobuManager) {
        wobuManager->HomingWobu();
        wobuManager->Continue();
      }
      // She comes back one frame after the spawner, and taps count again only from then, so none
      // can reach her earlier.
      BehaviourExtensions::CallWaitForOneFrame(this, [self] {
        if (!self) return;
        if (self->girl) self->girl->Continue();
        self->updateAction = self->Self(&GravityModeManager::TapToJump);
      });
      // Continue is only a passage. The state is set directly because ChangeState would set the
      // run up afresh, and it must be Jumping again for the next miss to enter Result.
      state = GameState::Jumping;
      break;
    case GameState::Result:
      updateAction = ActionExtensions::EmptyAction();
      ScheduleResult();
      break;
    default: break;
  }
}

// ---- Landing and missing -----------------------------------------------------------------------

void GravityModeManager::JumpSucceeded() {
  if (!girl || !wobuManager) return;
  const float height = girl->transform()->position().y;
  // A height within half a block of the last landing means she came down on the same block, which
  // neither scores nor breaks the combo. With a block size of 1, a difference of 0.4 is the same
  // block and 0.6 a new one. An empty queue is treated alike, as no block is there to land.
  if (std::fabs(height - lastLandedHeight) < wobuManager->WobuSize() * 0.5f || wobuManager->wobuQueue.empty()) {
    girl->Landing(wobuManager->LandingSameWobu(), true);
    return;
  }
  lastLandedHeight = height;
  jumpCount = wobuManager->LandedWobuCount() + 1;
  int comboBonus = 0;
  if (wobuManager->CheckJust()) {
    // The combo begins with the second perfect landing in a row. The first only sets
    // `isPrevPerfect`; the second asks for the bonus of counter 0 and makes it 1, the third asks
    // for that of 1 and makes it 2. Fever starts at most once until ResetCombo ends it.
    if (isPrevPerfect) {
      comboBonus = GameLogic::ComboBonusScore(comboCounter);
      comboCounter += 1;
      if (!isFever && GameLogic::CheckFever(comboCounter)) {
        isFever = true;
        girl->BeginFever();
        if (backgroundManager) backgroundManager->BeginFever();
      }
    }
    // The number runs one ahead of the counter and stops at 12: the first perfect landing plays
    // combo_01, the twelfth and later ones combo_12.
    RunSound::PlaySE(Format("combo_{0:00}", std::min(comboCounter + 1, 12)));
    if (pointManager) pointManager->AddPoint();
    else Saturating::Raise(PointManager::ownPoint);
    isPrevPerfect = true;
    wobuManager->Bonus();
  } else {
    ResetCombo();
  }
  if (scoreManager) {
    scoreManager->AddScore(comboBonus, cameraPivot ? cameraPivot->transform()->localPosition().y : 0.0f);
    // Comes after AddScore, so the pace follows the score with this landing in it.
    GameLogic::ChangeTimeScale(scoreManager->Score());
  }
  const auto landed = wobuManager->LandingWobu();
  girl->Landing(landed.first, false);
  // A plain landing passes 0; a perfect one passes its place in the row, 1 for the first and 2 for
  // the second.
  if (landingLabel) landingLabel->Show(landed.first, isPrevPerfect ? comboCounter + 1 : 0);
  if (cameraPivot) cameraPivot->Climb(wobuManager->WobuSize());
}

void GravityModeManager::ResetCombo() {
  comboCounter = 0;
  isPrevPerfect = false;
  // Fever is ended only if it was begun, so the girl and the background get their end calls in
  // pairs with the begin calls.
  if (isFever) {
    isFever = false;
    if (girl) girl->EndFever();
    if (backgroundManager) backgroundManager->EndFever();
  }
}

void GravityModeManager::JumpFailed() {
  // Taken at the miss, so the wait, the zoom and the advert that follow do not count as play.
  // After a revive the next miss overwrites it.
  runEndSeconds_ = Time::realtimeSinceStartupAsDouble();
  TimeManager::Instance()->Reset();
  if (wobuManager) wobuManager->HitWobu();
  ResetCombo();
  ChangeState(GameState::Result);
}

void GravityModeManager::LandingGround() {
  if (wobuManager) wobuManager->LandingGround();
}

// ---- The revive offer --------------------------------------------------------------------------

void GravityModeManager::CheckEnd() {
  // Each call counts, whether or not a revive is offered, and a revive does not reset it. With one
  // revive allowed, the first end passes (1 >= 1) and the second does not (1 >= 2).
  continue_time += 1;
  const int times = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::Gravity_ReviveTimes);
  const int minimum = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::Gravity_ReviveScore);
  if (times >= continue_time && Score() >= minimum && HuvrenAdManager::Instance().IsReadyVideo()) {
    // Time stands still behind the dialog. Its second action starts it again; on the video's way
    // ModeRun does so on success, and the notice's action after a failure.
    TimeManager::Instance()->Stop();
    HuvrenAnalyticsManager::DesignEvent(32, "Ad", RevivePlace, "impression");
    ContinueDialogManager::ShowDialog(Self(&GravityModeManager::PlayReviveVideo),
                                      [] { TimeManager::Instance()->Reset(); });
    return;
  }
  TimeManager::Instance()->Reset();
}

void GravityModeManager::PlayReviveVideo() {
  Ref<GravityModeManager> self = this;
  ModeRun::PlayReviveVideo(
      this, RevivePlace,
      [self] {
        if (self) self->ChangeState(GameState::Continue);
      },
      [] { TimeManager::Instance()->Reset(); });
}

// ---- The end of a run --------------------------------------------------------------------------

void GravityModeManager::ScheduleResult() {
  Ref<GravityModeManager> self = this;
  // The handle is kept so that a revive can stop the result before it begins.
  resultSequence = BehaviourExtensions::CallWaitForSeconds(this, resultCameraDelayTime, [self] {
    if (!self) return;
    GravityModeManager& m = *self;
    GameData& data = GameDataManager::GameData();
    const int score = m.Score();
    if (m.scoreManager) {
      // Has to stay ahead of the recording below: once the best score is raised, the score can no
      // longer exceed it.
      if (score > data.gravityHighScore) {
        m.scoreManager->HideHighScore();
        m.scoreManager->HideScore();
      } else {
        m.scoreManager->ShowHighScore(true);
      }
    }
    // One run counts as one play, even if this callback should run again.
    if (!m.resultRecorded_) {
      m.resultRecorded_ = true;
      Saturating::Raise(data.gravityPlayCount);
      data.gravityHighScore = std::max(data.gravityHighScore, score);
    }
    // Updated after the recording, because its gauge and texts read the record and should include
    // this run.
    if (m.gravityGameOverPanel) {
      m.gravityGameOverPanel->Show();
      m.gravityGameOverPanel->UpdateAchievementUI(score);
    }
    // The card shows the score; the top bar's copy steps aside meanwhile.
    if (m.resultDisplay) {
      if (m.scoreManager) m.scoreManager->HideScore();
      // The coins shown are those gained in the run: 100 at the start and 112 now give 12.
      m.resultDisplay->Show(score, score > m.beganHighScore_, PointManager::ownPoint - m.runStartPoint_,
                            m.Self(&GravityModeManager::SkipResultWait));
    }
    // No further delay here, as this callback has already waited `resultCameraDelayTime`.
    ModeRun::ZoomOverTower(&m, m.cameraPivot.Get(), m.wobuManager.Get(), 0.0f, m.resultCameraMoveTime,
                           m.resultCameraSizeMagnification, m.resultCameraPositionMagnification,
                           m.Self(&GravityModeManager::OnResultZoomDone));
  });
}

void GravityModeManager::OnResultZoomDone() {
  Ref<GravityModeManager> self = this;
  // The advert's status is ignored: whatever the answer, the run goes on to the main screen.
  HuvrenAdManager::Instance().ShowInterstitial(
      [self](HuvrenIntersitialStatus) {
        if (!self) return;
        playing = false;
        HuvrenAnalyticsManager::LogEventToken("");
        HuvrenAnalyticsManager::DesignEvent(49, "Stage", "game", "finish");
        HuvrenAnalyticsManager::DesignEvent(32, "Behavior", "Gravity", "finish");
        // A skip made during the zoom or the advert takes effect here. Otherwise the last wait
        // keeps its handle, so that SkipResultWait can still cut it short.
        if (self->resultWaitSkipped_) {
          self->TransitionToMain();
          return;
        }
        self->resultWaitSequence_ = BehaviourExtensions::CallWaitForSeconds(
            self.Get(), self->resultCameraWaitTime, self->Self(&GravityModeManager::TransitionToMain));
      },
      "");
}

void GravityModeManager::SkipResultWait() {
  if (state != GameState::Result || transitioned_) return;
  // Set before the wait is looked at, so that a callback still to come finds the wish.
  resultWaitSkipped_ = true;
  // Still zooming or waiting for the advert's answer: they go on straight to the main screen.
  if (!resultWaitSequence_.IsRunning()) return;
  resultWaitSequence_.Stop();
  TransitionToMain();
}

void GravityModeManager::TransitionToMain() {
  // The wait's end and a skip both lead here; only the first gets through, so the total score and
  // the run history take the run once.
  if (transitioned_) return;
  transitioned_ = true;
  GameData& data = GameDataManager::GameData();
  const int score = Score();
  Saturating::Raise(data.totalScore, score);
  RunHooks::SkinEventAddScore(score);
  GameManager::ApplyRandomWear();
  RunRecord record;
  record.score = score;
  record.landed = wobuManager ? wobuManager->LandedWobuCount() : 0;
  // Read from the live total, like the result card's figure, and not from the saved record.
  record.coinsGained = PointManager::ownPoint - runStartPoint_;
  record.mode = "gravity";
  record.seconds = runEndSeconds_ - runStartSeconds_;
  GameManager::runHistory.push_back(record);
  MarReceive::GetInstance().ShowBanner("0");
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

}  // namespace wobu
