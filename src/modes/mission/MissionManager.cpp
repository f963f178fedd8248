/*
 * Runs one mission stage from the choice to the reload of the screen. ChangeMission stores the
 * mission and its background, and must come before OnStageChosen, which enters Jumping. There the
 * girl gets callbacks into this class: a good landing leads to JumpSucceeded and, at the target
 * level, to Clear; a miss leads to JumpFailed and Result, while CheckEnd may offer a revive. The
 * result zoom ends in CheckSkip, the clear in MissionClear. Callbacks that can arrive late hold a
 * Ref and test it, since the screen may be gone by then.
 */
#include "modes/mission/MissionManager.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "collection/AvatarDataAssets.h"
#include "collection/BackgroundManager.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "collection/dialogs/GetBackgroundDialogManager.h"
#include "core/Saturating.h"
#include "core/BehaviourExtensions.h"
#include "data/Const.h"
#include "data/GameDataManager.h"
#include "data/SpreadsheetDataManager.h"
#include "data/tables/AvatarData.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/platform/Screen.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/scenes/TransitionManager.h"
#include "modes/ModeRun.h"
#include "modes/gravity/GravityManager.h"
#include "modes/mission/MissionSelectDialogManager.h"
#include "modes/mission/MissionSkipDialogManager.h"
#include "run/camera/CameraPivot.h"
#include "run/widgets/GaugeX.h"
#include "run/controller/GameManager.h"
#include "run/controller/MainScene.h"
#include "run/controller/RunWords.h"
#include "run/controller/TimeManager.h"
#include "run/dialogs/ContinueDialogManager.h"
#include "run/girl/Girl.h"
#include "run/spawner/WobuManager.h"
#include "services/HuvrenUtils.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/ads/MarReceive.h"
#include "services/analytics/HuvrenAnalyticsManager.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {
namespace {

// Mission 2, stage 5 gives "challenge_2_5", so each stage of each mission is counted under its own
// subject.
std::string StageSubject(const MissionData& m, int stage) {
  return "challenge_" + std::to_string(m.id) + "_" + std::to_string(stage);
}

void StageEvent(const MissionData& m, int stage, const std::string& action) {
  HuvrenAnalyticsManager::DesignEvent(32, "Behavior", StageSubject(m, stage), action);
}

}  // namespace

// ---- The missions ------------------------------------------------------------------------------

std::vector<std::shared_ptr<MissionData>> MissionManager::Missions() {
  // The list can be asked for before the services are up, so they are started here if needed. A
  // sheet that cannot be read gives an empty list, and FindMission then returns null.
  if (!SpreadsheetDataManager::ExistsInstance()) MainScene::EnsureServices();
  try {
    return SpreadsheetDataManager::Instance()->GetBaseDataList<MissionData>(Const::MissionDataSheet);
  } catch (const std::exception& e) {
    Log::Error(std::string("The missions cannot be read: ") + e.what());
    return {};
  }
}

std::shared_ptr<MissionData> MissionManager::FindMission(int id) {
  for (auto& m : Missions())
    if (m && m->id == id) return m;
  return nullptr;
}

bool MissionManager::IsOpen() { return GameDataManager::GameData().highScore >= MissionUnlockScore; }

bool MissionManager::IsStageOpen(const MissionData& mission, int stage) {
  // Stages count from 1. This also keeps a stage beyond the mission's end closed when the one
  // before it is cleared.
  if (stage < 1 || stage > mission.maxStage) return false;
  return stage == 1 || GameDataManager::GameData().CheckMissionCleared(mission.id, stage - 1);
}

// Has a side effect: each call on an uncleared stage adds a failure, so call it once per failed
// run. Counts of 3, 6 and 9 leave no remainder and return true; 4 and 5 return false.
bool MissionManager::CountFailureAndCheckSkip(GameData& data, const MissionData& mission, int stage) {
  if (data.CheckMissionCleared(mission.id, stage)) return false;
  return data.AddMissionFailedCount(mission.id, stage) % MissionSkipFailedCountMagnification == 0;
}

