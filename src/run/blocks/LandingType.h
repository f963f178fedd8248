#pragma once
#include <cstdint>

namespace wobu {

// Where the block stood when the girl landed on it, named from the block's side: a block that
// stopped left of the axis was landed on at its right part.
enum class LandingType : int32_t { Just = 1, Center = 2, Left = 3, Right = 4 };

}  // namespace wobu
