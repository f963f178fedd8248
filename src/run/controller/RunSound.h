#pragma once
#include <string>

#include "services/device/VibrationType.h"

namespace wobu {

// The run's way to the speakers and the vibration motor, so the run's code names its sounds in
// one place: effects by name ("combo_03") from Sounds/SE, voices from Sounds/VOICE, the music,
// and the player's vibration switch in front of every pattern. Without a sound manager (tests)
// nothing plays.
class RunSound {
 public:
  static inline const std::string Jump = "jump";
  static inline const std::string Landing = "landing";
  static inline const std::string JustLanding = "just_landing";
  static inline const std::string Hit = "hit";
  static inline const std::string Rocket = "rocket";
  static inline const std::string Shield = "shield";
  static inline const std::string ShieldBreak = "shield_break";
  static inline const std::string ScoreLine = "score_line";
  static inline const std::string Fever = "fever";
  static inline const std::string Button = "button";
  static inline const std::string MainMusic = "bgm_main";
  static inline const std::string FeverMusic = "bgm_fever";

  // "Sounds/SE/{0}" with the name; maxCount >= 1 caps the copies of one effect.
  static void PlaySE(const std::string& name, int maxCount = 0, float volume = 1.0f);
  // "Sounds/VOICE/{0}" with the name.
  static void PlayVoice(const std::string& name, int maxCount = 0, float volume = 1.0f);
  // The music of the title and the run, or of fever; a change fades across.
  static void PlayMusic(const std::string& name);
  // The pattern, when the player's vibration setting is on.
  static void Vibrate(VibrationType type);
  static bool VibrationOn();
};

}  // namespace wobu
