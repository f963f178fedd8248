#pragma once

namespace wobu {

class SceneManager;

// Builds the skin event's screen, "SkinActivity" (see SkinActivityManager).
class SkinActivityScene {
 public:
  static void Register(SceneManager& scenes);
};

}  // namespace wobu
