#pragma once
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ChooseData.h"
#include "engine/base/Random.h"

namespace wobu {

// Random choice and ends of lists and arrays. Each draw takes a generator (the engine's shared,
// seeded one by default) so a seed replays the same choices.
namespace ListExtensions {

namespace detail {
template <typename T>
float RatioOf(const T& item) {
  if constexpr (std::is_pointer_v<T>) {
    return item ? item->ratio : 0.0f;
  } else if constexpr (requires { item.get(); item->ratio; }) {
    return item ? item->ratio : 0.0f;
  } else {
    return item.ratio;
  }
}
}  // namespace detail

// The element at a uniform random index. An empty list is an error the caller can catch.
template <typename T>
const T& RandomChoose(const std::vector<T>& list, Random& random = Random::Shared()) {
  if (list.empty()) throw std::out_of_range("RandomChoose of an empty list");
  return list[static_cast<size_t>(random.NextInt(static_cast<int>(list.size())))];
}

// In place, Fisher-Yates from the end.
template <typename T>
void Shuffle(std::vector<T>& list, Random& random = Random::Shared()) {
  for (size_t n = list.size(); n >= 2; --n) {
    const size_t k = static_cast<size_t>(random.NextInt(static_cast<int>(n)));
    std::swap(list[k], list[n - 1]);
  }
}

// Weighted choice by `ratio`: r uniform in [0, 1), the first record whose running sum exceeds
// total * r. Returns its index, or -1 for an empty list (or when rounding runs off the end).
template <typename T>
int RandomChooseRatioIndex(const std::vector<T>& list, Random& random = Random::Shared()) {
  double total = 0.0;
  for (const T& item : list) total += detail::RatioOf(item);
  const double r = random.NextDouble();
  double running = 0.0;
  for (size_t i = 0; i < list.size(); ++i) {
    running += detail::RatioOf(list[i]);
    if (total * r < running) return static_cast<int>(i);
  }
  return -1;
}

// The chosen record, or nothing.
template <typename T>
const T* RandomChooseRatio(const std::vector<T>& list, Random& random = Random::Shared()) {
  const int i = RandomChooseRatioIndex(list, random);
  return i < 0 ? nullptr : &list[static_cast<size_t>(i)];
}

// `count` distinct records, each draw removing its record from a working copy. A list with fewer
// records than `count` is returned as it is. Draws that find nothing (all weights zero) add nothing.
template <typename T>
std::vector<T> RandomChooseRatio(const std::vector<T>& list, int count, Random& random = Random::Shared()) {
  if (static_cast<int>(list.size()) < count) return list;
  std::vector<T> working = list;
  std::vector<T> chosen;
  for (int n = 0; n < count; ++n) {
    const int i = RandomChooseRatioIndex(working, random);
    if (i < 0) break;
    chosen.push_back(working[static_cast<size_t>(i)]);
    working.erase(working.begin() + i);
  }
  return chosen;
}

template <typename T>
const T& Front(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("Front of an empty list");
  return list.front();
}

template <typename T>
const T& Back(const std::vector<T>& list) {
  if (list.empty()) throw std::out_of_range("Back of an empty list");
  return list.back();
}

}  // namespace ListExtensions

// Arrays are vectors here; the same operations serve both.
namespace ArrayExtensions = ListExtensions;

}  // namespace wobu
