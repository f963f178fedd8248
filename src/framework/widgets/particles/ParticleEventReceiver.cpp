/*
 * Raises an event after a wait measured on waking; enabling starts the wait afresh and disabling
 * drops it, so an effect switched off early raises nothing.
 */
#include "framework/widgets/particles/ParticleEventReceiver.h"

#include "engine/object/GameObject.h"
#include "framework/widgets/particles/ParticleLifetime.h"

namespace wobu {

float ParticleEventReceiver::LongestLifetime(const GameObject& root) { return ParticleLifetime::Longest(root); }

void ParticleEventReceiver::Awake() { interval = LongestLifetime(*gameObject()); }

void ParticleEventReceiver::OnEnable() {
  endSequence_.Stop();
  endSequence_ = StartSequence(RaiseLater(this, interval));
}

void ParticleEventReceiver::OnDisable() { endSequence_.Stop(); }

// The coroutine holds its own Ref and tests it after the wait.
Sequence ParticleEventReceiver::RaiseLater(Ref<ParticleEventReceiver> self, float seconds) {
  co_await WaitSeconds(seconds);
  if (self) self->onEnd.Invoke();
}

}  // namespace wobu
