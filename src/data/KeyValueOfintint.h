#pragma once
#include <cstdint>

namespace wobu {

// One stored pair of an int -> int map of the progress record (the mission failure counts).
struct KeyValueOfintint {
  int32_t Key = 0;
  int32_t Value = 0;

  KeyValueOfintint() = default;
  KeyValueOfintint(int32_t key, int32_t value) : Key(key), Value(value) {}
  bool operator==(const KeyValueOfintint&) const = default;
};

}  // namespace wobu