// The gauge fills twice, once for each half of the mission. With HalfStage() at 5, stage 3 runs
// from 0.4 to 0.6 and stage 5 from 0.8 to 1.0; stage 6 starts over, from 0.0 to 0.2. The half is
// at least 1 to avoid a division by zero, and the clamp holds a longer second half at a full
// gauge.
std::pair<float, float> MissionManager::ClearGauge(const MissionData& mission, int stage) {
  const int h = std::max(1, mission.HalfStage());
  const int p = stage - 1;
  const float from = p < h ? static_cast<float>(p) / h : static_cast<float>(p - h) / h;
  const float to = p < h ? static_cast<float>(stage) / h : static_cast<float>(stage - h) / h;
  return {std::clamp(from, 0.0f, 1.0f), std::clamp(to, 0.0f, 1.0f)};
}

// Turns a member function into an Action that does nothing once this manager is gone, so it can be
// given to timers, dialogs and the girl.
Action MissionManager::Self(void (MissionManager::*method)()) {
  Ref<MissionManager> self = this;
  return [self, method] {
    if (self) (self.Get()->*method)();
  };
}

// ---- The screen --------------------------------------------------------------------------------

void MissionManager::Awake() {
  Ref<MissionManager> self = this;
  BehaviourExtensions::CallWaitForFrame(this, 2, [self] {
    if (!self) return;
    self->isOpening = false;
    self->ChangeState(GameState::Waiting);
  });
}

float MissionManager::WaitingHeight(float orthographicSize) {
  return kGirlDrawnHeight + kWaitingHeadroom - orthographicSize;
}

void MissionManager::Start() {
  continue_time = 0;
  if (cameraPivot) {
    const Camera* camera = cameraPivot->GetCamera();
    Vector3 p = cameraPivot->transform()->localPosition();
    p.y = WaitingHeight(camera ? camera->orthographicSize() : 6.67f);
    cameraPivot->transform()->SetLocalPosition(p);
  }
  OpenSelectDialog();
  if (girl) girl->MissionChangeAvatar();
}

void MissionManager::OpenSelectDialog() {
  Ref<MissionManager> self = this;
  MissionSelectDialogManager::ShowDialog([self](int chosen) {
    if (self) self->OnStageChosen(chosen);
  });
}

void MissionManager::OnDestroy() {
  // Also takes back a pull that ChangeMission may have set, so that it does not carry over into
  // the next screen.
  updateAction = ActionExtensions::EmptyAction();
  if (GravityManager::ExistsInstance()) GravityManager::Instance()->Reset();
}

// What a frame does depends on the state: ChangeState puts TapToJump here for play and an empty
// action for Result and Clear, which is how taps stop counting.
void MissionManager::Update() {
  if (updateAction) updateAction();
}

void MissionManager::TapToJump() {
  if (ModeRun::TappedField() && girl) girl->Jump();
}

// Keeps its own copy of the mission, so the caller's need not outlive the call. A background
// missing from the catalogue is logged and leaves `backgroundData` null; Jumping then starts no
// blocks.
void MissionManager::ChangeMission(const MissionData& mission) {
  missionData = std::make_shared<MissionData>(mission);
  backgroundData = AvatarDataAssets::Find(mission.backgroundId);
  if (!backgroundData) Log::Error("The mission " + std::to_string(mission.id) + " names no stage in the catalogue.");
  if (backgroundManager && backgroundData) backgroundManager->ChangeBackground(*backgroundData, true);
  if (wobuManager) wobuManager->ChangeAvatar();
  if (GravityManager* g = GravityManager::Instance()) {
    // Only a negative value is a pull of the mission's own. Zero or more goes back to the default,
    // which also clears what a mission picked before it had set.
    if (mission.gravity < 0.0f) g->ChangeGravity(mission.gravity);
    else g->Reset();
  }
}

