#include "app/CollectionPreviewScenes.h"

#include <functional>

#include "app/EventPreviewScenes.h"
#include "app/PreviewOpener.h"
#include "collection/AvatarDataAssets.h"
#include "collection/PetDataManager.h"
#include "collection/acquisition/AcquisitionCheck.h"
#include "collection/browser/AvatarDialogManager.h"
#include "collection/dialogs/AdRewardAvatarDialogManager.h"
#include "collection/dialogs/AdRewardPetDialogManager.h"
#include "collection/dialogs/GetAvatarDialogManager.h"
#include "collection/dialogs/GetBackgroundDialogManager.h"
#include "collection/dialogs/GetPetDialogManager.h"
#include "engine/object/GameObject.h"
#include "engine/object/Transform.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "framework/scenes/TransitionManager.h"
#include "data/GameDataManager.h"
#include "run/camera/CameraPivot.h"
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

// The collection over the title screen, as the main screen opens it, on `tab` (0 avatars, 1
// stages, 2 pets), then the detail of `detailId` when there is one.
void Browser(int tab, int detailId) {
  HideTitle();
  if (GameManager::ExistsInstance())
    if (CameraPivot* pivot = GameManager::Instance()->cameraPivot.Get())
      pivot->transform()->SetPosition({0, -2.6f, pivot->transform()->position().z});
  AvatarDialogManager::ShowDialog();
  BehaviourExtensions::CallWaitForFrame(TransitionManager::Instance(), 4, [tab, detailId] {
    auto* browser = GameObject::FindObjectOfType<AvatarDialogManager>();
    if (!browser) return;
    if (tab == 1) browser->OnBackground();
    if (tab == 2) browser->OnPet();
    if (detailId > 0)
      if (auto row = AvatarDataAssets::Find(detailId)) browser->OpenAvatarDetail(row);
  });
}

// A player a few days in: some avatars and a stage, an egg incubating and one waiting.
void SomeProgress() {
  GameData& data = GameDataManager::GameData();
  for (int id : {3, 7, 16, 26, 30, 39, 1005}) data.AddAvatar(*AvatarDataAssets::Find(id));
  data.highScore = 120;
  data.playCount = 14;
  data.totalScore = 1900;
  data.dailyLoginCount = 4;
  data.AddShowAvatar(*AvatarDataAssets::Find(8));
  // Everything earned so far is had already (nothing is presented over the preview).
  for (auto& row : AcquisitionCheck::Candidates(data)) data.AddAvatar(*row);
  PetDataManager& pets = *PetDataManager::Instance();
  for (int id : {2002, 2004}) {
    pets.SetPetState(pets.GetPetData(id), PetState::Egging);
    data.AddEggsAvatar(*AvatarDataAssets::Find(id));
  }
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
  struct BrowserPreview {
    const char* name;
    int tab;
    int detail;
  };
  for (const BrowserPreview p : {BrowserPreview{"AvatarDialogPreview", 0, 0}, BrowserPreview{"StageListPreview", 1, 0},
                                 BrowserPreview{"PetListPreview", 2, 0}, BrowserPreview{"AvatarDetailPreview", 0, 8},
                                 BrowserPreview{"StageDetailPreview", 1, 1003}, BrowserPreview{"PetDetailPreview", 2, 2002}}) {
    scenes.Register(p.name, [p](Scene&) {
      SomeProgress();
      OverTitle([p] { Browser(p.tab, p.detail); });
    });
  }
  // A skin event row in the detail: the running event's dress (to the event), a later event's
  // stage (closed), and a past event's dress (had for videos in the event's video panel).
  for (const BrowserPreview p : {BrowserPreview{"EventRowDetailPreview", 0, 67}, BrowserPreview{"EventClosedDetailPreview", 1, 1015},
                                 BrowserPreview{"EventVideoDetailPreview", 0, 66}}) {
    scenes.Register(p.name, [p](Scene&) {
      SomeProgress();
      PreparePastSkinEvent();
      OverTitle([p] { Browser(p.tab, p.detail); });
    });
  }
  // The title with an egg incubating: its button and time left.
  scenes.Register("EggButtonPreview", [](Scene&) {
    SomeProgress();
    OverTitle(nullptr);
  });
  scenes.Register("AdRewardPetDialogPreview", [](Scene&) {
    OverTitle([] { AdRewardPetDialogManager::ShowDialog(AvatarDataAssets::Find(2002), Offer, nullptr); });
  });
}

}  // namespace wobu
