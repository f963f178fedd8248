#include "app/StartupChecks.h"

#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"

namespace wobu {

std::optional<int> StartupChecks::Run(const AppOptions& options, DataDirLock& lock) {
  if (Paths::EnsureDataDir()) {
    std::string problem;
    switch (lock.Acquire(Paths::DataDir(), &problem)) {
      case DataDirLock::Result::Acquired: break;
      case DataDirLock::Result::HeldElsewhere:
        Log::Error("Wobu Tower is already running with the data folder " + Paths::DataDir() +
                   " (or a tool is writing to it); close it first.");
        return 1;
      case DataDirLock::Result::Unavailable:
        // Nothing can be written there either; the game plays on and says so when it saves.
        Log::Warning("The data folder cannot be locked (" + problem + ").");
        break;
    }
  }
  if (!options.screenshot.empty()) {
    // Checked now rather than after the whole run, and again when the picture is written.
    try {
      SafeFile::RequireReplaceable(std::filesystem::absolute(options.screenshot).string());
    } catch (const std::exception& e) {
      Log::Error(std::string("No screenshot can be written: ") + e.what());
      return 1;
    }
  }
  return std::nullopt;
}

}  // namespace wobu
