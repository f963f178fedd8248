// Every button the title screen shows, pressed headless with --tap-at: each opens what it names,
// and none leaves the screen as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "engine/Engine.h"
#include "engine/object/GameObject.h"
#include "engine/platform/Screen.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/dialogs/DialogManager.h"
#include "framework/dialogs/LeaderboardBoard.h"
#include "modes/ModeContrl.h"
#include "modes/gravity/GravityLockPanel.h"
#include "run/controller/GameManager.h"
#include "run/items/SetItemPanel.h"
#include "services/device/Links.h"
#include "services/device/UrlOpener.h"
#include "services/leaderboard/GameCenterPanel.h"
#include "services/leaderboard/SocialPlatform.h"
#include "AppRunSupport.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

constexpr int64_t kTapFrame = 90;
constexpr int64_t kFrames = 170;

struct ShownButton {
  std::string name;
  float x = 0;  // reference frame, origin top left
  float y = 0;
};

// The buttons of the main screen's canvas that a finger can press now.
std::vector<ShownButton> TitleButtons() {
  std::vector<ShownButton> out;
  for (Button* button : GameObject::FindObjectsOfType<Button>()) {
    if (!button->gameObject()->activeInHierarchy() || !button->IsInteractable()) continue;
    Canvas* canvas = button->gameObject()->GetComponentInParent<Canvas>();
    if (!canvas || canvas->rootCanvas()->gameObject()->name() != "MainCanvas") continue;
    auto* rt = dynamic_cast<RectTransform*>(button->transform());
    if (!rt) continue;
    // An overlay canvas lives in screen pixels, origin bottom left.
    const Rect r = rt->worldRect();
    const float cx = r.x + r.width * 0.5f;
    const float cy = r.y + r.height * 0.5f;
    // A page of a pager that is not shown lies beside the screen: no finger reaches it.
    if (cx < 0 || cy < 0 || cx > static_cast<float>(Screen::width()) || cy > static_cast<float>(Screen::height()))
      continue;
    out.push_back({button->gameObject()->name(), cx / static_cast<float>(Screen::width()) * 750.0f,
                   (1.0f - cy / static_cast<float>(Screen::height())) * 1334.0f});
  }
  std::sort(out.begin(), out.end(), [](const ShownButton& a, const ShownButton& b) { return a.name < b.name; });
  return out;
}

// What is on screen, coarsely: every active object's path in every loaded scene, the links
// opened since `urlsBefore` and the run's state.
std::set<std::string> Snapshot(size_t urlsBefore) {
  std::set<std::string> out;
  std::function<void(GameObject*, const std::string&)> walk = [&](GameObject* go, const std::string& path) {
    if (!go->activeInHierarchy()) return;
    const std::string here = path + "/" + go->name();
    out.insert(here);
    for (int i = 0; i < go->transform()->childCount(); ++i) walk(go->transform()->GetChild(i)->gameObject(), here);
  };
  for (Scene* scene : SceneManager::Instance().LoadedScenes())
    for (GameObject* root : scene->GetRootGameObjects()) walk(root, scene->name());
  const auto& urls = UrlOpener::opened();
  for (size_t i = urlsBefore; i < urls.size(); ++i) out.insert("url:" + urls[i]);
  if (GameManager::ExistsInstance()) out.insert("state:" + std::to_string(static_cast<int>(GameManager::Instance()->state)));
  return out;
}

class Game {
 public:
  Game(const std::string& dataDir, std::vector<AppOptions::Tap> taps) {
    AppOptions o = test::HeadlessOptions(dataDir, std::move(taps), kFrames, 3);
    o.language = SystemLanguage::English;
    // Every remote switch that adds a button to the title screen.
    o.remote = {"PropsOutside=on", "BoolOppo=1", "Leaderboard=on", "ChallengeSwitch=on"};
    urlsBefore = UrlOpener::opened().size();
    app_ = test::RunApp(o);
  }
  size_t urlsBefore = 0;

 private:
  std::unique_ptr<App> app_;
};

bool SceneLoaded(const char* name) { return SceneManager::Instance().GetSceneByName(name) != nullptr; }

