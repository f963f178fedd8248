#pragma once
#include "run/blocks/FailGhost.h"

namespace wobu {

// A high fail ghost (two levels above the next level) that fades in as it crosses.
class OverAppearFailGhost : public FailGhost {
 public:
  void Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type, float speed_multiple,
                  Action stopCenterCallback, Vector3 rightPosition) override;
};

}  // namespace wobu