void MissionManager::OnStageChosen(int chosen) {
  if (!missionData) {
    Log::Error("A stage was chosen without a mission.");
    return;
  }
  // Must be set before ChangeState, since Jumping builds the stage's blocks from it.
  stage = chosen;
  if (cameraPivot) {
    cameraPivot->climbHeight = MainScene::kCameraRestHeight;
    cameraPivot->Move(MainScene::kCameraRestHeight, 0.5f);
  }
  HuvrenAdManager::Instance().HideCross();
  HuvrenAdManager::Instance().HideBanner(false);
  HuvrenAdManager::Instance().RunStarted();
  GameManager::playing = true;
  ChangeState(GameState::Jumping);
}

// ---- The state machine -------------------------------------------------------------------------

void MissionManager::ChangeState(GameState next) {
  // Entering the current state again does nothing, so a second Result or Clear cannot start its
  // sequence twice.
  if (next == state) return;
  state = next;
  Ref<MissionManager> self = this;
  switch (next) {
    case GameState::Jumping: {
      for (auto& go : uiObjectArray)
        if (go) go->SetActive(false);
      if (girl) {
        // The height she starts from counts as already landed on, so coming down on the table
        // again is not taken for a new level.
        lastLandedHeight = girl->transform()->position().y;
        girl->Begin(Self(&MissionManager::LandingGround), Self(&MissionManager::JumpSucceeded),
                    Self(&MissionManager::JumpFailed), Self(&MissionManager::CheckEnd), nullptr);
        girl->SetMission();
        // A jump power of zero or less in the mission leaves the girl's own in place.
        if (missionData && missionData->jumpPower > 0.0f) girl->ChangeJumpPower(missionData->jumpPower);
      }
      if (wobuManager && missionData && backgroundData) {
        // The target comes from the stage's script, so this has to run before the goal line is
        // placed.
        targetCount = wobuManager->InitializeMission(stage, *missionData, *backgroundData);
        wobuManager->BeginSpawnMission(missionData->firstInterval);
      }
      if (goalLine && wobuManager) {
        goalLine->SetActive(true);
        // The line stands at the height where JumpSucceeded counts the target level: with blocks
        // of 0.8 and a target of 5 it lies at 4.0, and a landing there gives 4.0 / 0.8 = 5.
        goalLine->transform()->SetPosition({0.0f, wobuManager->WobuSize() * static_cast<float>(targetCount), 0.0f});
      }
      updateAction = Self(&MissionManager::TapToJump);
      break;
    }
    case GameState::Continue:
      // Stops the zoom that the failure started. Left running, it would end in OnResultZoomDone,
      // which counts the failure and closes the run although the player has been revived.
      BehaviourExtensions::SafeStop(this, resultSequence);
      if (wobuManager && missionData) {
        wobuManager->MissionContinue();
        wobuManager->BeginSpawnMission(missionData->firstInterval);
      }
      // The girl continues and taps count again only a frame later, after the tower has been set
      // up for the revive.
      BehaviourExtensions::CallWaitForOneFrame(this, [self] {
        if (!self) return;
        if (self->girl) self->girl->Continue();
        self->updateAction = self->Self(&MissionManager::TapToJump);
      });
      // Continue is passed through, not stayed in. Back in Jumping, a later miss can enter Result
      // again.
      state = GameState::Jumping;
      break;
    case GameState::Result:
      updateAction = ActionExtensions::EmptyAction();
      // The handle is kept so that Continue can stop the zoom before it reports its end.
      resultSequence = ModeRun::ZoomOverTower(this, cameraPivot.Get(), wobuManager.Get(), resultCameraDelayTime,
                                              resultCameraMoveTime, resultCameraSizeMagnification,
                                              resultCameraPositionMagnification, Self(&MissionManager::OnResultZoomDone));
      break;
    case GameState::Clear:
      updateAction = ActionExtensions::EmptyAction();
      if (goalLine) goalLine->SetActive(false);
      if (girl) girl->Goal();
      if (flashEffect) {
        // Turned off first, so that turning it on is a real change even if the flash was already
        // active.
        flashEffect->SetActive(false);
        flashEffect->SetActive(true);
      }
      if (clearEffect) clearEffect->SetActive(true);
      MissionClear(false);
      break;
    default: break;
  }
}

