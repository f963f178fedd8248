/*
 * Joins the limited-time events to the main screen, the runs and the collection by filling in
 * hooks that those parts expose. Register sets everything up; the three handlers then run when the
 * hooks are called and pass the work on to the shared SkinActivityData and ActivityManager
 * instances. In both main screen handlers the skin event is dealt with first and the coordinator
 * last, so the coordinator acts on the skin event's updated state.
 */
#include "events/EventScenes.h"

#include "collection/browser/AvatarDetail.h"
#include "collection/browser/AvatarDialogManager.h"
#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "events/EventNavigation.h"
#include "events/EventPanelTemplates.h"
#include "events/coordination/ActivityManager.h"
#include "events/coordination/EventMainScreen.h"
#include "events/pet/PetActivityScene.h"
#include "events/skin/SkinActivityData.h"
#include "events/skin/SkinActivityPanel.h"
#include "events/skin/SkinActivityScene.h"
#include "run/controller/RunHooks.h"
#include "services/HuvrenUtils.h"
#include "services/remote/StaticOnlineParams.h"

namespace wobu {

void EventScenes::Register(SceneManager& scenes, TemplateRegistry& templates) {
  SkinActivityScene::Register(scenes);
  PetActivityScene::Register(scenes);
  RegisterEventPanelTemplates(templates);
  // These are plain assignments: a later assignment to the same hook would replace the events'
  // handler rather than join it.
  RunHooks::mainScreenCreated = MainScreenCreated;
  RunHooks::mainScreenStarted = MainScreenStarted;
  RunHooks::skinEventAddScore = RunEnded;
  EventMainScreen::Register();
  // The collection asks the skin event about its rows and leads to its screen.
  AvatarDialogManager::skinEventOn = [] { return HuvrenUtils::On(StaticOnlineParams::ActivityABTestSwitch); };
  AvatarDialogManager::openSkinActivity = [] { EventNavigation::GoTo(GameScenes::SkinActivity); };
  // Translates the skin event's status into the collection's own enum. A status that matches no
  // case ends at the final return and gives None, like ButtonStatus::None itself.
  AvatarDetail::skinEventButtonState = [](const AvatarData& row) {
    switch (SkinActivityData::Instance()->CheckAvatarDetailButtonStatus(row)) {
      case SkinActivityData::ButtonStatus::VideoGet: return AvatarDetail::SkinEventButton::GetPanel;
      case SkinActivityData::ButtonStatus::transitionToActivity: return AvatarDetail::SkinEventButton::ToEvent;
      case SkinActivityData::ButtonStatus::ActivityOff: return AvatarDetail::SkinEventButton::Closed;
      case SkinActivityData::ButtonStatus::None: break;
    }
    return AvatarDetail::SkinEventButton::None;
  };
}

void EventScenes::MainScreenCreated() {
  SkinActivityData& skin = *SkinActivityData::Instance();
  skin.Init();
  skin.UpdateActivityStatus();
  ActivityManager::Instance()->Init();
}

void EventScenes::MainScreenStarted() {
  SkinActivityData& skin = *SkinActivityData::Instance();
  skin.CheckAllActivitySkinGet();
  // The panel is asked for when a forenotice was pending, and a null panel skips the showing.
  if (skin.TakePendingForenoticePanel())
    if (SkinActivityPanel* panel = SkinActivityPanel::Instance()) panel->OnOpenForenoticePanel();
  ActivityManager::Instance()->UpdateStatus();
}

void EventScenes::RunEnded(int score) { SkinActivityData::Instance()->AddRunScore(score); }

}  // namespace wobu
