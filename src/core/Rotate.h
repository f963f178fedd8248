#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Spins its object by `speed` degrees each frame about the backward axis, whatever the frame time.
class Rotate : public Behaviour {
 public:
  int speed = 0;
  void Update() override;
};

}  // namespace wobu