// ---- Landing and missing -----------------------------------------------------------------------

void MissionManager::JumpSucceeded() {
  if (!girl || !wobuManager) return;
  const float height = girl->transform()->position().y;
  const float size = wobuManager->WobuSize();
  // Less than half a block from the last landing means the same block again: with blocks of 0.8,
  // anything within 0.4. That landing, or one with no block left in the queue, does not move the
  // count, the camera or the goal.
  if (std::fabs(height - lastLandedHeight) < size * 0.5f || wobuManager->wobuQueue.empty()) {
    girl->Landing(wobuManager->LandingSameWobu(), true);
    return;
  }
  lastLandedHeight = height;
  // Rounds to the nearest level, since a landing is seldom at an exact multiple. With blocks of
  // 0.8, a height of 2.45 gives 3.06 + 0.5, cut to 3. Levels are measured from world height 0, as
  // the goal line is.
  const int reached = static_cast<int>(height / size + 0.5f);
  jumpCount = reached;
  isJust = wobuManager->CheckJust();
  const auto landed = wobuManager->LandingWobu();
  girl->Landing(landed.first, false);
  if (cameraPivot) cameraPivot->Climb(size);
  if (reached == targetCount) ChangeState(GameState::Clear);
}

// Result takes the taps away at once and starts the zoom. Whether the run is really over is still
// open, since a revive can lead back to Jumping.
void MissionManager::JumpFailed() {
  TimeManager::Instance()->Reset();
  isJust = false;
  if (wobuManager) wobuManager->HitWobu();
  ChangeState(GameState::Result);
}

void MissionManager::LandingGround() {
  if (wobuManager) wobuManager->LandingGround();
}

void MissionManager::CheckEnd() {
  // Counts the calls, so only the first failure of a run can offer a revive; a revived run that
  // fails again goes on to its end.
  continue_time += 1;
  const int landed = wobuManager ? wobuManager->LandedWobuCount() : 0;
  const int need = HuvrenUtils::OnlineParametersIntByHuvrenSDK(StaticOnlineParams::mission_revive_land);
  // The tower may be one block short of the remote value: with a value of 5, 4 landed blocks are
  // enough. No offer is made without a video ready to play.
  if (continue_time == 1 && landed + 1 >= need && HuvrenAdManager::Instance().IsReadyVideo()) {
    TimeManager::Instance()->Stop();
    HuvrenAnalyticsManager::DesignEvent(32, "Ad", RevivePlace, "impression");
    ContinueDialogManager::ShowDialog(Self(&MissionManager::PlayReviveVideo), [] { TimeManager::Instance()->Reset(); });
    return;
  }
  TimeManager::Instance()->Reset();
}

void MissionManager::PlayReviveVideo() {
  Ref<MissionManager> self = this;
  ModeRun::PlayReviveVideo(
      this, RevivePlace,
      [self] {
        if (self) self->ChangeState(GameState::Continue);
      },
      [] { TimeManager::Instance()->Reset(); });
}

// ---- Failure: the skip offer -------------------------------------------------------------------

void MissionManager::OnResultZoomDone() {
  // Reached only if no revive stopped the zoom, so from here on the failure is final.
  GameManager::playing = false;
  CheckSkip();
}

