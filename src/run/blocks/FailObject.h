#pragma once
#include "run/blocks/FlyingObject.h"

namespace wobu {

// An obstacle that crosses the whole play area without stopping; touching it ends the run.
// Low ones must be jumped over, high ones (placed two levels up) let pass.
class FailObject : public FlyingObject {
 public:
  // The stop callback and the home position are not used: it never stops on the axis.
  void Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type, float speed_multiple,
                  Action stopCenterCallback, Vector3 rightPosition) override;
};

}  // namespace wobu
