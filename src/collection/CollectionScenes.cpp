/*
 * Connects the collection's dialogs and scenes to the rest of the game. Registration hands the
 * dialogs and scenes to the scene manager, then fills in the static callbacks through which the
 * run, the pet data and the browser reach code they do not call directly. Those callbacks are
 * plain assignments, so installing them again replaces the earlier ones.
 */
#include "collection/CollectionScenes.h"

#include "collection/MainScreenCollection.h"
#include "collection/PetDataManager.h"
#include "collection/acquisition/AcquisitionCheck.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/dialogs/AdRewardAvatarDialogManager.h"
#include "collection/dialogs/AdRewardPetDialogManager.h"
#include "collection/dialogs/CollectionDialogKit.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "collection/dialogs/GetBackgroundDialogManager.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "collection/gacha/GachaScene.h"
#include "collection/pets/EggInformationManager.h"
#include "data/GameDataManager.h"
#include "data/tables/AvatarData.h"
#include "run/controller/GameManager.h"
#include "run/controller/RunHooks.h"

namespace wobu {
namespace {

// The run hands over a row it does not own; the dialogs keep their own copy.
std::shared_ptr<AvatarData> Copy(const AvatarData& row) { return std::make_shared<AvatarData>(row); }

}  // namespace

void InstallCollectionHooks() {
  // Both callbacks arrive by value and are moved on to the dialog, so they must not be used here
  // after the call.
  RunHooks::showAdRewardAvatarDialog = [](const AvatarData& row, std::function<void(RunHooks::ResultCallback)> yes,
                                          Action closed) {
    AdRewardAvatarDialogManager::ShowDialog(Copy(row), std::move(yes), std::move(closed));
  };
  RunHooks::showAdRewardPetDialog = [](const AvatarData& row, std::function<void(RunHooks::ResultCallback)> yes,
                                       Action closed) {
    AdRewardPetDialogManager::ShowDialog(Copy(row), std::move(yes), std::move(closed));
  };
  RunHooks::acquisitionCheck = [](bool isStageOnly) { return AcquisitionCheck::Run(isStageOnly); };
  // PetDataManager calls this after a state change or a speed-up, and skips it when nothing is
  // set, so the pet code also works without an egg button.
  PetDataManager::onEggChanged = [] { EggInformationManager::Refresh(); };
  AvatarDialogManager::onClosed = [] { MainScreenCollection::CloseAvatarDialog(); };
  // What the browser wears shows on the main screen at once: the girl, the stage, the pet.
  AvatarDialogManager::changeAvatar = [](const AvatarData& row) {
    // Without a GameManager there is no main screen to update and the call does nothing.
    if (GameManager::ExistsInstance()) GameManager::Instance()->ChangeAvatar(row);
  };
}

void RegisterCollectionScenes(SceneManager& scenes, TemplateRegistry&) {
  CollectionDialogKit::OverDialogLayerIndex();
  GetAvatarDialogManager::Register(scenes);
  GetBackgroundDialogManager::Register(scenes);
  GetPetDialogManager::Register(scenes);
  AdRewardAvatarDialogManager::Register(scenes);
  AdRewardPetDialogManager::Register(scenes);
  GachaScene::Register(scenes);
  AvatarDialogManager::Register(scenes);
  InstallCollectionHooks();
}

}  // namespace wobu
