#pragma once
#include "run/blocks/Ghost.h"

namespace wobu {

// A ghost block. Starts visible and fades out.
class DisappearGhost : public Ghost {
 public:
  void Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type, float speed_multiple,
                  Action stopCenterCallback, Vector3 rightPosition) override;
};

}  // namespace wobu
