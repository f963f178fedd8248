#pragma once
#include <concepts>
#include <limits>

namespace wobu {

// Arithmetic for counters and totals: a result beyond the type's range stops at its maximum (or
// minimum) instead of wrapping round (a maximal play count was once saved as a negative one).
struct Saturating {
  template <std::integral T>
  static constexpr T Add(T a, T b) {
    T out{};
    if (!__builtin_add_overflow(a, b, &out)) return out;
    return b > 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }

  template <std::integral T>
  static constexpr T Sub(T a, T b) {
    T out{};
    if (!__builtin_sub_overflow(a, b, &out)) return out;
    return b < 0 ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
  }

  template <std::integral T>
  static constexpr T Mul(T a, T b) {
    T out{};
    if (!__builtin_mul_overflow(a, b, &out)) return out;
    return (a < 0) != (b < 0) ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
  }

  // counter += by, stopping at the limits; returns the new value.
  template <std::integral T>
  static constexpr T Raise(T& counter, T by = T{1}) {
    counter = Add(counter, by);
    return counter;
  }
};

}  // namespace wobu
