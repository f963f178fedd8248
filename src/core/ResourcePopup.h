#pragma once
#include <string>

#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Template.h"
#include "engine/object/Transform.h"

namespace wobu {

// A pop-up made on first use from its resource ("Huvren/..."): a copy of the look at unit scale
// and its controller T (added when the look has none). Nothing, with an error line, when the
// resource is missing. Callers keep the instance in a weak reference, so it reads as gone once
// the pop-up is destroyed.
template <typename T>
T* InstantiateResourcePopup(const std::string& resourcePath) {
  Template look = TemplateRegistry::Current().Find(resourcePath);
  if (!look) {
    Log::Error("The resource " + resourcePath + " is missing.");
    return nullptr;
  }
  GameObject* go = look.Instantiate();
  go->transform()->SetLocalScale({1, 1, 1});
  T* controller = go->GetComponent<T>();
  return controller ? controller : go->AddComponent<T>();
}

}  // namespace wobu
