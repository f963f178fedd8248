#pragma once
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace wobu {

// Delivery of one kind of event (a handler interface H) to objects.
class ExecuteEvents {
 public:
  // Whether `go` has an enabled, active component implementing H.
  template <typename H>
  static bool CanHandle(const GameObject* go) {
    if (!go || !go->activeInHierarchy()) return false;
    for (const auto& owned : go->components())
      if (dynamic_cast<H*>(owned.get()) && owned->isActiveAndEnabled()) return true;
    return false;
  }

  // The first object from `go` up the parent chain that handles H.
  template <typename H>
  static GameObject* GetEventHandler(GameObject* go) {
    for (; go; go = go->parent())
      if (CanHandle<H>(go)) return go;
    return nullptr;
  }

  // Calls `call(handler)` on every enabled component of `go` implementing H; false when none.
  // Components are gathered first, so a handler may destroy objects safely.
  template <typename H, typename F>
  static bool Execute(GameObject* go, F&& call) {
    if (!go) return false;
    std::vector<Ref<Component>> targets;
    for (const auto& owned : go->components())
      if (dynamic_cast<H*>(owned.get()) && owned->isActiveAndEnabled()) targets.emplace_back(owned.get());
    for (auto& ref : targets) {
      Component* c = ref.Get();
      if (c && c->isActiveAndEnabled()) call(*dynamic_cast<H*>(c));
    }
    return !targets.empty();
  }

  // Delivers to the first handler up the chain from `go`; returns the object that took it.
  template <typename H, typename F>
  static GameObject* ExecuteHierarchy(GameObject* go, F&& call) {
    GameObject* handler = GetEventHandler<H>(go);
    if (handler) Execute<H>(handler, call);
    return handler;
  }
};

}  // namespace wobu
