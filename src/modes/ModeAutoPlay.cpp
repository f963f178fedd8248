/*
 * Plays the gravity and mission modes through AutoPlayer's `modeDriver` hook. Drive is made to be
 * called over and over: each call looks at which manager exists and takes at most one step, first
 * in a mode's own scene, then on the title screen through its pop-ups, the mode pager and the
 * start. It returns false only when the classic mode is asked for and nothing here had to be
 * answered. What to play and the running wait are kept in the file-wide `target`, which Install
 * must fill first.
 */
#include "modes/ModeAutoPlay.h"

#include "data/GameDataManager.h"
#include "data/tables/MissionData.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/TransitionManager.h"
#include "modes/ModeContrl.h"
#include "modes/gravity/GravityLockPanel.h"
#include "modes/gravity/GravityModeGuide.h"
#include "modes/gravity/GravityModeManager.h"
#include "modes/gravity/GravityPanel.h"
#include "modes/gravity/GravityRewardPanel.h"
#include "modes/mission/MissionManager.h"
#include "modes/mission/MissionSelectDialogManager.h"
#include "modes/mission/MissionSkipDialogManager.h"
#include "run/autoplay/AutoPlayer.h"
#include "run/controller/GameManager.h"

namespace wobu {
namespace {

// `since` is the real time at which the present wait began; a negative value means that no wait is
// running.
struct Target {
  std::string mode = "classic";
  int mission = 1;
  int stage = 1;
  double since = -1.0;
};
Target target;

double Now() { return Time::realtimeSinceStartupAsDouble(); }

// True once the player has looked at the screen long enough to press something.
bool Waited(const AutoPlayer& player) {
  // The first call starts the clock and later ones compare with it. With a delay of 0.5, calls at
  // 10.0 and 10.3 give false and one at 10.6 gives true. That clears the clock, so the next press
  // waits anew. All screens share the one clock, so callers ask only when there is something to
  // press.
  if (target.since < 0.0) target.since = Now();
  if (Now() - target.since < player.buttonDelaySeconds) return false;
  target.since = -1.0;
  return true;
}

bool RunsDone(const AutoPlayer& player) {
  // A `runsToPlay` of 0 or less sets no limit.
  return player.runsToPlay > 0 && static_cast<int>(GameManager::runHistory.size()) >= player.runsToPlay;
}

bool PressActive(const std::string& name) {
  Canvas::ForceUpdateCanvases();
  for (Button* b : GameObject::FindObjectsOfType<Button>()) {
    if (b->gameObject()->name() != name || !b->isActiveAndEnabled()) continue;
    // Runs the button's listeners directly, with no pointer involved, and only for the first
    // match. False tells the caller to find another way in.
    b->onClick.Invoke();
    return true;
  }
  return false;
}

bool DriveMission(AutoPlayer& player, MissionManager& mm) {
  if (MissionSkipDialogManager* skip = GameObject::FindObjectOfType<MissionSkipDialogManager>()) {
    // A cautious player does not skip: "no" as soon as the way out shows.
    if (skip->close_ && skip->close_->activeSelf() && Waited(player)) skip->OnNo();
    return true;
  }
  if (MissionSelectDialogManager* dialog = MissionSelectDialogManager::Current()) {
    // A dialog that is not ready yet is left alone without starting the clock.
    if (!dialog->isActiveAndEnabled() || dialog->missions.empty()) return true;
    const bool cleared = GameDataManager::GameData().CheckMissionCleared(target.mission, target.stage);
    // Checked before the wait and before choosing a stage, so no further attempt begins once the
    // stage is cleared or the runs are used up.
    if (cleared || RunsDone(player)) {
      player.Quit();
      return true;
    }
    if (!Waited(player)) return true;
    // A page is a place in the list, not a mission id: with ids 1, 2, 3, mission 3 is on page 2.
    // It stays -1 when the id is not there.
    int page = -1;
    for (size_t i = 0; i < dialog->missions.size(); ++i)
      if (dialog->missions[i]->id == target.mission) page = static_cast<int>(i);
    const MissionData* m = page >= 0 ? dialog->missions[static_cast<size_t>(page)].get() : nullptr;
    // A mission or stage that does not exist ends the play; otherwise every later call would meet
    // the same dialog again.
    if (!m || target.stage > m->maxStage) {
      Log::Error("There is no stage " + std::to_string(target.stage) + " of mission " + std::to_string(target.mission) +
                 ".");
      player.Quit();
      return true;
    }
    // The page comes first, because the call after it is given only a stage number and no mission.
    dialog->ChangePage(page, false);
    dialog->OnStageSelected(target.stage);
    return true;
  }
  if (mm.state == GameState::Jumping) player.PlayRun(mm.girl.Get(), mm.wobuManager.Get(), mm.cameraPivot.Get());
  return true;
}

// The gravity pop-ups of the title screen, answered as a player would: the announcement and the
// guide closed, the coin reward taken; the lock panel's video watched when the player is here for
// the gravity mode (without a video it is a tool and goes in anyway), closed otherwise.
bool AnswerGravityPopUps(AutoPlayer& player) {
  // Returns true while a pop-up is open, even if it is still waiting to press, which keeps Drive
  // from turning pages or starting a mode behind it.
  const bool forGravity = target.mode == "gravity";
  if (GravityLockPanel* lock = GravityLockPanel::Exists() ? GravityLockPanel::Current() : nullptr; lock && lock->IsShown()) {
    if (!Waited(player)) return true;
    if (forGravity && lock->videoButton && lock->videoButton->activeSelf()) {
      lock->VideoButtonOnClick();
      return true;
    }
    lock->CloseOnClick();
    if (forGravity && TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Gravity);
    return true;
  }
  if (GravityPanel* open = GravityPanel::Exists() ? GravityPanel::Current() : nullptr; open && open->IsShown()) {
    if (Waited(player)) open->CloseOnClick();
    return true;
  }
  if (GravityRewardPanel* reward = GravityRewardPanel::Exists() ? GravityRewardPanel::Current() : nullptr;
      reward && reward->IsShown()) {
    if (Waited(player)) reward->CloseOnClick();
    return true;
  }
  if (GravityModeGuide* guide = GravityModeGuide::Find(); guide && guide->gameObject()->activeSelf()) {
    if (Waited(player)) guide->CloseOnClick();
    return true;
  }
  return false;
}

}  // namespace

void ModeAutoPlay::Install(const std::string& mode, int mission, int stage) {
  // The -1 drops a wait left over from an earlier play.
  target = Target{mode, mission, stage, -1.0};
  AutoPlayer::mode = mode;
  AutoPlayer::modeDriver = &ModeAutoPlay::Drive;
}

void ModeAutoPlay::Uninstall() {
  AutoPlayer::modeDriver = nullptr;
  AutoPlayer::mode = "classic";
}

bool ModeAutoPlay::Drive(AutoPlayer& player) {
  // A mode's own manager decides before `target` is looked at, so a gravity run is played
  // whichever mode was asked for.
  if (GravityModeManager::ExistsInstance()) {
    GravityModeManager& gm = *GravityModeManager::Instance();
    if (gm.state == GameState::Jumping) player.PlayRun(gm.girl.Get(), gm.wobuManager.Get(), gm.cameraPivot.Get());
    return true;
  }
  if (MissionManager::ExistsInstance()) return DriveMission(player, *MissionManager::Instance());
  const bool classic = target.mode == "classic";
  if (!GameManager::ExistsInstance()) return !classic;
  GameManager& title = *GameManager::Instance();
  if (title.state != GameState::Waiting || title.isOpening) return !classic;
  if (AnswerGravityPopUps(player)) return true;
  // The mode pager shows the mode to play (the screen opens on the one played last).
  ModeContrl* pager = ModeContrl::Find();
  // The mission mode gets 0 here too, but the next condition leaves the pager alone for it.
  const int page = target.mode == "gravity" ? 1 : 0;
  if (pager && pager->Page() != page && target.mode != "mission") {
    if (Waited(player)) page == 1 ? pager->OnGravity() : pager->OnClassic();
    return true;
  }
  if (classic) return false;
  // Only gravity stops here; for missions the limit is checked at the stage dialog in
  // DriveMission.
  if (RunsDone(player) && target.mode == "gravity") {
    player.Quit();
    return true;
  }
  if (!Waited(player)) return true;
  // The way a player goes: the mode's own start button, or the mode's screen straight away.
  if (target.mode == "gravity" && PressActive("GravityStartButton")) return true;
  if (TransitionManager::ExistsInstance())
    TransitionManager::Instance()->LoadScene(target.mode == "gravity" ? GameScenes::Gravity : GameScenes::Mission);
  return true;
}

}  // namespace wobu
