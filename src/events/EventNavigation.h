#pragma once
#include "framework/scenes/GameScenes.h"

namespace wobu {

// How the events change screens: the back key's entries and both dialog queues are dropped, then
// the whole screen changes (an event screen, or back to the main screen).
class EventNavigation {
 public:
  static void GoTo(GameScenes scene);
  // As GoTo, and the overlaid grant dialogs go as well.
  static void GoToClearingAll(GameScenes scene);
  // Back to the main screen, as the event screens leave.
  static void ReturnToMain();
};

}  // namespace wobu
