#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Puts the particle system on its object at `sortingOrder` (in front of or behind the sprites
// of its sorting layer) when it wakes, and whenever Apply is called after a change.
class ParticleSystemSortingOrder : public Behaviour {
 public:
  int sortingOrder = 0;

  void Awake() override { Apply(); }
  void Apply();
};

}  // namespace wobu