void MissionManager::CheckSkip() {
  // Without a mission nothing is counted, because the test ends before the call. A true result
  // leads to the offer below, anything else to the plain failure.
  if (!missionData || !CountFailureAndCheckSkip(GameDataManager::GameData(), *missionData, stage)) {
    AfterFailure();
    return;
  }
  // Recorded as a failure before the offer. RecordRun takes only the first record, so a stage
  // skipped by video stays in the history as not cleared.
  RecordRun(false);
  TimeManager::Instance()->Stop();
  Ref<MissionManager> self = this;
  MissionSkipDialogManager::ShowDialog(
      [self] {
        if (!self) return;
        HuvrenAdManager::Instance().ShowVideo(
            [self](HuvrenVideoStatus status) {
              if (!self) return;
              if (status == HuvrenVideoStatus::SUCCESS) {
                TimeManager::Instance()->Reset();
                Saturating::Raise(GameDataManager::GameData().adCount);
                // From here the skip follows the path of a real clear, so it also fills the gauge
                // and pays the reward of a first clear.
                self->MissionClear(true);
                return;
              }
              const char* term = FailureNoticeTerm(status);
              if (!term) return;
              HuvrenUtils::ShowPopView(
                  [self] {
                    TimeManager::Instance()->Reset();
                    if (self)
                      BehaviourExtensions::CallWaitForSeconds(self.Get(), self->resultCameraWaitTime,
                                                              self->Self(&MissionManager::TransitionToMission));
                  },
                  0, RunWords::Term(term), 1, 0);
            },
            HuvrenVideoPlace(SkipPlace));
      },
      [self] {
        // The offer was declined: the failure is reported now, and time, stopped for the dialog,
        // runs again before the ad and the wait.
        if (!self || !self->missionData) return;
        StageEvent(*self->missionData, self->stage, "fail");
        StageEvent(*self->missionData, self->stage, "finish");
        TimeManager::Instance()->Reset();
        HuvrenAdManager::Instance().ShowInterstitial(
            [self](HuvrenIntersitialStatus) {
              if (self)
                BehaviourExtensions::CallWaitForSeconds(self.Get(), self->resultCameraWaitTime,
                                                        self->Self(&MissionManager::TransitionToMission));
            },
            "");
      });
}

void MissionManager::AfterFailure() {
  RecordRun(false);
  Ref<MissionManager> self = this;
  // With the default of 3.0 seconds the ad comes after 1.5, and the screen is loaded 3.0 seconds
  // after the ad reports back.
  BehaviourExtensions::CallWaitForSeconds(this, resultCameraWaitTime * 0.5f, [self] {
    if (!self) return;
    HuvrenAdManager::Instance().ShowInterstitial(
        [self](HuvrenIntersitialStatus) {
          if (!self) return;
          if (self->missionData) {
            StageEvent(*self->missionData, self->stage, "fail");
            StageEvent(*self->missionData, self->stage, "finish");
          }
          HuvrenAnalyticsManager::DesignEvent(49, "Stage", "game", "finish");
          BehaviourExtensions::CallWaitForSeconds(self.Get(), self->resultCameraWaitTime,
                                                  self->Self(&MissionManager::TransitionToMission));
        },
        "");
  });
}

// ---- The clear ---------------------------------------------------------------------------------

void MissionManager::MissionClear(bool isSkip) {
  if (!missionData) return;
  StageEvent(*missionData, stage, "success");
  StageEvent(*missionData, stage, "finish");
  HuvrenAnalyticsManager::DesignEvent(49, "Stage", "game", "finish");
  // A skip has already been paid for with a video, so it gets no interstitial on top.
  if (isSkip) {
    Clear(true);
    return;
  }
  Ref<MissionManager> self = this;
  HuvrenAdManager::Instance().ShowInterstitial(
      [self](HuvrenIntersitialStatus) {
        if (self) self->Clear(false);
      },
      "");
}