// What each button of the title says it does, seen after its tap.
const std::map<std::string, std::function<bool()>>& Expectations() {
  static const std::map<std::string, std::function<bool()>> table = {
      {"StartButton", [] { return GameManager::Instance()->state != GameState::Waiting; }},
      {"SettingsButton", [] { return SceneLoaded("SettingsDialog"); }},
      {"LeaderboardButton",
       [] { return GameObject::FindObjectOfType<LeaderboardBoard>() || GameObject::FindObjectOfType<GameCenterPanel>(); }},
      {"ItemButton", [] { return SetItemPanel::Existing() && SetItemPanel::Existing()->isShown(); }},
      {"MoreGameButton",
       [] {
         const auto& urls = UrlOpener::opened();
         return !urls.empty() && urls.back() == Links::ChannelGameCenterUrl();
       }},
      {"CollectionButton", [] { return SceneLoaded("AvatarDialog"); }},
      {"GachaButton", [] { return SceneLoaded("Gacha"); }},
      {"MissionButton", [] { return SceneLoaded("MissionLockDialog") || SceneLoaded("Mission"); }},
      {"ModeNextButton", [] { return ModeContrl::Find() && ModeContrl::Find()->Page() == 1; }},
      {"SkinActivityButton", [] { return SceneLoaded("SkinActivity"); }},
      {"PetActivityButton", [] { return SceneLoaded("PetActivity"); }},
      {"CrossPromoButton",
       [] {
         const auto& urls = UrlOpener::opened();
         return !urls.empty() && urls.back().find(Links::StorePageUrl("")) == 0;
       }},
  };
  return table;
}

TEST(AppTitleButtonsTest, EveryShownButtonOpensWhatItNames) {
  UrlOpener::SetLauncher([](const std::vector<std::string>&) { return true; });
  test::TempDir dir(false);
  std::vector<ShownButton> buttons;
  std::set<std::string> untouched;
  {
    Game game(dir.File("look"), {});
    buttons = TitleButtons();
    untouched = Snapshot(game.urlsBefore);
  }
  std::set<std::string> names;
  for (const ShownButton& b : buttons) names.insert(b.name);
  // The buttons whose screens this build has: with their switches on, they must all be there.
  for (const char* always : {"StartButton", "SettingsButton", "LeaderboardButton", "ItemButton", "MoreGameButton"})
    EXPECT_TRUE(names.count(always)) << always << " is not on the title screen";

  int walked = 0;
  for (const ShownButton& b : buttons) {
    SCOPED_TRACE(b.name + " at " + std::to_string(b.x) + "," + std::to_string(b.y));
    auto expectation = Expectations().find(b.name);
    ASSERT_NE(expectation, Expectations().end()) << "a button nobody knows what it should do";
    Game game(dir.File("tap-" + b.name), {{kTapFrame, b.x, b.y}});
    EXPECT_NE(Snapshot(game.urlsBefore), untouched) << "the tap changed nothing";
    EXPECT_TRUE(expectation->second()) << "the tap did not open what the button names";
    ++walked;
  }
  EXPECT_GE(walked, 5);
  UrlOpener::SetLauncher(nullptr);
}

// The gravity page's start, reached by the arrow: a new player's best is short of the mode, so
// the lock panel tells by how much; the arrow back leads to the classic start again.
TEST(AppTitleButtonsTest, TheArrowLeadsToTheGravityStartAndBack) {
  test::TempDir dir(false);
  ShownButton arrow, start, back;
  {
    Game look(dir.File("look"), {{kTapFrame, 665, 390}});
    for (const ShownButton& b : TitleButtons()) {
      if (b.name == "GravityStartButton") start = b;
      if (b.name == "ModePrevButton") back = b;
      if (b.name == "ModeNextButton") arrow = b;
    }
    ASSERT_TRUE(ModeContrl::Find());
    EXPECT_EQ(ModeContrl::Find()->Page(), 1) << "the arrow at 665,390 did not turn to the gravity page";
  }
  ASSERT_FALSE(start.name.empty()) << "no gravity start on the gravity page";
  ASSERT_FALSE(back.name.empty()) << "no arrow back on the gravity page";
  EXPECT_TRUE(arrow.name.empty()) << "the arrow to the gravity page still shows on it";
  {
    Game game(dir.File("start"), {{kTapFrame, 665, 390}, {kTapFrame + 20, start.x, start.y}});
    EXPECT_TRUE(GravityLockPanel::Exists() && GravityLockPanel::Current()->IsShown());
  }
  {
    // The screen opens on the page played last; the arrow back turns to the classic start. This
    // is the folder's second launch, so the running event's pop-up comes first and is closed.
    Game game(dir.File("look"), {{kTapFrame - 30, 663, 288}, {kTapFrame, back.x, back.y}});
    ASSERT_TRUE(ModeContrl::Find());
    EXPECT_EQ(ModeContrl::Find()->Page(), 0);
  }
}

}  // namespace
}  // namespace wobu
