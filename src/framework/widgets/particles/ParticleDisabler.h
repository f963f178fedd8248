#pragma once
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// An effect kept for reuse: each time it becomes active it switches itself off again once its
// systems have played out (duration, then the last particle's life and trail; scaled time).
class ParticleDisabler : public Behaviour {
 public:
  // Seconds until it switches off, worked out when it wakes.
  float interval = 0.0f;

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  SequenceHandle disableSequence_;
};

}  // namespace wobu
