/*
 * Maps verdicts and states to fixed names, falling back to the number for a value without one.
 */
#include "data/time/TimeValidationResult.h"

namespace wobu {

std::string ToString(TimeValidationResult result) {
  switch (result) {
    case TimeValidationResult::Success: return "Success";
    case TimeValidationResult::OffLine: return "OffLine";
    case TimeValidationResult::TimeOut: return "TimeOut";
    case TimeValidationResult::HardwareTimeShiftFaster: return "HardwareTimeShiftFaster";
    case TimeValidationResult::HardwareTimeShiftLater: return "HardwareTimeShiftLater";
  }
  // Reached only by a value outside the enumerators, such as one cast from an integer: 7 gives
  // "7".
  return std::to_string(static_cast<int32_t>(result));
}

std::string ToString(TimeValidateState state) {
  switch (state) {
    case TimeValidateState::Requesting: return "Requesting";
    case TimeValidateState::Succeeded: return "Succeeded";
    case TimeValidateState::Failed: return "Failed";
  }
  // As above, a state of 3 would give "3".
  return std::to_string(static_cast<int32_t>(state));
}

}  // namespace wobu
