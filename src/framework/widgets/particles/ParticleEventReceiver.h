#pragma once
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"
#include "engine/ui/UIEvent.h"

namespace wobu {

// An effect that says when it has played out: each time it becomes active, `onEnd` is raised
// once its longest particle life has passed (scaled time). The girl's landing, hit and rocket
// effects destroy themselves through it.
class ParticleEventReceiver : public Behaviour {
 public:
  UIEvent<> onEnd;
  float interval = 0.0f;

  UIEvent<>& OnEnd() { return onEnd; }
  float Interval() const { return interval; }

  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

  // The largest start lifetime among the particle systems here and below.
  static float LongestLifetime(const GameObject& root);

 private:
  static Sequence RaiseLater(Ref<ParticleEventReceiver> self, float seconds);
  SequenceHandle endSequence_;
};

}  // namespace wobu
