/*
 * Lets the gravity scene, the mission scene and the three mission dialogs register themselves with
 * the scene manager, then adds the gravity parts of the main screen.
 */
#include "modes/ModeScenes.h"

#include "modes/ModeMainScreen.h"
#include "modes/gravity/GravityScene.h"
#include "modes/mission/MissionLockDialogManager.h"
#include "modes/mission/MissionScene.h"
#include "modes/mission/MissionSelectDialogManager.h"
#include "modes/mission/MissionSkipDialogManager.h"

namespace wobu {

void RegisterModeScenes(SceneManager& scenes) {
  GravityScene::Register(scenes);
  MissionScene::Register(scenes);
  MissionSelectDialogManager::Register(scenes);
  MissionSkipDialogManager::Register(scenes);
  MissionLockDialogManager::Register(scenes);
  RegisterModeMainScreen();
}

}  // namespace wobu
