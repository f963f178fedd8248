#pragma once
#include <functional>

#include "engine/object/Component.h"

namespace wobu {

// Runs one action on the next frame update and then destroys its object: a deferred call that
// dies with the scene it was made in.
//
//   GameObject::Create("Later")->AddComponent<OneActionComponent>()->SetAction([] { ... });
class OneActionComponent : public Behaviour {
 public:
  std::function<void()> action;
  bool hasAction = false;

  void SetAction(std::function<void()> a);
  void Update() override;
};

}  // namespace wobu
