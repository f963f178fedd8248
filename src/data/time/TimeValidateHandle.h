#pragma once
#include <optional>

#include "core/ActionExtensions.h"

namespace wobu {

// What TimeValidator::TimeValidation hands back while the verdict is pending: Remove() takes
// the callback out again (once; later calls do nothing).
class TimeValidateHandle {
 public:
  TimeValidateHandle() = default;
  explicit TimeValidateHandle(Action removeAction) : removeAction(std::move(removeAction)) {}

  void Remove();
  // Removes the handle's callback when there is a handle.
  static void Stop(std::optional<TimeValidateHandle>& handle);

  Action removeAction = ActionExtensions::EmptyAction();
};

}  // namespace wobu
