#pragma once
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// A marquee: a text too long for its strip runs in from the right edge of its parent quickly,
// rests at the left edge for 2 s, runs out to the left at `speed` units a second, waits 0.5 s and
// comes in again, for as long as it is active. Put it on the text's rectangle (pivot and anchors
// on the left) inside a masked strip.
class AutoScrollText : public Behaviour {
 public:
  float speed = 100.0f;

  void OnEnable() override;

 private:
  static Sequence Loop(Ref<AutoScrollText> self);
  SequenceHandle loopSequence_;
};

}  // namespace wobu
