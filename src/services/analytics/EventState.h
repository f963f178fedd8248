#pragma once
#include <cstdint>

namespace wobu {

// The third word of a screen's impression and click events.
enum class EventState : int32_t { impression = 0, click = 1, success = 2 };

inline const char* ToString(EventState state) {
  switch (state) {
    case EventState::impression: return "impression";
    case EventState::click: return "click";
    case EventState::success: return "success";
  }
  return "impression";
}

}  // namespace wobu
