/*
 * Implements the storage's file operations with POSIX calls and SafeFile, and builds the atomic
 * replacement on top of them. ReplaceAtomically goes through the virtual operations only, so
 * another implementation can make each of its steps fail.
 */
#include "data/StorageFileSystem.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "engine/files/SafeFile.h"

namespace wobu {
namespace {

[[noreturn]] void ThrowErrno(int err, const std::string& what) {
  throw std::system_error(err, std::generic_category(), what);
}

class PosixWritableFile final : public WritableFile {
 public:
  PosixWritableFile(FileDescriptor fd, std::string path) : fd_(std::move(fd)), path_(std::move(path)) {}

  void Write(std::string_view bytes) override { SafeFile::WriteAll(fd_.get(), bytes, path_); }
  void Sync() override { SafeFile::Sync(fd_.get(), path_); }
  void Close() override {
    try {
      fd_.Close();
    } catch (const std::system_error& e) {
      // Keeps the error number but names the operation and the file in the message.
      ThrowErrno(e.code().value(), "close " + path_);
    }
  }

 private:
  FileDescriptor fd_;
  std::string path_;
};

class PosixFileSystem final : public StorageFileSystem {
 public:
  bool Exists(const std::string& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return true;
    // Only these two errors prove absence; EACCES, for example, answers true.
    return !(errno == ENOENT || errno == ENOTDIR);
  }

  std::string ReadAll(const std::string& path, std::size_t maxBytes) override {
    return SafeFile::ReadAll(path, maxBytes);
  }

  TemporaryFile CreateTemporary(const std::string& path) override {
    SafeFile::RemoveStaleTemporaries(path);
    SafeFile::Temporary tmp = SafeFile::CreateTemporaryBeside(path);
    // The path goes to the file for its error messages and to the caller for the later rename or
    // removal.
    return {std::make_unique<PosixWritableFile>(std::move(tmp.fd), tmp.path), tmp.path};
  }

  void Rename(const std::string& from, const std::string& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) ThrowErrno(errno, "rename " + from + " to " + to);
  }

  void Remove(const std::string& path) override {
    if (::unlink(path.c_str()) != 0 && errno != ENOENT) ThrowErrno(errno, "remove " + path);
  }

  void SyncDirectory(const std::string& dir) override { SafeFile::SyncDirectory(dir); }

  void CreateDirectories(const std::string& dir) override {
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    if (ec) throw std::system_error(ec, "create folder " + dir);
  }
};

}  // namespace

void StorageFileSystem::ReplaceAtomically(const std::string& path, std::string_view bytes) {
  const std::string dir = std::filesystem::path(path).parent_path().string();
  TemporaryFile tmp = CreateTemporary(path);
  try {
    tmp.file->Write(bytes);
    // The data must reach the device before the rename, or a crash could leave the final name on
    // an incomplete file.
    tmp.file->Sync();
    tmp.file->Close();
    Rename(tmp.path, path);
  } catch (...) {
    try {
      Remove(tmp.path);
    } catch (const std::exception&) {
      // The failure being reported matters more; a leftover goes at the next save.
    }
    // Rethrows the first failure, since the inner handler has already finished with its own.
    throw;
  }
  // A bare file name such as "a.json" has an empty parent, so the current folder is flushed. This
  // stands outside the try block because the temporary name no longer exists after the rename.
  SyncDirectory(dir.empty() ? "." : dir);
}

std::shared_ptr<StorageFileSystem> StorageFileSystem::Posix() {
  static std::shared_ptr<StorageFileSystem> fs = std::make_shared<PosixFileSystem>();
  return fs;
}

}  // namespace wobu
