#pragma once
#include <cstdint>

namespace wobu {

// The value of the girl's animation parameter "JumpType".
enum class JumpType : int32_t { Normal = 1, FeverLeft = 2, FeverRight = 3 };

}  // namespace wobu
