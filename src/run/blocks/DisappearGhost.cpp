/*
 * Sets up a block first as a plain Wobu and then as a ghost whose fade begins from the visible
 * state.
 */
#include "run/blocks/DisappearGhost.h"

namespace wobu {

void DisappearGhost::Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type,
                            float speed_multiple, Action stopCenterCallback, Vector3 rightPosition) {
  Wobu::Initialize(spawnData, sortingOrder, type, speed_multiple, std::move(stopCenterCallback), rightPosition);
  // stopCenterCallback has been moved from by now and must not be used here.
  InitializeGhost(spawnData, false);
}

}  // namespace wobu
