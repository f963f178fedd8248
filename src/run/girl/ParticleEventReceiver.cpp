/*
 * Raises onEnd after the longest start lifetime among the object's particle systems, counted from
 * each time it is enabled. Awake measures the time, OnEnable starts the wait afresh and OnDisable
 * stops it.
 */
#include "run/girl/ParticleEventReceiver.h"

#include <algorithm>

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace wobu {

// Returns 0 when there are no particle systems, which Girl::PlaceEffect uses to choose its fixed
// timer.
float ParticleEventReceiver::LongestLifetime(const GameObject& root) {
  float longest = 0.0f;
  for (ParticleSystem* p : root.GetComponentsInChildren<ParticleSystem>(true)) {
    longest = std::max(longest, p->main.startLifetime.MaxValue());
  }
  return longest;
}

void ParticleEventReceiver::Awake() { interval = LongestLifetime(*gameObject()); }

void ParticleEventReceiver::OnEnable() {
  endSequence_.Stop();
  endSequence_ = StartSequence(RaiseLater(this, interval));
}

void ParticleEventReceiver::OnDisable() { endSequence_.Stop(); }

Sequence ParticleEventReceiver::RaiseLater(Ref<ParticleEventReceiver> self, float seconds) {
  co_await WaitSeconds(seconds);
  if (self) self->onEnd.Invoke();
}

}  // namespace wobu
