#pragma once

namespace wobu {

// Base of every record that takes part in a weighted random choice: `ratio` is its weight.
struct ChooseData {
  float ratio = 0.0f;
  virtual ~ChooseData() = default;
};

}  // namespace wobu
