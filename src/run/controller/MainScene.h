#pragma once

namespace wobu {

class SceneManager;
class TemplateRegistry;

// The classic mode's screen, "Main": the camera rig with the stage's backdrop, the table with its
// block, the girl and her pet, the tower's manager, the score and coin displays, the title with
// its start button, and the run controller that ties them together. Also the run's dialogs and
// pop-ups and the game's sorting and physics layers.
class MainScene {
 public:
  static constexpr const char* Name = "Main";
  // Where the camera rests on the title screen.
  static constexpr float kCameraRestHeight = 2.52f;
  // Top of the table: its block stands on it, and the girl on the block, her feet at 0 where
  // the first block of the tower slides in.
  static constexpr float kTableTop = -2.0f;

  static void Register(SceneManager& scenes, TemplateRegistry& templates);
  // Sorting layers (back to front) and the physics layers with their collision matrix; safe to
  // call again. The matrix lives in the physics world, so each new engine needs it.
  static void RegisterLayers();
  // The persistent managers the run reads from (tables, words), made once when missing.
  static void EnsureServices();
};

}  // namespace wobu
