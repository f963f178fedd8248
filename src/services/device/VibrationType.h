/*
 * Numbers the vibration patterns that NativeUtils::PlayVibration turns into calls.
 */
#pragma once
#include <cstdint>

namespace wobu {

enum class VibrationType : int32_t {
  None = 0,
  Once = 1,
  OnceStrong = 2,
  OnceWeak = 3,
  DoubleStrong = 4,
  DoubleWeak = 5,
  Triple = 6,
};

}  // namespace wobu
