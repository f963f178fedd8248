#pragma once
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// A short pop each time its object becomes active: the scale grows from `from` past 1 and
// settles at 1 within `duration` of real time; afterwards it costs nothing per frame.
class PopIn : public Behaviour {
 public:
  float from = 0.6f;
  float overshoot = 1.08f;
  float duration = 0.35f;
  // Seconds to wait first (a row of badges can pop one after another).
  float delay = 0.0f;

  void OnEnable() override;
  void OnDisable() override;

 private:
  SequenceHandle pop_;
};

}  // namespace wobu
