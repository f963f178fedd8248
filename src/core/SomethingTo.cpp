#include "core/SomethingTo.h"

#include <limits>

#include "core/AnimationCurveExtensions.h"
#include "engine/time/Time.h"

namespace wobu {

void SomethingTo::Update() {
  if (!(lerp < 1.0f)) return;
  // An infinite speed (a zero interval) finishes at the first step, even at time scale 0.
  lerp = speed == std::numeric_limits<float>::infinity() ? 1.0f : lerp + Time::deltaTime() * speed;
  if (lerp >= 1.0f) {
    lerp = 1.0f;
    update(1.0f);
    callback();
  } else {
    update(lerp);
  }
}

void SomethingTo::Begin(float interval, ActionFloat step, Action endCallback, EasingType easing) {
  if (easing == EasingType::Smooth) {
    update = [step = std::move(step)](float t) { step(AnimationCurveExtensions::EvaluateSmooth01(t)); };
  } else {
    update = std::move(step);
  }
  callback = std::move(endCallback);
  speed = interval > 0.0f ? 1.0f / interval : std::numeric_limits<float>::infinity();
  lerp = 0.0f;
}

}  // namespace wobu
