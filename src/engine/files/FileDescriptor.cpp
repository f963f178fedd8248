#include "engine/files/FileDescriptor.h"

#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace wobu {

FileDescriptor::~FileDescriptor() {
  if (fd_ >= 0) ::close(fd_);
}

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

void FileDescriptor::Close() {
  const int fd = std::exchange(fd_, -1);
  if (fd < 0) return;
  // On Linux the descriptor is gone even when close reports an error; never retry it.
  if (::close(fd) != 0 && errno != EINTR) throw std::system_error(errno, std::generic_category(), "close");
}

}  // namespace wobu
