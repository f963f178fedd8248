#pragma once
#include <string>
#include <vector>

namespace wobu {

class GameObject;

// Effects by name, built under a root the caller hands in from their description
// (Art/Effects/<Name>.json: parts, a particle system, its layer) and their controller
// (Animations/Effects/<Name>.json). Each plays from the start whenever its object is activated;
// a one-shot effect ends with everything hidden, and its particle system's start lifetime is
// the effect's length, so a ParticleEventReceiver on the root reports its end on time.
//
//   <root>    SortingGroup (layer "Effect", or the description's), ParticleSystem, Animator
//     <Part>  one sprite per part, named in the description (Ring, Sparkle0, Flame, ...)
class EffectArt {
 public:
  // Landing, JustLanding, Hit, Rocket, RocketEnd, Shield, ShieldBreak, Flash, Fever, BonusGleam,
  // ScoreLineClear, HighScorePass, AngelJump, PetSkill, PetRocket.
  static const std::vector<std::string>& Names();
  // False (one error line) when there is no description of that name.
  static bool Build(GameObject& root, const std::string& name);
};

}  // namespace wobu
