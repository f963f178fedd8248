#pragma once
#include <functional>

#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// Tints every sprite under its object together (a stage darkening behind a dialog, a character
// flashing): at once, or faded from each sprite's current colour over scaled game time.
class SpriteColorChanger : public Behaviour {
 public:
  void ChangeColor(Color color);
  void ChangeColorFade(Color color, float duration, std::function<void()> callback = [] {});
  bool IsFading() const { return fadeSequence_.IsRunning(); }

 private:
  SequenceHandle fadeSequence_;
};

}  // namespace wobu
