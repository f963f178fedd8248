#pragma once
#include "framework/scenes/GameScenes.h"

namespace wobu {

// How the events change screens. A screen change unloads every dialog's scene, so both dialog
// queues are reset with it (a queue left waiting for a dialog that is gone would hold every later
// dialog back); leaving for an event screen also drops the back key's entries.
class EventNavigation {
 public:
  static void GoTo(GameScenes scene);
  // Back to the main screen, as the event screens leave.
  static void ReturnToMain();
};

}  // namespace wobu
