// The built-in player and the limited-time events.
#include <vector>

#include "collection/AvatarDataAssets.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "events/EventNavigation.h"
#include "events/pet/PetActivityData.h"
#include "events/pet/PetActivityPanel.h"
#include "events/skin/SkinActivityData.h"
#include "events/skin/SkinActivityManager.h"
#include "events/skin/SkinActivityPanel.h"
#include "framework/dialogs/DialogManager.h"
#include "run/autoplay/AutoPlayer.h"
#include "services/ads/HuvrenAdManager.h"
#include "services/popup/PopViewQueue.h"

namespace wobu {
namespace {

// Something to do on the skin event's screen: a reward to claim, or the stage's video.
bool SkinEventHasWork() {
  // The status is checked first, so an event that isn't current never counts as work, whatever is
  // still unowned.
  SkinActivityData& skin = *SkinActivityData::Instance();
  if (skin.GetActivityStatus() != SkinActivityData::Status::on_current) return false;
  const GameData& data = GameDataManager::GameData();
  const bool girl = data.HasAvatar(skin.GetGirlID());
  const bool stage = data.HasAvatar(skin.GetBackGroundID());
  // The girl counts only once the score reaches girlValue, while an unowned stage counts at any
  // score. With girlValue at 100 and the stage owned, a score of 99 gives false and 100 gives
  // true; once both are owned it is false.
  return (!girl && SkinActivityData::ActivityTotalScore() >= skin.girlValue) || !stage;
}

// Asks only whether the event is running, so the limit on visits comes from petVisitedAt_ alone.
bool PetEventHasWork() { return PetActivityData::ActivityStatus() == PetActivityData::Status::on_current; }

}  // namespace

// True means the player is busy with an event and the caller should do nothing else this frame.
// The first half, on an open panel or event screen, runs for a cautious player too, since it has
// to get out again; setting off from the title needs acceptOffers.
bool AutoPlayer::VisitEvents() {
  SceneManager& scenes = SceneManager::Instance();
  const double now = Time::realtimeSinceStartupAsDouble();
  const bool onSkin = scenes.GetSceneByName(SkinActivityManager::SceneName) != nullptr;
  const bool onPet = scenes.GetSceneByName("PetActivity") != nullptr;
  const bool panel = SkinActivityPanel::IsOpen() || PetActivityPanel::IsOpen();
  if (onSkin || onPet || panel) {
    if (PopViewQueue::Current() || HuvrenAdManager::Instance().videoShowing()) return true;
    if (eventsSince_ < 0.0) eventsSince_ = now;
    if (now - eventsSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return true;
    // Reset before the press, so a pass that finds no button also waits the full delay before it
    // tries again.
    eventsSince_ = -1.0;
    // A panel is answered before the screen, even when both are up.
    if (panel) {
      // The announcement leads to its event (a cautious player closes it); the forenotice is
      // read and closed.
      const std::vector<const char*> taking = {"GoButton", "OkButton", "CloseButton"};
      const std::vector<const char*> leaving = {"OkButton", "CloseButton"};
      // The first name that can be pressed wins. The search isn't tied to a scene, because a panel
      // is known here only by being open.
      for (const char* name : acceptOffers ? taking : leaving)
        if (PressButtonNamed(name)) return true;
      return true;
    }
    // On a screen: claim what is won, watch for the rest (a cautious player only leaves).
    const char* scene = onSkin ? SkinActivityManager::SceneName : "PetActivity";
    // BackButton stands last so that it leaves only when no claim or video can be pressed;
    // PressButtonIn passes over buttons that aren't interactable.
    const std::vector<const char*> taking = {"OkButton", "Item1GetButton", "Item2GetButton", "VideoButton", "BackButton"};
    const std::vector<const char*> leaving = {"OkButton", "BackButton"};
    for (const char* name : acceptOffers ? taking : leaving)
      if (PressButtonIn(scene, name)) return true;
    return true;
  }
  if (!acceptOffers || !GameManager::ExistsInstance()) return false;
  GameManager& gm = *GameManager::Instance();
  const int plays = GameDataManager::GameData().playCount;
  if (gm.state != GameState::Waiting || gm.isOpening) return false;
  if (!gm.canvas || !gm.canvas->gameObject()->activeInHierarchy() || OverwrapDialogManager::isShowing() ||
      DialogManager::isShowing())
    return false;
  // One event per trip, skin first. Each has its own mark: after a skin visit at play count 7, a
  // later call at 7 finds skin done and may still choose pet.
  const bool skin = skinVisitedAt_ != plays && SkinEventHasWork();
  const bool pet = !skin && petVisitedAt_ != plays && PetEventHasWork();
  if (!skin && !pet) return false;
  // The same timer the Start button and the gacha visit use, so time already waited on the title
  // counts here.
  if (waitingSince_ < 0.0) waitingSince_ = now;
  if (now - waitingSince_ < buttonDelaySeconds || tapFrame_ == Time::frameCount()) return true;
  // The visit is noted before the press, so the same event isn't chosen again until the play count
  // changes.
  waitingSince_ = -1.0;
  (skin ? skinVisitedAt_ : petVisitedAt_) = plays;
  // The title's event button, as a player presses it.
  if (!PressButtonNamed(skin ? "SkinActivityButton" : "PetActivityButton"))
    EventNavigation::GoTo(skin ? GameScenes::SkinActivity : GameScenes::PetActivity);
  return true;
}

}  // namespace wobu
