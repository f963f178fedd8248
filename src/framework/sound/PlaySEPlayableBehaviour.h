#pragma once
#include <string>

namespace wobu {

// The running part of a PlaySEPlayableAsset clip: plays its effect when the clip starts.
class PlaySEPlayableBehaviour {
 public:
  std::string playSEFilename;  // under "Sounds/SE/"

  void OnBehaviourPlay();
};

}  // namespace wobu
