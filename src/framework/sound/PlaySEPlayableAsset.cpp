/*
 * Turns a clip's start into a sound: a temporary behaviour takes the filename and plays it at
 * once.
 */
#include "framework/sound/PlaySEPlayableAsset.h"

namespace wobu {

PlaySEPlayableBehaviour PlaySEPlayableAsset::CreatePlayable() const {
  PlaySEPlayableBehaviour behaviour;
  behaviour.playSEFilename = playSEFilename;
  return behaviour;
}

void PlaySEPlayableAsset::OnClipStart() { CreatePlayable().OnBehaviourPlay(); }

}  // namespace wobu
