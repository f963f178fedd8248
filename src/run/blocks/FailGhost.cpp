/*
 * Gives a flying object the ghost fade: setup records its sprites and starts the fade, and
 * stopping restores them from the same lists.
 */
#include "run/blocks/FailGhost.h"

namespace wobu {

void FailGhost::InitializeGhost(const SpawnDataParent& spawnData, bool isInvisible) {
  invisibleColor = GhostFade::InvisibleColor();
  GhostFade::Record(*gameObject(), isInvisible, invisibleColor, spriteMeshList, spriteRendererList);
  // Start is handed the addresses of the lists given to Record, so Record has to run first.
  GhostFade::Start(this, spawnData, isInvisible, invisibleColor, &spriteMeshList, &spriteRendererList,
                   &fadeSequence);
}

void FailGhost::Stop() {
  FlyingObject::Stop();
  GhostFade::Restore(this, spriteMeshList, spriteRendererList, fadeSequence);
}

}  // namespace wobu
