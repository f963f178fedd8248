#pragma once
#include "services/device/VibrationType.h"

namespace wobu {

// The player's vibration switch in the settings file (Const::VibrationTag, on until switched
// off). Device calls do not look at it themselves; the sound components ask here first.
class VibrationSetting {
 public:
  static bool IsOn();
  // The pattern, when the switch is on.
  static void Play(VibrationType type);
};

}  // namespace wobu
