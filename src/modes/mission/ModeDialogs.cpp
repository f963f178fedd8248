/*
 * Both calls go by scene id through the TransitionManager if there is one, else by name through
 * the SceneManager, so a caller must pass an id and a name that mean the same dialog.
 */
#include "modes/mission/ModeDialogs.h"

#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

void ModeDialogs::Load(GameScenes scene, const std::string& sceneName) {
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadSceneAdditive(scene, SceneType::Default);
  else SceneManager::Instance().LoadSceneAsync(sceneName, LoadSceneMode::Additive);
}

void ModeDialogs::Unload(GameScenes scene, const std::string& sceneName) {
  if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->UnloadScene(scene);
  else SceneManager::Instance().UnloadSceneAsync(sceneName);
}

}  // namespace wobu
