/*
 * Sets up a fail object that starts in its own colours and fades out: first the plain crossing,
 * then the fade.
 */
#include "run/blocks/OverDisappearFailGhost.h"

namespace wobu {

void OverDisappearFailGhost::Initialize(const SpawnDataParent& spawnData, int sortingOrder, wobu::WobuType type,
                                   float speed_multiple, Action stopCenterCallback, Vector3 rightPosition) {
  FailObject::Initialize(spawnData, sortingOrder, type, speed_multiple, std::move(stopCenterCallback), rightPosition);
  InitializeGhost(spawnData, false);
}

}  // namespace wobu
