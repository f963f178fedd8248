/*
 * Plays the named effect from the effects folder, or nothing without a sound manager.
 */
#include "framework/sound/PlaySEPlayableBehaviour.h"

#include "framework/sound/SoundManager.h"

namespace wobu {

void PlaySEPlayableBehaviour::OnBehaviourPlay() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySE(SoundManager::SEFolder + playSEFilename);
}

}  // namespace wobu
