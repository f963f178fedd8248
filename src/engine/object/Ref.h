#pragma once
#include <memory>
#include <type_traits>

#include "engine/object/Object.h"

namespace wobu {

// A weak reference to an object or component. It reads as empty once its target has been
// destroyed, so nothing ever holds a dangling pointer to a block, dialog or effect.
template <typename T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like assigning null
  Ref(T* target) { Reset(target); }  // NOLINT: implicit from a raw pointer, as fields are assigned
  template <typename U, typename = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : life_(other.life_), ptr_(other.ptr_) {}  // NOLINT

  void Reset(T* target = nullptr) {
    ptr_ = target;
    life_ = target ? static_cast<const Object*>(target)->Life() : nullptr;
  }

  T* Get() const { return (life_ && life_->alive) ? ptr_ : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  operator T*() const { return Get(); }  // NOLINT: lets a Ref stand where a pointer is expected

  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(std::nullptr_t) const { return Get() == nullptr; }
  bool operator==(const T* p) const { return Get() == p; }

 private:
  template <typename U>
  friend class Ref;
  std::shared_ptr<LifeToken> life_;
  T* ptr_ = nullptr;
};

}  // namespace wobu
