#pragma once
#include "engine/object/Component.h"

namespace wobu {

// The persistent start-up object of the publisher's services: it brings up the analytics bridge,
// then the advertising service, and reports the start.
class HuvrenManager : public Behaviour {
 public:
  void Awake() override;
};

}  // namespace wobu
