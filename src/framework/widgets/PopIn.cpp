#include "framework/widgets/PopIn.h"

#include "core/BehaviourExtensions.h"
#include "engine/object/Transform.h"

namespace wobu {
namespace {

// Up to the overshoot in the first 60 % of the time, then back down to 1.
float Scale(float t, float from, float overshoot) {
  if (t < 0.6f) {
    const float u = t / 0.6f;
    return from + (overshoot - from) * (1.0f - (1.0f - u) * (1.0f - u));
  }
  const float u = (t - 0.6f) / 0.4f;
  return overshoot + (1.0f - overshoot) * u;
}

}  // namespace

void PopIn::OnEnable() {
  Transform* t = transform();
  t->SetLocalScale({from, from, 1});
  Ref<Transform> target = t;
  const float start = from;
  const float over = overshoot;
  const float length = duration;
  auto pop = [this, target, start, over, length] {
    pop_ = BehaviourExtensions::CallLerpRealtime(this, length, [target, start, over](float p) {
      const float s = Scale(p, start, over);
      if (target) target->SetLocalScale({s, s, 1});
    });
  };
  if (delay > 0.0f) {
    pop_ = BehaviourExtensions::CallWaitForRealTimeSeconds(this, delay, pop);
  } else {
    pop();
  }
}

void PopIn::OnDisable() {
  // Deactivation ends the pop; the next activation starts it again from the beginning.
  transform()->SetLocalScale({1, 1, 1});
}

}  // namespace wobu
