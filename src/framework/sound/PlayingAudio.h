#pragma once
#include <string>

#include "core/ActionExtensions.h"
#include "engine/audio/AudioSource.h"
#include "engine/object/Ref.h"

namespace wobu {

// One effect or voice the sound manager started and still tracks: its own player, the
// callback to run when it has ended, and the request's own volume factor (the player's volume
// is `uniqueVolume` × the channel volume, outside fades).
struct PlayingAudio {
  std::string name;  // the clip's name ("combo_01"), what the count limit compares
  Ref<AudioSource> audioSource;
  Action callBack = ActionExtensions::EmptyAction();
  float uniqueVolume = 1.0f;
};

}  // namespace wobu
