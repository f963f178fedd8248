#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

namespace wobu {

// A file opened for writing by StorageFileSystem. Every call throws std::system_error (with
// the errno) on failure. Destroying it without Close closes it and ignores any error.
class WritableFile {
 public:
  virtual ~WritableFile() = default;
  virtual void Write(std::string_view bytes) = 0;
  // Flushes the file's data to the device (fsync).
  virtual void Sync() = 0;
  virtual void Close() = 0;
};

// The few file operations the storage needs, behind an interface so tests can make any of
// them fail. Every operation throws std::system_error (with the errno) on failure.
class StorageFileSystem {
 public:
  virtual ~StorageFileSystem() = default;

  // False only when the path is certainly absent; an unreadable folder answers true so the
  // read that follows reports the real error.
  virtual bool Exists(const std::string& path) = 0;
  // The whole file, opened without blocking; only a regular file (EINVAL for a FIFO or device,
  // EISDIR for a folder), EFBIG when it is larger than maxBytes.
  virtual std::string ReadAll(const std::string& path, std::size_t maxBytes) = 0;
  struct TemporaryFile {
    std::unique_ptr<WritableFile> file;
    std::string path;
  };
  // A new file beside `path` with a unique name, created exclusively and never through a link
  // (temporaries a killed writer left behind are removed first).
  virtual TemporaryFile CreateTemporary(const std::string& path) = 0;
  virtual void Rename(const std::string& from, const std::string& to) = 0;
  // Nothing when the file is absent.
  virtual void Remove(const std::string& path) = 0;
  virtual void SyncDirectory(const std::string& dir) = 0;
  virtual void CreateDirectories(const std::string& dir) = 0;

  // Replaces the file so that it holds either its old or its new content at every moment: a
  // temporary file beside it is written, flushed and closed, renamed over the old one, and the
  // folder is flushed. A failure removes the temporary file and throws; before the rename the
  // old file is untouched. (A failure of the last folder flush leaves the new file in place,
  // but is still reported, since its durability is not assured.)
  void ReplaceAtomically(const std::string& path, std::string_view bytes);

  // The real file system (POSIX calls).
  static std::shared_ptr<StorageFileSystem> Posix();
};

}  // namespace wobu
