#include "app/CollectionPreviewScenes.h"

#include <functional>

#include "app/PreviewOpener.h"
#include "collection/AvatarDataAssets.h"
#include "collection/dialogs/AdRewardAvatarDialogManager.h"
#include "collection/dialogs/AdRewardPetDialogManager.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "collection/dialogs/GetBackgroundDialogManager.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/TransitionManager.h"
#include "run/controller/GameManager.h"

namespace wobu {
namespace {

// The title screen, as the game starts, with `open` run over it.
void OverTitle(std::function<void()> open) {
  GameObject* switcher = GameObject::Create("TransitionManager");
  switcher->AddComponent<TransitionManager>();
  switcher->AddComponent<PreviewOpener>()->action = std::move(open);
}

// As the acquisition check shows its grants: the title's own buttons hidden.
void HideTitle() {
  if (GameManager::ExistsInstance() && GameManager::Instance()->canvas)
    GameManager::Instance()->canvas->gameObject()->SetActive(false);
}

void Offer(AdRewardDialog::ResultCallback result) {
  if (result) result(false);
}

}  // namespace

void RegisterCollectionPreviewScenes(SceneManager& scenes) {
  scenes.Register("GetAvatarDialogPreview", [](Scene&) {
    OverTitle([] {
      HideTitle();
      GetAvatarDialogManager::ShowDialog(AvatarDataAssets::Find(7), nullptr);
    });
  });
  scenes.Register("GetBackgroundDialogPreview", [](Scene&) {
    OverTitle([] {
      HideTitle();
      GetBackgroundDialogManager::ShowDialog(AvatarDataAssets::Find(1003), nullptr);
    });
  });
  scenes.Register("GetPetDialogPreview", [](Scene&) {
    OverTitle([] {
      HideTitle();
      GetPetDialogManager::ShowDialog(AvatarDataAssets::Find(2002), nullptr);
    });
  });
  scenes.Register("AdRewardAvatarDialogPreview", [](Scene&) {
    OverTitle([] { AdRewardAvatarDialogManager::ShowDialog(AvatarDataAssets::Find(39), Offer, nullptr); });
  });
  scenes.Register("AdRewardPetDialogPreview", [](Scene&) {
    OverTitle([] { AdRewardPetDialogManager::ShowDialog(AvatarDataAssets::Find(2002), Offer, nullptr); });
  });
}

}  // namespace wobu
