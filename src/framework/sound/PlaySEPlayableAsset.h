#pragma once
#include <string>

#include "engine/object/Component.h"
#include "framework/sound/PlaySEPlayableBehaviour.h"

namespace wobu {

// A timeline clip that plays an effect as it starts. Whatever plays the timeline (a scene's
// stage sequence, an animation event) raises `OnClipStart` when the clip's start is reached.
class PlaySEPlayableAsset : public Behaviour {
 public:
  std::string playSEFilename;  // under "Sounds/SE/"

  PlaySEPlayableBehaviour CreatePlayable() const;
  void OnClipStart();
};

}  // namespace wobu
