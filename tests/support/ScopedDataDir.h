#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/files/SafeFile.h"
#include "engine/platform/Paths.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu::test {

// A fresh temporary data folder for one test: Paths::DataDir() points at it while the object
// lives; the key-value store is closed and the folder removed afterwards.
class ScopedDataDir {
 public:
  ScopedDataDir() : previous_(Paths::DataDir()) {
    const char* tmp = std::getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/wobu-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    dir_ = pattern;
    PlayerPrefs::Close();
    Paths::SetDataDir(dir_);
  }
  ~ScopedDataDir() {
    PlayerPrefs::Close();
    Paths::SetDataDir(previous_);
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ScopedDataDir(const ScopedDataDir&) = delete;
  ScopedDataDir& operator=(const ScopedDataDir&) = delete;

  const std::string& path() const { return dir_; }
  std::string File(const std::string& name) const { return dir_ + "/" + name; }

  void Write(const std::string& name, const std::string& bytes) const {
    std::ofstream out(File(name), std::ios::binary | std::ios::trunc);
    out << bytes;
  }
  std::string Read(const std::string& name) const {
    std::ifstream in(File(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  bool Exists(const std::string& name) const { return std::filesystem::exists(File(name)); }
  // Temporary files of an atomic replacement of `name` left in the folder.
  int TemporariesOf(const std::string& name) const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir_))
      if (SafeFile::IsTemporaryName(entry.path().filename().string(), name)) ++n;
    return n;
  }

 private:
  std::string previous_;
  std::string dir_;
};

}  // namespace wobu::test
