#pragma once

namespace wobu {

class SceneManager;

// The mission mode's screen, "Mission": the run's world, the goal line, the clear effects, the
// stage-progress gauge and the controller; the select dialog opens over it.
class MissionScene {
 public:
  static constexpr const char* Name = "Mission";
  static void Register(SceneManager& scenes);
};

}  // namespace wobu
