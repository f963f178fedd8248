#pragma once
#include <string>

namespace wobu {

// One effect a PlaySE component plays when its object becomes active.
struct SEInfo {
  float delay = 0.0f;    // seconds of game time after activation
  std::string filename;  // under "Sounds/SE/"
  int maxCount = 0;      // the sound manager's count limit; 0 is none
};

}  // namespace wobu
