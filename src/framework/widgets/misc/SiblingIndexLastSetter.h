#pragma once
#include "engine/object/Component.h"

namespace wobu {

// Moves its object to the end of its siblings when it starts, so it draws over them.
class SiblingIndexLastSetter : public Behaviour {
 public:
  void Start() override;
};

}  // namespace wobu
