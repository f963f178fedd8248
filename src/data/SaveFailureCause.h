#pragma once
#include <cstdint>
#include <exception>
#include <string>

namespace wobu {

// Why the progress could not be saved, as the save-failed dialog tells the player.
enum class SaveFailureCause : int32_t {
  DiskFull = 0,        // no space left (or the file size limit reached)
  ReadOnly = 1,        // the data folder is on a read-only file system
  NoPermission = 2,    // the player's user may not write there
  FolderMissing = 3,   // the data folder (or a folder above it) is gone
  UnreadableCopy = 4,  // the saved progress could not be read, so nothing is written over it
  Other = 5,           // any other storage error
};

std::string ToString(SaveFailureCause cause);

// The cause of a failed save from the errors of the two copies: the main copy's, unless only the
// backup's names a cause; a copy left unwritten because it could not be read counts last.
SaveFailureCause SaveFailureCauseOf(const std::exception_ptr& exceptionMain, const std::exception_ptr& exceptionBackup);

}  // namespace wobu
