#pragma once
#include "run/blocks/Ghost.h"

namespace wobu {

// A ghost block. Starts near-invisible and fades in.
class AppearGhost : public Ghost {
 public:
  void Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type, float speed_multiple,
                  Action stopCenterCallback, Vector3 rightPosition) override;
};

}  // namespace wobu
