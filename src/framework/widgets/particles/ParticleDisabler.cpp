/*
 * Times its own switch-off: waking measures the effect once, enabling restarts the wait, and
 * disabling cancels it.
 */
#include "framework/widgets/particles/ParticleDisabler.h"

#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "framework/widgets/particles/ParticleLifetime.h"

namespace wobu {

void ParticleDisabler::Awake() { interval = ParticleLifetime::LongestPlayOut(*gameObject()); }

void ParticleDisabler::OnEnable() {
  disableSequence_.Stop();
  Ref<ParticleDisabler> self = this;
  disableSequence_ = BehaviourExtensions::CallWaitForSeconds(this, interval, [self] {
    // The Ref is tested first, so a component that is gone by then is left alone.
    if (self) self->gameObject()->SetActive(false);
  });
}

void ParticleDisabler::OnDisable() { disableSequence_.Stop(); }

}  // namespace wobu
