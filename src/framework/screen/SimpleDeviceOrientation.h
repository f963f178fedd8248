#pragma once
#include <cstdint>

namespace wobu {

// How the screen is held, as the game's layouts care: upright or on its side.
enum class SimpleDeviceOrientation : int32_t { Unkown = 0, Portrait = 1, Landscape = 2 };

}  // namespace wobu
