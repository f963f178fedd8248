/*
 * Tests how screens change, how dialogs take turns and where a press of the back key goes. Scene
 * requests are made through the switcher and take effect over the following frames, so tests run
 * frames before reading its list of loaded scenes. The dialog queue works without scenes: it calls
 * an opening function when idle and keeps later requests until the current dialog is hidden. The
 * queues, the channel name and the generic back action are shared between tests and are reset
 * around their use.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/harness/Harness.h"
#include "engine/scene/SceneManager.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/input/BackButtonManager.h"
#include "framework/scenes/TransitionManager.h"
#include "framework/settings/WobuSettings.h"
#include "services/ads/MarReceive.h"

namespace wobu {
namespace {

// A start-up scene with the switcher and the back key, and a few empty screens.
struct Game {
  // Both queues are static and could hold a dialog from an earlier test, so they are emptied
  // before any scene loads. The frames at the end let the switcher start and bring in Main.
  Game() {
    DialogManager::ResetAll();
    OverwrapDialogManager::ResetAll();
    SceneManager& sm = h.engine().scenes();
    sm.Register("TransitionManager", [](Scene&) {
      GameObject* go = GameObject::Create("TransitionManager");
      go->AddComponent<TransitionManager>();
      go->AddComponent<BackButtonManager>();
    });
    for (const char* name : {"Main", "Gacha", "Gravity", "Mission", "ContinueDialog", "SettingsDialog",
                             "ApplicationExitConfirmDialog"}) {
      // Each screen holds a single object named "in" plus the scene's name, so finding "inMain"
      // tells that Main is really loaded, apart from what the switcher's list says. The name is
      // captured by value because the builder runs after the loop has ended.
      sm.Register(name, [name](Scene&) { GameObject::Create(std::string("in") + name); });
    }
    sm.LoadScene("TransitionManager");
    h.Frames(3);
  }
  TransitionManager* tm() { return TransitionManager::Instance(); }
  // Scene names in the order of the switcher's own list, which is how the tests can check order as
  // well as presence.
  std::vector<std::string> Loaded() {
    std::vector<std::string> out;
    for (auto& [type, scene] : tm()->loadedSceneList) out.push_back(ToSceneName(scene));
    return out;
  }
  Harness h;
};

TEST(TransitionTest, StartsOnMainAndFullChangesKeepManualUnloadScenes) {
  Game g;
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Main"});
  EXPECT_EQ(SceneManager::Instance().GetActiveScene()->name(), "Main");

  g.tm()->LoadSceneAdditive(GameScenes::ApplicationExitConfirmDialog, SceneType::ManualUnloadOnly);
  EXPECT_FALSE(g.tm()->Exists(GameScenes::ApplicationExitConfirmDialog)) << "recorded only when loaded";
  g.tm()->LoadSceneAdditive(GameScenes::SettingsDialog, SceneType::Default);
  g.h.Frames(2);
  EXPECT_EQ(g.Loaded(), (std::vector<std::string>{"Main", "ApplicationExitConfirmDialog", "SettingsDialog"}));

  // A full change drops Main and the Default dialog and keeps the ManualUnloadOnly one, which then
  // stands before Gravity in the list. The game mode changes inside the call, while the scenes
  // need frames to follow.
  g.tm()->LoadScene(GameScenes::Gravity);
  EXPECT_EQ(WobuSettings::Instance()->gameModel, GameModel::Gravity);
  g.h.Frames(3);
  EXPECT_EQ(g.Loaded(), (std::vector<std::string>{"ApplicationExitConfirmDialog", "Gravity"}));
  EXPECT_NE(GameObject::Find("inApplicationExitConfirmDialog"), nullptr);
  EXPECT_EQ(GameObject::Find("inSettingsDialog"), nullptr);

  g.tm()->LoadScene(GameScenes::Main);
  EXPECT_EQ(WobuSettings::Instance()->gameModel, GameModel::Default);
  g.tm()->LoadScene(GameScenes::Gacha);
  EXPECT_EQ(WobuSettings::Instance()->gameModel, GameModel::Default) << "other scenes leave the mode";
}

TEST(TransitionTest, ReloadingMainBuildsItAfreshAndUnloadOfUnknownSceneChangesNothing) {
  Game g;
  GameObject* first = GameObject::Find("inMain");
  // The rebuilt object has the same name as the old one, so a lookup can't tell them apart. The
  // Ref turns false once its object is destroyed, which proves that the old one went.
  Ref<GameObject> firstRef = first;
  g.tm()->LoadScene(GameScenes::Main);
  g.h.Frames(3);
  EXPECT_FALSE(firstRef);
  EXPECT_NE(GameObject::Find("inMain"), nullptr);
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Main"});
  // SettingsDialog was never loaded in this test, so the request has nothing to remove.
  g.tm()->UnloadScene(GameScenes::SettingsDialog);
  g.h.Frames(2);
  EXPECT_EQ(g.Loaded(), std::vector<std::string>{"Main"});
}

TEST(DialogQueueTest, OneAtATimeInRequestOrderAndTheNextOpensBeforeTheFirstsCallback) {
  std::vector<std::string> events;
  DialogManager::ResetAll();
  DialogManager::ShowDialog([&] { events.push_back("open A"); });
  EXPECT_EQ(events, std::vector<std::string>{"open A"}) << "an idle queue opens inside the call";
  DialogManager::ShowDialog([&] { events.push_back("open B"); });
  DialogManager::ShowDialog([&] { events.push_back("open C"); });
  // Goes ahead of the requests already waiting, but not ahead of the open one: with A showing, the
  // queue becomes D, B, C. The first hide opens D before "A callback" is noted, and the next two
  // open B and C.
  DialogManager::ShowDialogFastest([&] { events.push_back("open D"); });
  EXPECT_TRUE(DialogManager::ExistsDialog());
  // A closes: the queue moves on, then A's result callback runs.
  DialogManager::HideDialog();
  events.push_back("A callback");
  DialogManager::HideDialog();
  DialogManager::HideDialog();
  EXPECT_TRUE(DialogManager::isShowing());
  DialogManager::HideDialog();
  EXPECT_FALSE(DialogManager::isShowing());
  EXPECT_EQ(events, (std::vector<std::string>{"open A", "open D", "A callback", "open B", "open C"}));

  OverwrapDialogManager::ResetAll();
  int grants = 0;
  // Keeps the ordinary queue busy, so a grant that opens at once cannot be waiting on it.
  DialogManager::ShowDialog([] {});
  OverwrapDialogManager::ShowDialog([&] { ++grants; });
  EXPECT_EQ(grants, 1) << "the grant queue is independent";
  DialogManager::ResetAll();
  OverwrapDialogManager::ResetAll();
}

TEST(BackKeyTest, PopsTheStackThenTheGenericActionExceptOnSomeChannels) {
  Game g;
  int exits = 0;
  BackButtonManager::SetGenericAction([&] { ++exits; });
  BackButtonManager* back = BackButtonManager::Instance();
  std::vector<std::string> events;
  back->SetAction([&] { events.push_back("screen"); });
  // An action may take a bool that tells whether the key ran it. It was added last, so it is the
  // first to go, and the next press reaches the screen's.
  back->SetAction([&](bool pressed) { events.push_back(pressed ? "dialog by key" : "dialog by button"); });
  g.h.PressKey(KeyCode::Escape);
  g.h.Frames(2);
  g.h.PressKey(KeyCode::Escape);
  g.h.Frames(2);
  EXPECT_EQ(events, (std::vector<std::string>{"dialog by key", "screen"}));
  g.h.PressKey(KeyCode::Escape);
  g.h.Frames(2);
  EXPECT_EQ(exits, 1);

  // The stack is empty by now, so a press would reach the generic action as it did just before; on
  // these two channels the count stays at 1.
  for (const char* channel : {"1007", "1008"}) {
    MarReceive::GetInstance().SetChannelName(channel);
    g.h.PressKey(KeyCode::Escape);
    g.h.Frames(2);
    EXPECT_EQ(exits, 1) << channel;
  }
  // Back to a channel outside the pair, so the last check depends on isEnable and not on the
  // channel.
  MarReceive::GetInstance().SetChannelName("1000");

  back->SetAction([](bool) { throw std::runtime_error("broken"); });
  back->PopAction();  // swallowed
  back->PopAction();  // empty: nothing
  back->isEnable = false;
  g.h.PressKey(KeyCode::Escape);
  g.h.Frames(2);
  EXPECT_EQ(exits, 1);
  // The generic action is static and refers to the local counter, so it has to be cleared before
  // the counter goes out of scope.
  BackButtonManager::SetGenericAction(nullptr);
}

}  // namespace
}  // namespace wobu
