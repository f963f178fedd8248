#pragma once
#include <optional>

#include "app/AppOptions.h"
#include "engine/platform/DataDirLock.h"

namespace wobu {

// What must hold before a game starts on its data folder: no other game (or tool) writing to
// that folder, and a --screenshot target the picture may be written to. Run after the data
// folder is set.
class StartupChecks {
 public:
  // Nothing to go on and start, or the exit status (1, with the message printed). `lock` holds
  // the data folder afterwards, for as long as it lives.
  static std::optional<int> Run(const AppOptions& options, DataDirLock& lock);
};

}  // namespace wobu
