/*
 * Holds an action until the next Update, which takes it, runs it and destroys the object.
 */
#include "framework/widgets/misc/OneActionComponent.h"

#include <utility>

#include "engine/object/GameObject.h"

namespace wobu {

void OneActionComponent::SetAction(std::function<void()> a) {
  action = std::move(a);
  // An empty action leaves the flag down, so Update keeps returning and the object stays.
  hasAction = static_cast<bool>(action);
}

void OneActionComponent::Update() {
  if (!hasAction) return;
  hasAction = false;
  Ref<OneActionComponent> self = this;
  // Run from a local, as the action may destroy this component and its members; the Ref then tells
  // whether it is still there.
  std::function<void()> run = std::exchange(action, nullptr);
  run();
  if (self) Destroy(self->gameObject());
}

}  // namespace wobu
