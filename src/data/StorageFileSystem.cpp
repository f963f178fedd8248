#include "data/StorageFileSystem.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>

namespace wobu {
namespace {

[[noreturn]] void ThrowErrno(int err, const std::string& what) {
  throw std::system_error(err, std::generic_category(), what);
}

class PosixWritableFile final : public WritableFile {
 public:
  PosixWritableFile(int fd, std::string path) : fd_(fd), path_(std::move(path)) {}
  ~PosixWritableFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void Write(std::string_view bytes) override {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
      const ssize_t n = ::write(fd_, p, left);
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(errno, "write " + path_);
      }
      p += n;
      left -= static_cast<std::size_t>(n);
    }
  }

  void Sync() override {
    while (::fsync(fd_) != 0) {
      if (errno != EINTR) ThrowErrno(errno, "fsync " + path_);
    }
  }

  void Close() override {
    const int fd = fd_;
    fd_ = -1;
    // On Linux the descriptor is gone even when close reports an error; never retry it.
    if (::close(fd) != 0 && errno != EINTR) ThrowErrno(errno, "close " + path_);
  }

 private:
  int fd_;
  std::string path_;
};

class PosixFileSystem final : public StorageFileSystem {
 public:
  bool Exists(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    return !(errno == ENOENT || errno == ENOTDIR);
  }

  std::string ReadAll(const std::string& path, std::size_t maxBytes) override {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "open " + path);
    struct Closer {
      int fd;
      ~Closer() { ::close(fd); }
    } closer{fd};
    struct stat st {};
    if (::fstat(fd, &st) != 0) ThrowErrno(errno, "stat " + path);
    if (S_ISDIR(st.st_mode)) ThrowErrno(EISDIR, "read " + path);
    if (static_cast<std::size_t>(st.st_size) > maxBytes) ThrowErrno(EFBIG, "read " + path + ": file too large");
    std::string out;
    out.reserve(static_cast<std::size_t>(st.st_size));
    char buf[64 * 1024];
    for (;;) {
      const ssize_t n = ::read(fd, buf, sizeof buf);
      if (n < 0) {
        if (errno == EINTR) continue;
        ThrowErrno(errno, "read " + path);
      }
      if (n == 0) break;
      out.append(buf, static_cast<std::size_t>(n));
      if (out.size() > maxBytes) ThrowErrno(EFBIG, "read " + path + ": file too large");
    }
    return out;
  }

  std::unique_ptr<WritableFile> OpenForWrite(const std::string& path) override {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) ThrowErrno(errno, "open " + path);
    return std::make_unique<PosixWritableFile>(fd, path);
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno, "rename " + from + " to " + to);
  }

  void Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno, "remove " + path);
  }

  void SyncDirectory(const std::string& dir) override {
    const int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) ThrowErrno(errno, "open folder " + dir);
    int rc;
    while ((rc = ::fsync(fd)) != 0 && errno == EINTR) {
    }
    const int err = errno;
    ::close(fd);
    // Some file systems cannot flush a folder; that is no failure of the save.
    if (rc != 0 && err != EINVAL && err != ENOTSUP) ThrowErrno(err, "fsync folder " + dir);
  }

  void CreateDirectories(const std::string& dir) override {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::system_error(ec, "create folder " + dir);
  }
};

}  // namespace

std::string StorageFileSystem::TemporaryPathFor(const std::string& path) { return path + ".tmp"; }

void StorageFileSystem::ReplaceAtomically(const std::string& path, std::string_view bytes) {
  const std::string tmp = TemporaryPathFor(path);
  const std::string dir = std::filesystem::path(path).parent_path().string();
  auto discardTemporary = [&] {
    try {
      Remove(tmp);
    } catch (const std::exception&) {
      // The failure being reported matters more; a leftover is overwritten by the next save.
    }
  };
  try {
    std::unique_ptr<WritableFile> file = OpenForWrite(tmp);
    file->Write(bytes);
    file->Sync();
    file->Close();
    Rename(tmp, path);
  } catch (...) {
    discardTemporary();
    throw;
  }
  SyncDirectory(dir.empty() ? "." : dir);
}

std::shared_ptr<StorageFileSystem> StorageFileSystem::Posix() {
  static std::shared_ptr<StorageFileSystem> fs = std::make_shared<PosixFileSystem>();
  return fs;
}

}  // namespace wobu
