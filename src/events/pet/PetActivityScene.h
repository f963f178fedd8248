#pragma once

namespace wobu {

class SceneManager;

// Builds the pet event's screen, "PetActivity" (see PetActivityManager).
class PetActivityScene {
 public:
  static void Register(SceneManager& scenes);
};

}  // namespace wobu
