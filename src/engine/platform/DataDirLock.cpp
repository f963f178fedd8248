/*
 * Takes and probes a lock on one file in the data folder. Acquire and HeldElsewhere both open it
 * through OpenLockFile; Acquire then keeps the descriptor in fd_, because the lock lasts only
 * while that open file does.
 */
#include "engine/platform/DataDirLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>

namespace wobu {
namespace {

std::string LockPath(const std::string& dir) { return dir + "/" + DataDirLock::FileName; }

// The lock file, opened without following a link and checked to be a regular file.
FileDescriptor OpenLockFile(const std::string& dir, int flags, std::string* problem) {
  const std::string path = LockPath(dir);
  // O_NONBLOCK keeps the open from waiting on a FIFO of this name, which the fstat test then turns
  // away; O_CLOEXEC keeps a program started by exec from inheriting the lock.
  FileDescriptor fd(::open(path.c_str(), flags | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644));
  if (!fd.valid()) {
    if (problem) *problem = errno == ELOOP ? path + " is a link" : path + ": " + std::strerror(errno);
    return fd;
  }
  struct stat st {};
  if (::fstat(fd.get(), &st) != 0 || !S_ISREG(st.st_mode)) {
    if (problem) *problem = path + " is not a regular file";
    return FileDescriptor();
  }
  return fd;
}

}  // namespace

DataDirLock::Result DataDirLock::Acquire(const std::string& dir, std::string* problem) {
  // Separate opens of one file conflict even within a process, so a lock still held here would
  // make taking the same folder again fail.
  Release();
  FileDescriptor fd = OpenLockFile(dir, O_RDWR | O_CREAT, problem);
  if (!fd.valid()) return Result::Unavailable;
  while (::flock(fd.get(), LOCK_EX | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    if (errno == EWOULDBLOCK) {
      if (problem) *problem = "another program holds " + LockPath(dir);
      return Result::HeldElsewhere;
    }
    if (problem) *problem = LockPath(dir) + " cannot be locked: " + std::strerror(errno);
    return Result::Unavailable;
  }
  fd_ = std::move(fd);
  return Result::Acquired;
}

// Also true when a DataDirLock in this same process holds the folder. Without O_CREAT, a missing
// lock file is not made and means no holder.
bool DataDirLock::HeldElsewhere(const std::string& dir) {
  FileDescriptor fd = OpenLockFile(dir, O_RDONLY, nullptr);
  if (!fd.valid()) return false;
  // A shared lock conflicts only with a holder's exclusive one, and is let go at once.
  while (::flock(fd.get(), LOCK_SH | LOCK_NB) != 0) {
    if (errno == EINTR) continue;
    return errno == EWOULDBLOCK;
  }
  return false;
}

}  // namespace wobu
