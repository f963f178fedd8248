#pragma once
#include <string>

#include "services/device/VibrationType.h"

namespace wobu {

// The run's way to the speakers and the vibration motor, so the run's code names sounds in one
// place: effects by name ("combo_03") from Sounds/SE, voices from Sounds/VOICE, and the player's
// vibration switch in front of every pattern.
class RunSound {
 public:
  // "Sounds/SE/{0}" with the name; maxCount >= 1 caps the copies of one effect.
  static void PlaySE(const std::string& name, int maxCount = 0, float volume = 1.0f);
  // "Sounds/VOICE/{0}" with the name.
  static void PlayVoice(const std::string& name, int maxCount = 0, float volume = 1.0f);
  // The pattern, when the player's vibration setting is on.
  static void Vibrate(VibrationType type);
  static bool VibrationOn();
};

}  // namespace wobu
