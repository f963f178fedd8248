/*
 * Numbers the game modes explicitly; Default is the zero value.
 */
#pragma once
#include <cstdint>

namespace wobu {

enum class GameModel : int32_t { Default = 0, Gravity = 1, Mission = 2 };

}  // namespace wobu
