/*
 * Pairs components with their colour interface and drives a whole list of them from a single timed
 * sequence.
 */
#include "framework/widgets/color/ColorFade.h"

#include <memory>

#include "core/BehaviourExtensions.h"

namespace wobu {

// `out` is written only on success, so callers must check the result before using it.
bool ColorFade::Make(Component* component, Color from, Color to, Target& out) {
  auto* color = dynamic_cast<IColorTarget*>(component);
  if (!color) return false;
  out = {component, color, from, to};
  return true;
}

SequenceHandle ColorFade::Start(Component* owner, std::vector<Target> targets, float duration, Clock clock,
                                std::function<void()> done) {
  auto shared = std::make_shared<std::vector<Target>>(std::move(targets));
  auto step = [shared](float t) {
    // The interface pointer is raw, so the component's Ref is tested before each use; from 1 on,
    // `to` is set as it is, free of Lerp's rounding.
    for (Target& target : *shared)
      if (target.component) target.color->SetColor(t >= 1.0f ? target.to : Color::Lerp(target.from, target.to, t));
  };
  auto end = [done = std::move(done)] {
    if (done) done();
  };
  return clock == Clock::Smooth ? BehaviourExtensions::CallLerpSmooth(owner, duration, step, end)
                                : BehaviourExtensions::CallLerp(owner, duration, step, end);
}

}  // namespace wobu
