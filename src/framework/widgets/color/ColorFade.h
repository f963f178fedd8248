#pragma once
#include <functional>
#include <vector>

#include "engine/animation/IColorTarget.h"
#include "engine/math/Color.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/sequence/Sequence.h"

namespace wobu {

// Fades a set of tints (images, texts, sprites: anything with a colour) together, as the colour
// followers do. Each target goes from its `from` to its `to`; a target destroyed on the way is
// skipped.
class ColorFade {
 public:
  struct Target {
    Ref<Component> component;
    IColorTarget* color = nullptr;
    Color from;
    Color to;
  };
  enum class Clock { Scaled, Smooth };

  // A target for `component` if it has a colour.
  static bool Make(Component* component, Color from, Color to, Target& out);
  // Runs on `owner`; the targets end exactly on `to`, then `done` runs.
  static SequenceHandle Start(Component* owner, std::vector<Target> targets, float duration, Clock clock,
                              std::function<void()> done = {});
};

}  // namespace wobu
