/*
 * Runs the quit question: ShowDialog queues a step that holds the game and loads the scene, Start
 * ties the back button to Hide, and the closing animation ends in OnHided, which frees the queue
 * and unloads the scene. The static holding_ links the show step to ReleaseHold.
 */
#include "framework/dialogs/ApplicationExitConfirmDialogManager.h"

#include "core/BehaviourExtensions.h"
#include "engine/platform/Application.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/GamePause.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

void ApplicationExitConfirmDialogManager::ShowDialog() {
  DialogManager::ShowDialog([] {
    // The game stands still behind the question from the moment it opens, so "No" goes back
    // to exactly where the player was.
    if (!holding_) {
      holding_ = true;
      GamePause::Hold();
    }
    if (TransitionManager* tm = TransitionManager::Instance()) {
      tm->LoadSceneAdditive(GameScenes::ApplicationExitConfirmDialog, SceneType::ManualUnloadOnly);
    }
  });
}

void ApplicationExitConfirmDialogManager::Start() {
  DialogManagerParent::Start();
  Ref<ApplicationExitConfirmDialogManager> self = this;
  if (BackButtonManager* back = BackButtonManager::Instance()) {
    back->SetAction([self] {
      if (self) self->Hide();
    });
  }
}

void ApplicationExitConfirmDialogManager::OnExit() {
  if (isHiding) return;
  Application::Quit();
}

void ApplicationExitConfirmDialogManager::OnHide() {
  if (isHiding) return;
  if (BackButtonManager* back = BackButtonManager::Instance()) back->PopAction(false);
}

void ApplicationExitConfirmDialogManager::ReleaseHold() {
  // Both OnHided and OnDestroy come here, and holds are counted: without the flag a second call
  // would release a hold that belongs to someone else.
  if (!holding_) return;
  holding_ = false;
  GamePause::Release();
}

void ApplicationExitConfirmDialogManager::OnDestroy() { ReleaseHold(); }

void ApplicationExitConfirmDialogManager::OnHided() {
  ReleaseHold();
  BehaviourExtensions::CallWaitForOneFrame(this, [] {
    // HideDialog may run the next waiting show step at once, before this scene is unloaded.
    DialogManager::HideDialog();
    if (TransitionManager* tm = TransitionManager::Instance()) tm->UnloadScene(GameScenes::ApplicationExitConfirmDialog);
  });
}

}  // namespace wobu
