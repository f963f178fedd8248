/*
 * Ties the shared fade to the life of a block: InitializeGhost records the parts and starts the
 * fade, Stop brings the colours back, and Landing adds the change of face.
 */
#include "run/blocks/Ghost.h"

#include "engine/render/SpriteRenderer.h"

namespace wobu {

void Ghost::InitializeGhost(const SpawnDataParent& spawnData, bool isInvisible) {
  invisibleColor = GhostFade::InvisibleColor();
  GhostFade::Record(*gameObject(), isInvisible, invisibleColor, spriteMeshList, spriteRendererList);
  GhostFade::Start(this, spawnData, isInvisible, invisibleColor, &spriteMeshList, &spriteRendererList,
                   &fadeSequence);
}

void Ghost::Stop() {
  // Wobu::Landing and Wobu::Hit call the virtual Stop, so both restore the colours through here.
  Wobu::Stop();
  GhostFade::Restore(this, spriteMeshList, spriteRendererList, fadeSequence);
}

void Ghost::Landing(LandingType landingType, bool isDefaultWobu) {
  Wobu::Landing(landingType, isDefaultWobu);
  if (faceSpriteRenderer && stopFaceSprite) faceSpriteRenderer->SetSprite(stopFaceSprite);
}

}  // namespace wobu
