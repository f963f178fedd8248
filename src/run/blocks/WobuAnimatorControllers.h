#pragma once
#include <memory>

namespace wobu {

class AnimatorController;

// The animation vocabulary every block and flying object understands, as controllers built in
// code: the parameters the game code sets, with plain states. Art controllers with clips take
// the same parameters.
class WobuAnimatorControllers {
 public:
  // bool "IsMoveRight"; triggers "Spawn", "Stop", "Hit", "Landing", "Bonus", "ChangeAvatar";
  // integer "LandingType".
  static std::shared_ptr<AnimatorController> Block();
  // bool "IsMoveRight", trigger "Hide" (the board switches itself off).
  static std::shared_ptr<AnimatorController> Board();
};

}  // namespace wobu
