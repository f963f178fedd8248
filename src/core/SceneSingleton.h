#pragma once
#include "core/TypeName.h"
#include "engine/base/Log.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace wobu {

// Base of a manager of which one instance lives in the loaded scenes. `Instance()` finds it on
// demand; when there is none it writes "<Type> is nothing." and returns nothing.
template <typename T>
class SceneSingleton : public Behaviour {
 public:
  static T* Instance() {
    if (!instance_) instance_ = GameObject::FindObjectOfType<T>();
    if (!instance_) Log::Error(TypeName<T>() + " is nothing.");
    return instance_.Get();
  }

  static bool ExistsInstance() {
    if (!instance_) instance_ = GameObject::FindObjectOfType<T>();
    return static_cast<bool>(instance_);
  }

  // True when another instance already serves: this one destroys itself and the caller stops
  // its own set-up.
  bool CheckInstance() {
    if (static_cast<Component*>(Instance()) != static_cast<Component*>(this)) {
      Destroy(this);
      return true;
    }
    return false;
  }

 private:
  // A weak reference, so the instance reads as gone as soon as it is destroyed.
  static inline Ref<T> instance_;
};

}  // namespace wobu
