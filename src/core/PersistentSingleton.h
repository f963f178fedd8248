#pragma once
#include "core/TypeName.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace wobu {

// Base of a manager that outlives scene changes: `Instance()` finds it, or makes an object
// named after the type with one T on it and keeps it across scene loads. Never logs.
template <typename T>
class PersistentSingleton : public Behaviour {
 public:
  static T* Instance() {
    if (!instance_) instance_ = GameObject::FindObjectOfType<T>();
    if (!instance_) {
      GameObject* go = GameObject::Create(TypeName<T>());
      instance_ = go->AddComponent<T>();
      DontDestroyOnLoad(go);
    }
    return instance_.Get();
  }

  static bool ExistsInstance() {
    if (!instance_) instance_ = GameObject::FindObjectOfType<T>();
    return static_cast<bool>(instance_);
  }

 private:
  static inline Ref<T> instance_;
};

}  // namespace wobu
