#pragma once
#include <any>
#include <functional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace wobu {

// Thrown by LocalCacheManager::Load for a missing tag or a value of another type.
class LocalCacheException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The in-memory object cache that hands values from one screen or dialog to the next, keyed by
// tag strings; it lives for the process and is never written to disk. Any copyable C++ value
// can be stored; a load must name exactly the stored type (an int is not read as a long, a
// std::function<void()> not as a std::function<void(bool)>). Store callbacks as std::function.
class LocalCacheManager {
 public:
  // Stores or replaces.
  template <typename T>
  static void Save(const std::string& tag, T value) {
    using V = std::decay_t<T>;
    static_assert(!HasCallOperator<V>::value || IsStdFunction<V>::value,
                  "store a callback as std::function so it can be loaded by its signature");
    Dictionary().insert_or_assign(tag, std::any(std::move(value)));
  }
  // A string literal is kept as std::string.
  static void Save(const std::string& tag, const char* value) { Save<std::string>(tag, std::string(value)); }

  // The stored value as T. LocalCacheException when the tag is missing or holds another type.
  // A stored empty reference (nullptr, an empty std::any) reads as an empty T for pointer-like
  // types (pointers, shared_ptr, std::function).
  template <typename T>
  static T Load(const std::string& tag) {
    auto it = Dictionary().find(tag);
    if (it == Dictionary().end()) ThrowMissing(tag);
    const std::any& stored = it->second;
    if (const T* value = std::any_cast<T>(&stored)) return *value;
    if constexpr (std::is_constructible_v<T, std::nullptr_t>) {
      if (!stored.has_value() || stored.type() == typeid(std::nullptr_t)) return T(nullptr);
    }
    ThrowMismatch(tag, stored, typeid(T));
  }

  // Exists(tag) ? Load<T>(tag) : defaultValue; never throws: a value of another type also gives
  // the default (with a warning).
  template <typename T>
  static T Load(const std::string& tag, T defaultValue) {
    if (!Exists(tag)) return defaultValue;
    try {
      return Load<T>(tag);
    } catch (const LocalCacheException& e) {
      WarnDefault(e.what());
      return defaultValue;
    }
  }

  static bool Exists(const std::string& tag);
  // True when something was removed.
  static bool Remove(const std::string& tag);
  static void Clear();

 private:
  template <typename V, typename = void>
  struct HasCallOperator : std::false_type {};
  template <typename V>
  struct HasCallOperator<V, std::void_t<decltype(&V::operator())>> : std::true_type {};
  template <typename V>
  struct IsStdFunction : std::false_type {};
  template <typename R, typename... A>
  struct IsStdFunction<std::function<R(A...)>> : std::true_type {};

  [[noreturn]] static void ThrowMissing(const std::string& tag);
  [[noreturn]] static void ThrowMismatch(const std::string& tag, const std::any& stored, const std::type_info& wanted);

  static std::unordered_map<std::string, std::any>& Dictionary();
  static void WarnDefault(const char* what);
};

}  // namespace wobu
