/*
 * Registers scenes that put the skin and pet events into a chosen state and open the real screen
 * over it. Each builder runs the same steps in order: start the services, write the event state
 * into the stores, mark the pop-ups seen where the title is shown, then create the screen switcher
 * with the first screen to load. The state has to be written before the switcher exists, because
 * the screens show what the stores and the two data singletons hold. An optional action, handed to
 * the opener on the switcher's object, then presses a button or opens a panel.
 */
#include "app/EventPreviewScenes.h"

#include <functional>
#include <string>

#include "app/PreviewOpener.h"
#include "collection/AvatarDataAssets.h"
#include "data/GameDataManager.h"
#include "engine/object/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "events/EventTimes.h"
#include "events/pet/PetActivityData.h"
#include "events/pet/PetActivityManager.h"
#include "events/pet/PetActivityPanel.h"
#include "events/skin/IAPVideoGet.h"
#include "events/skin/SkinActivityData.h"
#include "events/skin/SkinActivityManager.h"
#include "events/skin/SkinActivityPanel.h"
#include "framework/localization/LanguageManager.h"
#include "framework/scenes/TransitionManager.h"
#include "run/controller/MainScene.h"
#include "services/localization/LocalizationManager.h"

namespace wobu {
namespace {

using SkinStatus = SkinActivityData::Status;
using PetStatus = PetActivityData::Status;

// Puts the skin event of the given type into one state. The stored values go in first, and Init
// and the status update come last so that they run with the new values in place. The end time is
// counted from now, so the countdown starts at `left` on whatever day the preview runs.
void SkinState(int type, SkinStatus status, int score, int videos, TimeSpan left) {
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityTypeIntValueKey, type);
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityStatusKey, static_cast<int>(status));
  SkinActivityData::SetActivityTotalScore(score);
  SkinActivityData::SetActivityTotalVideoCount(videos);
  // Announced already, so no mission pop-up over the preview.
  EncryptedKeyValueStore::SetInt(SkinActivityData::ActivityFinishMissionPopKey, 1);
  // Just one of the two end times is written: the notice's while the event is only announced,
  // otherwise the event's own. The other key keeps what the store already held.
  EventTimes::Write(status == SkinStatus::on_forenotice ? SkinActivityData::ForenoticeEndTimeKey
                                                        : SkinActivityData::ActivityEndTimeKey,
                    EventTimes::Now() + left);
  SkinActivityData& data = *SkinActivityData::Instance();
  data.Init();
  data.UpdateActivityStatus();
}

// The pet event's counterpart of SkinState. It has no type or score, only the count of watched
// videos, and again the status update follows the writes.
void PetState(PetStatus status, int videos, TimeSpan left) {
  PetActivityData::SetNewFlg(0);
  EncryptedKeyValueStore::SetInt(PetActivityData::PetActivityStatusKey, static_cast<int>(status));
  PetActivityData::SetActivityTotalVideoCount(videos);
  EventTimes::Write(PetActivityData::PetActivityEndTimeKey, EventTimes::Now() + left);
  PetActivityData::Instance()->UpdateActivityStatus();
}

// Today's event pop-ups count as seen: only the view asked for shows.
void PopUpsSeen() {
  SkinActivityData::SetActivityTodayPop(1);
  PetActivityData::SetActivityTodayPop(1);
}

// Gives the player the avatar with this id; an id with no row in the table adds nothing.
void Own(int id) {
  if (auto row = AvatarDataAssets::Find(id)) GameDataManager::GameData().AddAvatar(*row);
}

// The switcher opens `scene` first, then `then` runs over it.
void Open(GameScenes scene, std::function<void()> then = nullptr) {
  // The terms follow the device language as the title screen sets them, which an event screen
  // opened first has not passed.
  if (LanguageManager::ExistsInstance())
    LocalizationManager::SetCurrentLanguage(LanguageManager::Instance()->languageDataType());
  // Set before the component is added, so the switcher finds the wanted screen from its first
  // moment.
  TransitionManager::firstScene = scene;
  GameObject* switcher = GameObject::Create("TransitionManager");
  switcher->AddComponent<TransitionManager>();
  if (then) switcher->AddComponent<PreviewOpener>()->action = std::move(then);
}

// Registers the Start, Claim and Got scenes of one event type. The builders run long after this
// function has returned, so they capture `type` by value.
void RegisterSkin(SceneManager& scenes, int type) {
  const std::string name = "SkinActivityPreview" + SkinActivityData::TypeName(static_cast<SkinActivityData::ActivityType>(type));
  scenes.Register(name + "Start", [type](Scene&) {
    MainScene::EnsureServices();
    // The score differs by type: 120 for type 0, 180 for type 1 and 240 for type 2.
    SkinState(type, SkinStatus::on_current, 120 + 60 * type, 0, TimeSpan(2, 5, 41, 12));
    Open(GameScenes::SkinActivity);
  });
  scenes.Register(name + "Claim", [type](Scene&) {
    MainScene::EnsureServices();
    SkinState(type, SkinStatus::on_current, 900, 1, TimeSpan(0, 7, 3, 48));
    PetState(PetStatus::on_current, 2, TimeSpan(1, 2, 0, 0));
    Open(GameScenes::SkinActivity);
  });
  scenes.Register(name + "Got", [type](Scene&) {
    MainScene::EnsureServices();
    // The same score and video count as Claim; what makes it Got is the owned background and the
    // claim run over the open screen.
    SkinState(type, SkinStatus::on_current, 900, 1, TimeSpan(0, 0, 42, 5));
    Own(SkinActivityData::GetBackGroundID(type));
    Open(GameScenes::SkinActivity, [] {
      // Goes through the screen's own claim method, so the view comes up as it does in play. The
      // manager is looked up only now, as it belongs to a screen not yet loaded when the scene is
      // built.
      if (SkinActivityManager::ExistsInstance()) SkinActivityManager::Instance()->GetItem1();
    });
  });
}

