#pragma once

namespace wobu {

class SceneManager;
class TemplateRegistry;

// The limited-time events as the rest of the game meets them: their two screens and pop-up
// panels, and what they do when the main screen is created and started and when a run ends.
class EventScenes {
 public:
  // Registers the screens and panels and joins the events to the run and the main screen.
  static void Register(SceneManager& scenes, TemplateRegistry& templates);

  // The main screen was created: the skin event reads its rows and picks up where its stored
  // state left off (once per process); the coordinator starts the pet event's clock.
  static void MainScreenCreated();
  // The main screen started: an event whose rewards are both owned is over; a forenotice that
  // waited for the title screen is shown.
  static void MainScreenStarted();
  // The end of a classic or gravity run.
  static void RunEnded(int score);
};

}  // namespace wobu
