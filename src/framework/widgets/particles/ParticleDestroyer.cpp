/*
 * Measures the particles' longest lifetime once at start and schedules the clean-up for that
 * delay.
 */
#include "framework/widgets/particles/ParticleDestroyer.h"

#include "core/BehaviourExtensions.h"
#include "engine/object/GameObject.h"
#include "framework/widgets/particles/ParticleLifetime.h"

namespace wobu {

void ParticleDestroyer::Start() {
  Ref<ParticleDestroyer> self = this;
  waitSequence_ = BehaviourExtensions::CallWaitForSeconds(this, ParticleLifetime::Longest(*gameObject()), [self] {
    if (!self) return;
    if (self->callback) self->callback();
    // Tested again because the callback may itself have destroyed the object.
    if (self) Destroy(self->gameObject());
  });
}

}  // namespace wobu
