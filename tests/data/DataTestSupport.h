/*
 * Gives data tests a throwaway folder, a temporary TZ setting, an in-memory store with a main and
 * a backup copy, and a builder for avatar rows. The folder and the zone follow scope: the
 * constructor makes the change and the destructor undoes it. The store keeps its state in a shared
 * block, so a test holding the same pointer can arm failures and read the counters while other
 * code uses the store.
 */
#pragma once
#include <unistd.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "data/GameDataStore.h"
#include "data/tables/AvatarData.h"

namespace wobu::test {

// A fresh folder per test, removed afterwards.
class TempDir {
 public:
  TempDir() {
    // mkdtemp replaces the X characters in place, so the pattern must be a writable string, and
    // path_ takes it only after the call.
    std::string pattern = (std::filesystem::temp_directory_path() / "wobu-data-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    path_ = pattern;
  }
  ~TempDir() {
    // With an error_code a failed removal is reported in ec; an exception leaving a destructor
    // would end the program.
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  std::string str() const { return path_.string(); }
  static std::string ReadText(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  void Write(const std::string& relative, const std::string& text) const {
    const auto p = path_ / relative;
    // An ofstream creates the file but not its parent folders.
    std::filesystem::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << text;
  }

 private:
  std::filesystem::path path_;
};

// The local time zone for one test (POSIX TZ strings need no zone database).
class ScopedTimeZone {
 public:
  explicit ScopedTimeZone(const char* tz) {
    // The old value is copied because setenv may invalidate the pointer from getenv. If TZ was
    // unset, old_ stays empty and the destructor unsets it again.
    if (const char* old = std::getenv("TZ")) old_ = old;
    setenv("TZ", tz, 1);
    tzset();
  }
  ~ScopedTimeZone() {
    if (old_) setenv("TZ", old_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> old_;
};

// The two copies in memory, with switches that make each operation fail.
struct MemoryStore : GameDataStore {
  struct Shared {
    std::optional<std::string> main, backup;
    bool failExistsMain = false, failLoadMain = false, failSaveMain = false;
    bool failExistsBackup = false, failLoadBackup = false, failSaveBackup = false;
    int mainSaves = 0, backupSaves = 0;
    int mainSetAside = 0;
  };
  std::shared_ptr<Shared> s = std::make_shared<Shared>();

  static void FailIf(bool fail, const char* what) {
    if (fail) throw std::runtime_error(what);
  }
  bool ExistsMain() override {
    FailIf(s->failExistsMain, "main file unreadable");
    return s->main.has_value();
  }
  std::string LoadMain() override {
    FailIf(s->failLoadMain, "main entry unreadable");
    // With no main copy, value() throws std::bad_optional_access, even when no failure is switched
    // on.
    return s->main.value();
  }
  void SaveMain(const std::string& text) override {
    // The check comes before any change, so a failed save keeps the old text and is not counted.
    FailIf(s->failSaveMain, "disk full");
    s->main = text;
    ++s->mainSaves;
  }
  bool ExistsBackup() override {
    FailIf(s->failExistsBackup, "backup store unreadable");
    return s->backup.has_value();
  }
  std::string LoadBackup() override {
    FailIf(s->failLoadBackup, "backup unreadable");
    return s->backup.value();
  }
  void SaveBackup(const std::string& text) override {
    FailIf(s->failSaveBackup, "disk full");
    s->backup = text;
    ++s->backupSaves;
  }
  // Only counts the request; the main text stays readable.
  void SetMainAside() override { ++s->mainSetAside; }
};

inline std::shared_ptr<AvatarData> Row(int32_t id, AvatarCategory category,
                                       AcquisitionCondition condition = AcquisitionCondition::Gacha) {
  auto row = std::make_shared<AvatarData>();
  row->id = id;
  row->category = static_cast<int32_t>(category);
  row->acquisitionCondition = static_cast<int32_t>(condition);
  return row;
}

}  // namespace wobu::test
