/*
 * Runs a handle's removal action and leaves the empty one in its place.
 */
#include "data/time/TimeValidateHandle.h"

#include <utility>

namespace wobu {

void TimeValidateHandle::Remove() {
  // Swapped out before the call, so a Remove() from inside the action does not run it again.
  Action action = std::exchange(removeAction, ActionExtensions::EmptyAction());
  if (action) action();
}

void TimeValidateHandle::Stop(std::optional<TimeValidateHandle>& handle) {
  if (handle) handle->Remove();
}

}  // namespace wobu
