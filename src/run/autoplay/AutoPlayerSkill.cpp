#include "run/autoplay/AutoPlayerSkill.h"

#include "run/autoplay/AutoPlayer.h"

namespace wobu {

// Where the numbers come from (a visual cue: the block sliding in):
// - Reaction to a light, for young adults who know what to expect: about 190 ms (Welford 1980,
//   "Choice reaction time: basic concepts"; Kosinski's review of the reaction-time literature
//   gives the same). The large online reaction test at humanbenchmark.com reports a median of
//   273 ms, screen and mouse latency included: a player at home on a phone. A first-time player
//   does not yet know which of the things moving on screen matters: a choice reaction, which
//   grows with the number of alternatives (Hick 1952; Hyman 1953), to 350 ms and more.
// - Timing a tap to a moment: tapping along with a beat varies by a few per cent of the
//   interval, standard deviations of 20 to 50 ms at usual tempos, the low end for trained
//   musicians (Repp 2005, "Sensorimotor synchronization: a review of the tapping literature").
//   Judging a longer interval ahead has an error that grows with it, a Weber fraction of about
//   5 to 10 % for intervals near a second (Grondin 2010, "Timing and time perception: a review");
//   practised players anticipate moving targets better than that (coincidence-anticipation
//   studies find experience lowers the error), hence the expert's 2 %.
// - Lapses: in the psychomotor vigilance test, rested people miss (respond after 500 ms) on a few
//   per cent of trials (Dinges and Powell 1985); a new player's attention wanders more.
// The expert is the built-in player as it always played (demos and the replay checks use it).
const std::vector<AutoPlayerSkill>& AutoPlayerSkill::All() {
  static const std::vector<AutoPlayerSkill> profiles = {
      // name      tap   /s ahead guess reaction lapse lapse error button
      {"novice", 0.070f, 0.08f, 0.18f, 0.35f, 0.08f, 0.25f, 1.5f},
      {"casual", 0.045f, 0.05f, 0.12f, 0.27f, 0.05f, 0.20f, 1.0f},
      {"expert", 0.030f, 0.02f, 0.08f, 0.20f, 0.03f, 0.15f, 0.8f},
  };
  return profiles;
}

const AutoPlayerSkill* AutoPlayerSkill::Find(const std::string& name) {
  for (const AutoPlayerSkill& skill : All())
    if (skill.name == name) return &skill;
  return nullptr;
}

std::vector<std::string> AutoPlayerSkill::Names() {
  std::vector<std::string> names;
  for (const AutoPlayerSkill& skill : All()) names.push_back(skill.name);
  return names;
}

void AutoPlayerSkill::ApplyTo(AutoPlayer& player) const {
  player.timingErrorSeconds = timingErrorSeconds;
  player.timingErrorPerSecondAhead = timingErrorPerSecondAhead;
  player.guessErrorSeconds = guessErrorSeconds;
  player.reactionSeconds = reactionSeconds;
  player.lapseChance = lapseChance;
  player.lapseErrorSeconds = lapseErrorSeconds;
  player.buttonDelaySeconds = buttonDelaySeconds;
}

}  // namespace wobu
