#include "collection/browser/AvatarDialogManager.h"

#include "collection/dialogs/CollectionDialogKit.h"
#include "data/LocalCacheManager.h"
#include "engine/scene/SceneManager.h"
#include "framework/scenes/TransitionManager.h"

namespace wobu {

void AvatarDialogManager::ShowDialog() {
  if (SceneManager::Instance().GetSceneByName(ToSceneName(GameScenes::AvatarDialog))) return;
  CollectionDialogKit::LoadDialogScene(GameScenes::AvatarDialog);
}

void AvatarDialogManager::ShowPetDetail(int avatarId) {
  LocalCacheManager::Save<int>(AvatarIdTag, avatarId);
  ShowDialog();
}

}  // namespace wobu
