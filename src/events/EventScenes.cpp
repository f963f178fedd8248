#include "events/EventScenes.h"

#include "engine/object/Template.h"
#include "engine/scene/SceneManager.h"
#include "events/EventPanelTemplates.h"
#include "events/coordination/ActivityManager.h"
#include "events/pet/PetActivityScene.h"
#include "events/skin/SkinActivityData.h"
#include "events/skin/SkinActivityPanel.h"
#include "events/skin/SkinActivityScene.h"
#include "run/controller/RunHooks.h"

namespace wobu {

void EventScenes::Register(SceneManager& scenes, TemplateRegistry& templates) {
  SkinActivityScene::Register(scenes);
  PetActivityScene::Register(scenes);
  RegisterEventPanelTemplates(templates);
  RunHooks::mainScreenCreated = MainScreenCreated;
  RunHooks::mainScreenStarted = MainScreenStarted;
  RunHooks::skinEventAddScore = RunEnded;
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
  if (skin.TakePendingForenoticePanel())
    if (SkinActivityPanel* panel = SkinActivityPanel::Instance()) panel->OnOpenForenoticePanel();
  ActivityManager::Instance()->UpdateStatus();
}

void EventScenes::RunEnded(int score) { SkinActivityData::Instance()->AddRunScore(score); }

}  // namespace wobu
