/*
 * Wraps the POSIX file system and throws std::system_error where a test has armed a fault;
 * otherwise calls are passed on. Faults and call counts are kept per operation, and Check is the
 * one place that counts a call and uses up a fault. CreateTemporary wraps the file it gets, so its
 * writes, syncs and closes consult the same tables; the wrapper holds a reference, so this object
 * must outlive the files it hands out. Exists, Remove and CreateDirectories are neither counted
 * nor made to fail.
 */
#pragma once
#include <map>
#include <memory>
#include <string>
#include <system_error>

#include "data/StorageFileSystem.h"

namespace wobu::test {

enum class FsOp { Open, Write, Sync, Close, Rename, SyncDir, Read };

inline const char* FsOpName(FsOp op) {
  switch (op) {
    case FsOp::Open: return "open";
    case FsOp::Write: return "write";
    case FsOp::Sync: return "fsync";
    case FsOp::Close: return "close";
    case FsOp::Rename: return "rename";
    case FsOp::SyncDir: return "folder fsync";
    case FsOp::Read: return "read";
  }
  return "?";
}

// The real file system with faults on demand: an operation fails with an errno, once or until
// cleared. A failing write first writes half of its bytes, as a disk that fills up does.
class FaultyFileSystem : public StorageFileSystem {
 public:
  struct Fault {
    int error = 0;
    int remaining = 0;  // < 0: forever
  };

  // Arming an operation again replaces its earlier fault instead of adding to it.
  void Fail(FsOp op, int error, int times = 1) { faults_[op] = {error, times}; }
  void FailForever(FsOp op, int error) { faults_[op] = {error, -1}; }
  void Clear() { faults_.clear(); }
  int Calls(FsOp op) const {
    auto it = calls_.find(op);
    return it == calls_.end() ? 0 : it->second;
  }

  // Throws when a fault for `op` is armed.
  void Check(FsOp op, const std::string& what) {
    // Counted before the fault is looked up, so failed calls are included.
    ++calls_[op];
    auto it = faults_.find(op);
    // A used-up fault stays in the map with remaining 0 and lets calls through. With times = 2 the
    // first two calls throw, taking remaining from 2 to 1 to 0, and the third passes; a negative
    // value is not counted down.
    if (it == faults_.end() || it->second.remaining == 0) return;
    if (it->second.remaining > 0) --it->second.remaining;
    throw std::system_error(it->second.error, std::generic_category(), std::string("injected ") + FsOpName(op) + " " + what);
  }
  bool Armed(FsOp op) const {
    auto it = faults_.find(op);
    return it != faults_.end() && it->second.remaining != 0;
  }

  bool Exists(const std::string& path) override { return real_->Exists(path); }
  std::string ReadAll(const std::string& path, std::size_t maxBytes) override {
    Check(FsOp::Read, path);
    return real_->ReadAll(path, maxBytes);
  }
  TemporaryFile CreateTemporary(const std::string& path) override;
  void Rename(const std::string& from, const std::string& to) override {
    Check(FsOp::Rename, from);
    real_->Rename(from, to);
  }
  void Remove(const std::string& path) override { real_->Remove(path); }
  void SyncDirectory(const std::string& dir) override {
    Check(FsOp::SyncDir, dir);
    real_->SyncDirectory(dir);
  }
  void CreateDirectories(const std::string& dir) override { real_->CreateDirectories(dir); }

 private:
  class File : public WritableFile {
   public:
    File(FaultyFileSystem& fs, std::unique_ptr<WritableFile> real, std::string path)
        : fs_(fs), real_(std::move(real)), path_(std::move(path)) {}
    void Write(std::string_view bytes) override {
      // Armed only looks and does not use up the fault, so Check below still throws after the
      // partial write: of 10 bytes, 5 reach the real file.
      if (fs_.Armed(FsOp::Write)) real_->Write(bytes.substr(0, bytes.size() / 2));
      fs_.Check(FsOp::Write, path_);
      real_->Write(bytes);
    }
    void Sync() override {
      fs_.Check(FsOp::Sync, path_);
      real_->Sync();
    }
    void Close() override {
      // The descriptor is released even when close reports an error, as on Linux.
      real_->Close();
      fs_.Check(FsOp::Close, path_);
    }

   private:
    FaultyFileSystem& fs_;
    std::unique_ptr<WritableFile> real_;
    std::string path_;
  };

  std::shared_ptr<StorageFileSystem> real_ = StorageFileSystem::Posix();
  std::map<FsOp, Fault> faults_;
  std::map<FsOp, int> calls_;
};

inline StorageFileSystem::TemporaryFile FaultyFileSystem::CreateTemporary(const std::string& path) {
  // Checked before the real file is created, so an injected open failure leaves nothing to clean
  // up.
  Check(FsOp::Open, path);
  TemporaryFile tmp = real_->CreateTemporary(path);
  tmp.file = std::make_unique<File>(*this, std::move(tmp.file), tmp.path);
  return tmp;
}

}  // namespace wobu::test
