#pragma once

namespace wobu {

struct MainScreenContext;

// The events' part of the main screen: the event buttons (the skin event's and the pet event's,
// one showing at a time) in the event column, the more-games button's red dot, the
// cross-promotion button in the left column, the finished-mission pop-up of CheckPop (the
// dress's score reached: off to the event's screen), and the daily event pop-ups.
class EventMainScreen {
 public:
  // Joins the main screen's parts (once at start-up).
  static void Register();
  static void Build(MainScreenContext& context);
  // CheckPop's first check.
  static bool MissionFinishedPop();
};

}  // namespace wobu
