#pragma once
#include <functional>
#include <string>
#include <vector>

namespace wobu {

class Canvas;
class GameManager;
class RectTransform;

// The places of the main screen that other parts of the game fill, handed to each part's
// builder while the screen is built (see MainScreenParts).
struct MainScreenContext {
  GameManager* manager = nullptr;
  Canvas* canvas = nullptr;
  // The classic page of the mode pager: the "Best" row under the title. The mode pager wraps it
  // (with a gravity page beside it) into its paged view.
  RectTransform* modePage = nullptr;
  // The classic start page: the start button and the hint under it. The mode pager's start
  // pager wraps it (with the gravity start page beside it).
  RectTransform* startPage = nullptr;
  // Columns of round buttons at the left and right edge, stacked upwards from above the banner;
  // a part adds its button with MainScreenLayout::SideButton(column, ...). The right column is
  // where the egg button and the more-games button sit.
  RectTransform* leftColumn = nullptr;
  RectTransform* rightColumn = nullptr;
  // The event buttons, under the coins at the right edge: each event button a part adds here
  // also goes into manager->activityButtons, which the screen shows and hides as a group.
  RectTransform* eventColumn = nullptr;
  // Full-screen layer above the buttons, for the screen's own pop-ups and guides.
  RectTransform* overlay = nullptr;
};

// How the parts of the game that are built elsewhere join the main screen. Each registers once
// at start-up (from the app's scene registry, next to its scenes) and is then part of every
// main screen that is built; with nothing registered the main screen simply has no such part.
//
// - Builders run at the end of the screen's build with its context: the mode pager (ModeContrl)
//   wraps modePage and startPage, the egg button goes into the right column, the event buttons
//   into the event column.
// - Pop-up checks are CheckPop(): at most one main-screen pop-up per visit, the first check (by
//   order) that shows its pop-up wins. Orders: the skin event's finished mission 0, the gravity
//   mode's open announcement 1, its coin reward 2.
// - Event pop-ups are the event pop-up sequence of the second and later launches: the first one
//   (by order) that shows its panel wins. Orders: the skin event 0, the pet event 1.
// - Event buttons: how the event buttons decide which of them show (SetActivityButton); the main
//   screen calls it with false while a run is on and with true on the title screen.
// - The gravity lock panel: what the gravity start button opens while the mode is closed.
class MainScreenParts {
 public:
  using Builder = std::function<void(MainScreenContext&)>;
  using Check = std::function<bool()>;
  using EventButtons = std::function<void(bool active)>;
  // Shows the panel; `unlocked` runs when its video has opened the mode.
  using LockPanel = std::function<void(std::function<void()> unlocked)>;

  static constexpr int SkinEventMissionPop = 0;
  static constexpr int GravityOpenPop = 1;
  static constexpr int GravityRewardCoinPop = 2;
  static constexpr int SkinEventPopup = 0;
  static constexpr int PetEventPopup = 1;

  static void AddBuilder(const std::string& name, Builder builder);
  static void AddPopCheck(int order, const std::string& name, Check check);
  static void AddEventPopup(int order, const std::string& name, Check check);
  static void SetEventButtons(EventButtons eventButtons);
  static void SetGravityLockPanel(LockPanel panel);

  // For the main screen.
  static void Build(MainScreenContext& context);
  // Runs the checks in order until one shows its pop-up; true when one did.
  static bool RunPopChecks();
  static bool RunEventPopups();
  // False when no part decides the event buttons (the screen then shows its group as it is).
  static bool ApplyEventButtons(bool active);
  // False when no part shows one.
  static bool ShowGravityLockPanel(std::function<void()> unlocked);

  // Every part forgotten (tests).
  static void Clear();

 private:
  struct Entry {
    int order = 0;
    std::string name;
    Check check;
  };
  static bool RunInOrder(const std::vector<Entry>& entries);
  static void Insert(std::vector<Entry>& list, Entry entry);
  static std::vector<std::pair<std::string, Builder>>& builders();
  static std::vector<Entry>& popChecks();
  static std::vector<Entry>& eventPopups();
  static EventButtons& eventButtons();
  static LockPanel& gravityLockPanel();
};

}  // namespace wobu
