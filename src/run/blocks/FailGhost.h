#pragma once
#include "run/blocks/FailObject.h"
#include "run/blocks/GhostFade.h"

namespace wobu {

// A fail object that fades in or out as it crosses; it is fully visible once stopped.
class FailGhost : public FailObject {
 public:
  GhostFade::SpriteMeshList spriteMeshList;
  GhostFade::SpriteRendererList spriteRendererList;
  SequenceHandle fadeSequence;
  Color invisibleColor;

  void InitializeGhost(const SpawnDataParent& spawnData, bool isInvisible);
  void Stop() override;
};

}  // namespace wobu
