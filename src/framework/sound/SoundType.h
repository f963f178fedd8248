#pragma once
#include <cstdint>

namespace wobu {

// The three channels the game's sounds play on, each with its own volume and switch.
enum class SoundType : int32_t { BGM = 0, SE = 1, Voice = 2 };

}  // namespace wobu
