#pragma once
#include <string>

#include "engine/files/FileDescriptor.h"

namespace wobu {

// One writer per data folder: an advisory lock (flock) on "<data folder>/wobu.lock", held by a
// running game for its whole life and by a tool while it writes. The lock goes with the process,
// so a crash or a kill never leaves it stale. The lock file itself is never a link or anything
// but a regular file.
class DataDirLock {
 public:
  static constexpr const char* FileName = "wobu.lock";

  enum class Result {
    Acquired,       // this object holds the folder now
    HeldElsewhere,  // another game or tool holds it
    Unavailable,    // no lock can be taken (the folder or the lock file cannot be opened)
  };

  DataDirLock() = default;
  DataDirLock(DataDirLock&&) = default;
  DataDirLock& operator=(DataDirLock&&) = default;

  // Tries to take the folder's lock without waiting; `problem` says why when it is not taken.
  Result Acquire(const std::string& dir, std::string* problem = nullptr);
  void Release() { fd_ = FileDescriptor(); }
  bool held() const { return fd_.valid(); }

  // Whether some other holder has the folder right now (a look that takes nothing).
  static bool HeldElsewhere(const std::string& dir);

 private:
  FileDescriptor fd_;
};

}  // namespace wobu
