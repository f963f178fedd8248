#pragma once
#include "events/coordination/ActivityManager.h"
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
  // The arrows of an event screen: turns to the other event's screen when it is this one's
  // neighbour on that side. `leaving` is set once the turn starts, so a second press while the
  // screen fades out changes nothing.
  static void TurnToNeighbour(ActivityManager::Type here, bool left, bool& leaving);
};

}  // namespace wobu
