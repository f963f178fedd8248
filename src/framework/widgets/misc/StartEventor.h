#pragma once
#include "engine/object/Component.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

// Raises `startEvent` once, when it starts (before its object's first frame update).
class StartEventor : public Behaviour {
 public:
  UIEvent<> startEvent;

  void Start() override { startEvent.Invoke(); }
};

}  // namespace wobu
