#pragma once
#include "app/AppOptions.h"

namespace wobu {

// The device as the command line describes it: its network (--offline), the time servers of
// the clock check (--time-server), and how notifications reach the desktop (a headless run
// only keeps the schedule file; a windowed one uses the user's service manager when there is
// one).
void ApplyPlatformOptions(const AppOptions& options);

}  // namespace wobu