// Registers one pet screen state. `videos` is the count already watched; `claim` also takes the
// reward once the screen is open, which is all that sets Got apart from Claim, both at five
// videos. Without it the action is empty and Open adds no opener.
void RegisterPet(SceneManager& scenes, const std::string& state, int videos, bool claim) {
  scenes.Register("PetActivityPreview" + state, [videos, claim](Scene&) {
    MainScene::EnsureServices();
    PetState(PetStatus::on_current, videos, TimeSpan(1, 20, 4, 9));
    SkinState(0, SkinStatus::on_current, 40, 0, TimeSpan(2, 0, 0, 0));
    Open(GameScenes::PetActivity, claim ? std::function<void()>([] {
      if (PetActivityManager::ExistsInstance()) PetActivityManager::Instance()->GetItem2();
    })
                                        : nullptr);
  });
}

}  // namespace

// Only writes state: unlike the scene builders it neither starts the services nor opens a screen,
// so it can be combined with another preview.
void PreparePastSkinEvent() {
  SkinState(1, SkinStatus::on_current, 140, 0, TimeSpan(1, 9, 30, 0));
  EncryptedKeyValueStore::SetInt(IAPVideoGet::ShowAdCountKeyPrefix + "66", 1);
}

// Type names become part of the scene names, so a new skin event type gets its three scenes from
// the loop alone.
void RegisterEventPreviewScenes(SceneManager& scenes) {
  for (int type = 0; type < SkinActivityData::ActivityCount; ++type) RegisterSkin(scenes, type);
  RegisterPet(scenes, "Start", 0, false);
  RegisterPet(scenes, "Three", 3, false);
  RegisterPet(scenes, "Claim", 5, false);
  RegisterPet(scenes, "Got", 5, true);
  // The title screen's event button: the skin event's alone, and the pet event's while both run
  // (the pet event ends sooner). Today's pop-ups count as seen, and the title opens a second time
  // in the process, as after a run, so a later launch also shows the cross-promotion.
  const auto title = [](std::function<void()> state) {
    // Wraps a state writer into a scene builder. The writer is copied into the builder, since the
    // parameter is gone by the time the scene is opened.
    return [state](Scene&) {
      MainScene::EnsureServices();
      state();
      // Comes after the state, so the flags end up as seen whatever the event's Init and status
      // update did to them.
      PopUpsSeen();
      Open(GameScenes::Main, [] {
        // Loads the title again from the title, which makes this the second visit.
        if (TransitionManager::ExistsInstance()) TransitionManager::Instance()->LoadScene(GameScenes::Main);
      });
    };
  };
  // Only the skin event is written here. The pet event keeps its stored state, so a data folder
  // used by another preview could change which button shows.
  scenes.Register("EventButtonSkinPreview", title([] { SkinState(0, SkinStatus::on_current, 120, 0, TimeSpan(2, 5, 41, 12)); }));
  scenes.Register("EventButtonPetPreview", title([] {
    SkinState(1, SkinStatus::on_current, 120, 0, TimeSpan(2, 5, 41, 12));
    PetState(PetStatus::on_current, 2, TimeSpan(0, 20, 4, 9));
  }));
  scenes.Register("SkinActivityPanelPreview", [](Scene&) {
    MainScene::EnsureServices();
    SkinState(1, SkinStatus::on_current, 0, 0, TimeSpan(2, 23, 0, 0));
    PopUpsSeen();
    Open(GameScenes::Main, [] {
      // The panel is fetched when the action runs, over the loaded title; if there is none, the
      // title is simply shown without it.
      if (SkinActivityPanel* panel = SkinActivityPanel::Instance()) panel->OnOpenPopPanel();
    });
  });
  scenes.Register("ForenoticePanelPreview", [](Scene&) {
    MainScene::EnsureServices();
    // With on_forenotice the time left goes to the notice's end time, not the event's.
    SkinState(2, SkinStatus::on_forenotice, 0, 0, TimeSpan(0, 11, 12, 30));
    PopUpsSeen();
    Open(GameScenes::Main, [] {
      if (SkinActivityPanel* panel = SkinActivityPanel::Instance()) panel->OnOpenForenoticePanel();
    });
  });
  scenes.Register("PetActivityPanelPreview", [](Scene&) {
    MainScene::EnsureServices();
    // The skin event runs beside it, its dress not reached (no mission pop-up).
    SkinState(0, SkinStatus::on_current, 40, 0, TimeSpan(2, 0, 0, 0));
    PetState(PetStatus::on_current, 0, TimeSpan(2, 23, 0, 0));
    PopUpsSeen();
    Open(GameScenes::Main, [] {
      if (PetActivityPanel* panel = PetActivityPanel::Instance()) panel->OnOpenPopPanel();
    });
  });
}

}  // namespace wobu
