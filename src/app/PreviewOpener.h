#pragma once
#include <functional>

#include "core/BehaviourExtensions.h"
#include "engine/object/Component.h"

namespace wobu {

// Runs its action a number of frames after it starts (past the start-up fade): the preview
// scenes open their dialog or screen with it.
class PreviewOpener : public Behaviour {
 public:
  std::function<void()> action;
  int frames = 36;
  void Start() override {
    std::function<void()> a = action;
    BehaviourExtensions::CallWaitForFrame(this, frames, [a] {
      if (a) a();
    });
  }
};

}  // namespace wobu
