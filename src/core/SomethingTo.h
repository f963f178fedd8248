#pragma once
#include "core/ActionExtensions.h"
#include "core/EasingType.h"
#include "engine/object/Component.h"

namespace wobu {

// Base of a one-shot tween, stepped once per frame: `lerp` runs from 0 to 1 at `speed` per
// second; at 1 it calls update(1) and then `callback`. Idle while `lerp` is 1.
class SomethingTo : public Behaviour {
 public:
  float lerp = 1.0f;
  float speed = 1.0f;
  ActionFloat update = ActionExtensions::EmptyActionFloat();
  Action callback = ActionExtensions::EmptyAction();

  void Update() override;
  // Ends the tween where it is, calling nothing.
  void Stop() { lerp = 1.0f; }
  bool IsRunning() const { return lerp < 1.0f; }

 protected:
  // Starts a tween (replacing a running one); the first step is the next per-frame update.
  void Begin(float interval, ActionFloat step, Action endCallback, EasingType easing);
};

}  // namespace wobu
