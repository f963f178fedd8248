#pragma once

namespace wobu {

// What the gravity and mission modes add to the main screen: the mode pager with the gravity
// start and its guide, the gravity pop-ups of the screen's pop-up check (the open announcement,
// the coin reward) and the lock panel of the gravity start. The mission button and its lock
// dialog come with the mission scenes.
void RegisterModeMainScreen();

}  // namespace wobu
