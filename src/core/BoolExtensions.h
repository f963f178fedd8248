#pragma once

namespace wobu {

namespace BoolExtensions {

// 1 or 0, for counters and stored flags.
constexpr int ToInt(bool value) { return value ? 1 : 0; }

}  // namespace BoolExtensions
}  // namespace wobu
