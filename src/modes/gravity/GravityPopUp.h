#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"

namespace wobu {

// Base of the gravity mode's pop-ups on the main screen. They are no dialog scenes and use no
// queue: the first use builds the pop-up in the current screen and keeps it as the one
// instance; it goes with the screen, and the next use builds it again.
template <typename T>
class GravityPopUp : public Behaviour {
 public:
  static T* Instance() {
    if (!instance_) {
      T* made = T::Build();
      made->transform()->SetLocalScale({1.0f, 1.0f, 1.0f});
      instance_ = made;
    }
    return instance_.Get();
  }
  static bool Exists() { return static_cast<bool>(instance_); }
  static T* Current() { return instance_.Get(); }
  bool IsShown() const { return gameObject()->activeSelf(); }

  void OnDestroy() override {
    if (instance_.Get() == static_cast<T*>(this)) instance_ = nullptr;
  }

 protected:
  void SetShown(bool shown) { gameObject()->SetActive(shown); }

 private:
  static inline Ref<T> instance_;
};

}  // namespace wobu
