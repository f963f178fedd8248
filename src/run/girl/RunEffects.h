#pragma once
#include "engine/object/Template.h"

namespace wobu {

class GameObject;

// The run's particle effects, small and short so fast play never waits on them: sparkles and a
// ring for a Just landing, a puff of dust for the others, a star burst on a hit, a burst when a
// rocket ends, shards when a shield breaks; and the looping looks the girl switches on (fever
// glow, rocket flame, shield bubble, flash, angel feathers). One-shot effects carry a
// ParticleEventReceiver, so whoever places them can remove them when they have played out.
// Effects keep their own random seeds, so how they look never changes how a run plays.
class RunEffects {
 public:
  static Template LandingJust();
  static Template Landing();
  static Template Hit();
  static Template RocketEnd();
  static Template ShieldBreak();
  // Looping looks built under a parent, inactive until shown.
  static GameObject* FeverGlow(GameObject& parent);
  static GameObject* RocketFlame(GameObject& parent);
  static GameObject* ShieldBubble(GameObject& parent);
  static GameObject* Flash(GameObject& parent);
  static GameObject* AngelFeathers(GameObject& parent);
  // A short sparkle burst for the score-line and best-score moments (world space).
  static GameObject* Celebration(GameObject& parent, const char* name);
};

}  // namespace wobu
