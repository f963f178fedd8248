#pragma once

namespace wobu {

class SceneManager;

// The gravity mode's screen, "Gravity": the run's world (camera rig, stage, table, spawner,
// girl, score), the score and coin displays, the game-over panel and the controller.
class GravityScene {
 public:
  static constexpr const char* Name = "Gravity";
  static void Register(SceneManager& scenes);
};

}  // namespace wobu
