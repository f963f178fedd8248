#pragma once
#include <functional>

#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// A one-shot effect that cleans up after itself: when it starts it waits the longest particle
// lifetime of its systems (scaled time), runs `callback` and destroys its object.
class ParticleDestroyer : public Behaviour {
 public:
  std::function<void()> callback = [] {};

  void Start() override;

 private:
  SequenceHandle waitSequence_;
};

}  // namespace wobu
