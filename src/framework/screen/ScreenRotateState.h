#pragma once
#include <cstdint>

namespace wobu {

// Which orientations a screen of the game allows.
enum class ScreenRotateState : int32_t { Free = 0, LandscapeOnly = 1, PortraitOnly = 2 };

}  // namespace wobu
