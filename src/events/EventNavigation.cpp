#include "events/EventNavigation.h"

#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

void EventNavigation::GoTo(GameScenes scene) {
  if (BackButtonManager::ExistsInstance()) BackButtonManager::Instance()->DestroyAllAction();
  DialogManager::ResetAll();
  OverwrapDialogManager::ResetAll();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(scene);
}

void EventNavigation::ReturnToMain() {
  DialogManager::ResetAll();
  OverwrapDialogManager::ResetAll();
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
}

}  // namespace wobu