void MissionManager::Clear(bool isSkip) {
  GameData& data = GameDataManager::GameData();
  // Needs a mission; MissionClear, which leads here, has checked for it.
  const MissionData& m = *missionData;
  RecordRun(true);
  Ref<MissionManager> self = this;
  // Has to be asked before the clear is stored below, or each clear would look like a repeat. A
  // stage cleared before shows no gauge and pays no reward again.
  if (data.CheckMissionCleared(m.id, stage)) {
    data.MissionClear(m.id, stage);
    GameDataManager::SaveGameData();
    if (isSkip) TransitionToMission();
    else BehaviourExtensions::CallWaitForSeconds(this, resultCameraWaitTime, Self(&MissionManager::TransitionToMission));
    return;
  }
  const auto [from, to] = ClearGauge(m, stage);
  if (stageGaugeObject) stageGaugeObject->SetActive(true);
  Ref<GaugeX> gauge = stageGauge;
  if (gauge) gauge->Initialize(from);
  // The timer holds its own Ref to the gauge and copies of both values, as the locals are gone
  // when it fires.
  BehaviourExtensions::CallWaitForSeconds(this, 0.5f, [gauge, from = from, to = to] {
    if (gauge) gauge->GaugeAnimation(from, to, 0.5f);
  });
  data.MissionClear(m.id, stage);
  // With HalfStage() at 5 and maxStage at 10, stage 5 pays the avatar, stage 10 the background and
  // stage 7 nothing. If both were the same stage, the avatar would win.
  if (stage == m.HalfStage() || stage == m.maxStage) {
    const bool avatar = stage == m.HalfStage();
    std::shared_ptr<AvatarData> row = AvatarDataAssets::Find(avatar ? m.rewardAvatarId : m.rewardBackgroundId);
    if (row) {
      // Avatar and background ids share this list, and each id is added once.
      if (std::find(data.avatarIdListShowed.begin(), data.avatarIdListShowed.end(), row->id) ==
          data.avatarIdListShowed.end())
        data.avatarIdListShowed.push_back(row->id);
      // Saved before the wait, so the clear is kept even if the screen closes before the dialog
      // appears.
      GameDataManager::SaveGameData();
      BehaviourExtensions::CallWaitForSeconds(this, 1.5f, [self, row, avatar] {
        if (self) self->ShowReward(*row, avatar);
      });
      return;
    }
    // A missing row costs only the dialog: the clear is still saved below and the screen loads as
    // after any other stage.
    Log::Error("The mission " + std::to_string(m.id) + " rewards a row the catalogue does not have.");
  }
  GameDataManager::SaveGameData();
  BehaviourExtensions::CallWaitForSeconds(this, resultCameraWaitTime, Self(&MissionManager::TransitionToMission));
}

// Takes over the way out of the screen: the next load hangs on `closed`, so the dialog has to run
// it. The row is copied because the dialogs take shared ownership and this is only a reference.
void MissionManager::ShowReward(const AvatarData& row, bool avatar) {
  Ref<MissionManager> self = this;
  Action closed = [self] {
    if (self) BehaviourExtensions::CallWaitForOneFrame(self.Get(), self->Self(&MissionManager::TransitionToMission));
  };
  // The collection's grant dialogs: a mission's reward is the player's by its video.
  if (avatar) GetAvatarDialogManager::ShowDialog(std::make_shared<AvatarData>(row), closed);
  else GetBackgroundDialogManager::ShowDialog(std::make_shared<AvatarData>(row), closed);
}

void MissionManager::RecordRun(bool cleared) {
  // One record per run, and the first one wins. Nothing sets the flag back; the next run starts
  // with a new manager when the screen is loaded again.
  if (recorded_ || !missionData) return;
  recorded_ = true;
  RunRecord record;
  record.landed = wobuManager ? wobuManager->LandedWobuCount() : 0;
  record.mode = "mission";
  record.mission = missionData->id;
  record.stage = stage;
  record.cleared = cleared;
  GameManager::runHistory.push_back(record);
}

void MissionManager::TransitionToMain() {
  GameManager::playing = false;
  MarReceive::GetInstance().ShowBanner("0");
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

void MissionManager::TransitionToMission() {
  GameManager::playing = false;
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Mission);
}

}  // namespace wobu
