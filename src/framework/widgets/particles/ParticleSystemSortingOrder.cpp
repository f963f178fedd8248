/*
 * Passes the stored order to the particle system on the same object, and does nothing without one.
 */
#include "framework/widgets/particles/ParticleSystemSortingOrder.h"

#include "engine/object/GameObject.h"
#include "engine/particles/ParticleSystem.h"

namespace wobu {

void ParticleSystemSortingOrder::Apply() {
  if (auto* system = gameObject()->GetComponent<ParticleSystem>()) system->SetSortingOrder(sortingOrder);
}

}  // namespace wobu
