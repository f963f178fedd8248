#pragma once
#include <vector>

#include "engine/object/Component.h"
#include "framework/sound/SEInfo.h"

namespace wobu {

// Plays its effects each time its object becomes active, each after its own delay. Deactivating
// or destroying the object first drops the effects still waiting.
class PlaySE : public Behaviour {
 public:
  std::vector<SEInfo> seInfoArray;

  void OnEnable() override;
};

}  // namespace wobu
