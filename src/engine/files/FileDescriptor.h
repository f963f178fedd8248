#pragma once
#include <utility>

namespace wobu {

// Owns one open POSIX file descriptor and closes it when it goes (errors of that close are
// ignored; call Close to hear of them).
class FileDescriptor {
 public:
  FileDescriptor() = default;
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor();
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept;
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  int get() const { return fd_; }
  bool valid() const { return fd_ >= 0; }
  // Hands the descriptor over; this object no longer closes it.
  int release() { return std::exchange(fd_, -1); }
  // Closes now; throws std::system_error when the close reports an error (the descriptor is
  // gone either way, as on Linux).
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace wobu
