#pragma once
#include <cstdint>
#include <string>

namespace wobu {

// The verdict on the device clock.
enum class TimeValidationResult : int32_t {
  Success = 0,
  OffLine = 1,
  TimeOut = 2,
  HardwareTimeShiftFaster = 3,  // the device clock is behind network time by more than the boundary
  HardwareTimeShiftLater = 4,   // the device clock is ahead of network time by more than the boundary
};

enum class TimeValidateState : int32_t { Requesting = 0, Succeeded = 1, Failed = 2 };

// The member's name ("Success", "OffLine", ...), as analytics reports it.
std::string ToString(TimeValidationResult result);
std::string ToString(TimeValidateState state);

}  // namespace wobu
