#pragma once
#include <memory>

#include "run/blocks/GhostFade.h"
#include "run/blocks/Wobu.h"

namespace wobu {

class Sprite;
class SpriteRenderer;

// A real block that fades in or out while it slides; once it stops, is landed on or strikes
// the girl it is fully visible again, and a landing shows its stopped face.
class Ghost : public Wobu {
 public:
  std::shared_ptr<Sprite> stopFaceSprite;
  Ref<SpriteRenderer> faceSpriteRenderer;
  GhostFade::SpriteMeshList spriteMeshList;
  GhostFade::SpriteRendererList spriteRendererList;
  SequenceHandle fadeSequence;
  Color invisibleColor;

  void InitializeGhost(const SpawnDataParent& spawnData, bool isInvisible);
  void Landing(LandingType landingType, bool isDefaultWobu) override;
  void Stop() override;
};

}  // namespace wobu
