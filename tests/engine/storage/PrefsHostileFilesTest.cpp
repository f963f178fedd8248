// The key-value store's file against a full disk at launch, planted links and FIFOs, and a
// write-ahead log that must not grow.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <filesystem>

#include "engine/base/Log.h"
#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

using test::ScopedDataDir;

// No file may grow while it lives: SQLite cannot make its shared-memory file nor append to its
// log, as on a disk that is full.
class FullDisk {
 public:
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &old_);
    handler_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit none = old_;
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, handler_);
  }

 private:
  rlimit old_{};
  void (*handler_)(int) = nullptr;
};

std::string Store() { return PrefsDatabase::FileName; }

// A launch on a full disk once read every counter as its default, and the defaults were
// committed over the real values when space came back (a launch count of 5 read back as 1).
TEST(PrefsHostileFiles, AFullDiskAtLaunchNeverWritesDefaultsOverValuesItCouldNotRead) {
  ScopedDataDir dir;
  EncryptedKeyValueStore::SetInt("Huvren_LAUNCH_COUNT", 5);
  PlayerPrefs::SetString("FirstLaunchTime", "2026-01-02 03:04:05");
  PlayerPrefs::Save();
  PlayerPrefs::Close();

  LogCapture log;
  {
    FullDisk full;
    // What a launch does: count itself, note the first launch when there was none.
    EncryptedKeyValueStore::SetInt("Huvren_LAUNCH_COUNT", EncryptedKeyValueStore::GetInt("Huvren_LAUNCH_COUNT", 0) + 1);
    if (!PlayerPrefs::HasKey("FirstLaunchTime")) PlayerPrefs::SetString("FirstLaunchTime", "2026-06-01 09:00:00");
    EncryptedKeyValueStore::SetInt("rocketNum", 2);  // a key the file never had
    EXPECT_THROW(PlayerPrefs::Save(), PlayerPrefsException);
  }
  EXPECT_TRUE(log.Contains("Key-value store unavailable"));
  PlayerPrefs::Save();  // space is back
  EXPECT_TRUE(log.Contains("kept as stored"));
  PlayerPrefs::Close();

  EXPECT_EQ(EncryptedKeyValueStore::GetInt("Huvren_LAUNCH_COUNT", 0), 5);
  EXPECT_EQ(PlayerPrefs::GetString("FirstLaunchTime"), "2026-01-02 03:04:05");
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("rocketNum", 0), 2) << "what the file lacked is filled in";

  // Once the file opens again, writes replace as always.
  EncryptedKeyValueStore::SetInt("Huvren_LAUNCH_COUNT", EncryptedKeyValueStore::GetInt("Huvren_LAUNCH_COUNT", 0) + 1);
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  EXPECT_EQ(EncryptedKeyValueStore::GetInt("Huvren_LAUNCH_COUNT", 0), 6);
}

// A link or FIFO planted as the store or as one of SQLite's files beside it is neither written
// through nor opened: the store reads as empty, says why, and a save fails.
TEST(PrefsHostileFiles, PlantedLinksAndFifosAreRefused) {
  for (const std::string suffix : {"", "-wal", "-shm", "-journal"}) {
    for (const bool fifo : {false, true}) {
      ScopedDataDir dir;
      const std::string victim = dir.File("victim");
      dir.Write("victim", "precious");
      const std::string planted = dir.File(Store() + suffix);
      if (fifo) {
        ASSERT_EQ(::mkfifo(planted.c_str(), 0644), 0);
      } else {
        std::filesystem::create_symlink(victim, planted);
      }
      LogCapture log;
      EXPECT_EQ(PlayerPrefs::GetInt("a", 7), 7) << suffix;
      EXPECT_TRUE(log.Contains("not a regular file")) << suffix << " " << log.Lines().size();
      PlayerPrefs::SetInt("a", 1);
      EXPECT_THROW(PlayerPrefs::Save(), PlayerPrefsException) << suffix;
      PrefsDatabase::Instance().DiscardAndClose();
      EXPECT_EQ(dir.Read("victim"), "precious") << suffix;
      EXPECT_EQ(fifo ? std::filesystem::is_fifo(planted) : std::filesystem::is_symlink(planted), true) << suffix;
    }
  }
}

// The write-ahead log once grew to about 4 MB; each save now folds it back into the file.
TEST(PrefsHostileFiles, TheLogIsFoldedIntoTheFileAfterEachSave) {
  ScopedDataDir dir;
  for (int i = 0; i < 40; ++i) {
    PlayerPrefs::SetString("Main_Data?tag=GameData", std::string(200000, static_cast<char>('a' + i % 26)));
    PlayerPrefs::Save();
    EXPECT_EQ(std::filesystem::file_size(dir.File(Store() + "-wal")), 0u) << "after save " << i;
  }
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetString("Main_Data?tag=GameData"), std::string(200000, 'n'));
}

}  // namespace
}  // namespace wobu
