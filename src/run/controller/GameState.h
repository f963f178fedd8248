#pragma once
#include <cstdint>

namespace wobu {

// The classic run's states.
enum class GameState : int32_t {
  None = 0,
  Waiting = 1,
  Jumping = 2,
  Continue = 3,
  RocketContinue = 4,
  EndRocketContinue = 5,
  ShieldContinue = 6,
  Rocket = 7,
  EndRocket = 8,
  Result = 9,
  Clear = 10,
};

}  // namespace wobu
