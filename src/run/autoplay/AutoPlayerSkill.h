#pragma once
#include <string>
#include <vector>

namespace wobu {

class AutoPlayer;

// How well the built-in player plays: its thumb's timing error and how fast it reacts, as
// measured in people (the figures and their sources are beside the profiles in the .cpp).
// `expert` is the built-in player's own default; `novice` misses as a first-time player does.
struct AutoPlayerSkill {
  std::string name;
  // Standard deviation of a tap's timing error (seconds): a fixed part, and a part per second
  // the tap is judged ahead (a fraction of the interval, as people time intervals).
  float timingErrorSeconds = 0;
  float timingErrorPerSecondAhead = 0;
  // The error of a tap timed by the rhythm alone, before the block is on screen.
  float guessErrorSeconds = 0;
  // From seeing a block to a tap that takes it into account.
  float reactionSeconds = 0;
  // The share of taps made with the mind elsewhere, and their error.
  float lapseChance = 0;
  float lapseErrorSeconds = 0;
  // From a screen coming up to a press of its button.
  float buttonDelaySeconds = 0;

  // The profile of that name, or nullptr.
  static const AutoPlayerSkill* Find(const std::string& name);
  static const std::vector<AutoPlayerSkill>& All();
  // "novice", "casual", "expert".
  static std::vector<std::string> Names();

  void ApplyTo(AutoPlayer& player) const;
};

}  // namespace wobu
