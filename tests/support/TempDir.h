#pragma once
#include <filesystem>
#include <random>
#include <string>

#include "engine/platform/Paths.h"

namespace wobu::test {

// A fresh folder under the system's temporary folder, removed again at the end; optionally
// made the game's data folder for the duration.
class TempDir {
 public:
  explicit TempDir(bool asDataDir = true) {
    std::random_device rd;
    path_ = std::filesystem::temp_directory_path() / ("wobu-test-" + std::to_string(rd()) + std::to_string(rd()));
    std::filesystem::create_directories(path_);
    if (asDataDir) {
      previous_ = Paths::DataDir();
      Paths::SetDataDir(path_.string());
      restore_ = true;
    }
  }
  ~TempDir() {
    if (restore_) Paths::SetDataDir(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  std::string File(const std::string& name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
  std::string previous_;
  bool restore_ = false;
};

}  // namespace wobu::test
