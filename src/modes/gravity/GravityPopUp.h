#pragma once
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Transform.h"
#include "framework/input/BackEntry.h"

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
  // While shown, the back key closes it as its close button does.
  void SetShown(bool shown) {
    if (shown && !IsShown()) {
      backEntry_ = BackEntry();
      Ref<T> self = static_cast<T*>(this);
      backEntry_.Push(this, [self] {
        if (self) self->CloseOnClick();
      });
    } else if (!shown) {
      backEntry_.Spend();
    }
    gameObject()->SetActive(shown);
  }

 private:
  static inline Ref<T> instance_;
  BackEntry backEntry_;
};

}  // namespace wobu
