/*
 * Names two easing choices with explicit numbers in a 32-bit type.
 */
#pragma once
#include <cstdint>

namespace wobu {

enum class EasingType : int32_t { Linear = 0, Smooth = 1 };

}  // namespace wobu
