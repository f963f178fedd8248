/*
 * Checks the plain preference store against its database file. A write is visible to reads at once
 * but reaches the file only on Save, Close, a normal exit or a change of data folder; after Close,
 * the next call opens the file again. That is why many tests close between writing and reading:
 * the value then has to come from disk. ScopedDataDir gives each test its own folder. Crashes and
 * full disks are produced with fork, signals and file size limits, so the tests need a POSIX
 * system.
 */
#include "engine/storage/PlayerPrefs.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <filesystem>
#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

using test::ScopedDataDir;

// Runs `body` in a child process and returns its exit status; the parent's store is closed
// first so the child opens its own connection.
template <typename Body>
int InChild(Body body) {
  PlayerPrefs::Close();
  const pid_t pid = fork();
  if (pid == 0) {
    body();
    // Ends the child here. Without it the child would return into the test and run the rest of the
    // suite a second time; _exit also skips the exit handlers inherited from the parent.
    _exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return status;
}

TEST(PlayerPrefs, TypedValuesSurviveSaveAndReopen) {
  ScopedDataDir dir;
  const std::string big(300000, 'q');
  // The length is given because the text holds a NUL, at which a plain C string would end after
  // "a".
  const std::string binary("a\0b\xff\x01", 5);
  PlayerPrefs::SetInt("min", INT32_MIN);
  PlayerPrefs::SetInt("max", INT32_MAX);
  PlayerPrefs::SetFloat("volume", 0.8f);
  // The smallest positive float, which would turn to zero or change if it were stored with less
  // precision.
  PlayerPrefs::SetFloat("tiny", std::numeric_limits<float>::denorm_min());
  PlayerPrefs::SetString("empty", "");
  PlayerPrefs::SetString("text", "日本語 🎮");
  PlayerPrefs::SetString("big", big);
  PlayerPrefs::SetString("binary", binary);
  PlayerPrefs::Save();
  PlayerPrefs::Close();

  EXPECT_EQ(PlayerPrefs::GetInt("min", 0), INT32_MIN);
  EXPECT_EQ(PlayerPrefs::GetInt("max", 0), INT32_MAX);
  EXPECT_EQ(PlayerPrefs::GetFloat("volume", 0), 0.8f);
  EXPECT_EQ(PlayerPrefs::GetFloat("tiny", 0), std::numeric_limits<float>::denorm_min());
  EXPECT_TRUE(PlayerPrefs::HasKey("empty"));
  EXPECT_EQ(PlayerPrefs::GetString("empty", "default"), "");
  EXPECT_EQ(PlayerPrefs::GetString("text"), "日本語 🎮");
  EXPECT_EQ(PlayerPrefs::GetString("big"), big);
  EXPECT_EQ(PlayerPrefs::GetString("binary"), binary);
  EXPECT_EQ(PlayerPrefs::Entries().size(), 8u);
}

TEST(PlayerPrefs, MissingKeyOrOtherTypeGivesTheDefault) {
  ScopedDataDir dir;
  PlayerPrefs::SetInt("int", 7);
  PlayerPrefs::SetFloat("float", 2.5f);
  PlayerPrefs::SetString("string", "12");
  // The same checks run first on unsaved writes and then on values reopened from the file, since
  // both must obey the same type rule: 2.5 is not cut to 2, and "12" is not parsed.
  for (bool saved : {false, true}) {
    if (saved) {
      PlayerPrefs::Save();
      PlayerPrefs::Close();
    }
    EXPECT_EQ(PlayerPrefs::GetInt("missing", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("float", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetInt("string", -1), -1);
    EXPECT_EQ(PlayerPrefs::GetFloat("int", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetFloat("string", -1.f), -1.f);
    EXPECT_EQ(PlayerPrefs::GetString("int", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetString("float", "d"), "d");
    EXPECT_EQ(PlayerPrefs::GetInt("int", -1), 7);
  }
}

TEST(PlayerPrefs, KeysAreDataNeverSql) {
  ScopedDataDir dir;
  // The explicit length of 7 keeps "key" after the NUL: three letters, the NUL and three more.
  const std::string keys[] = {"'; DROP TABLE prefs; --", "\" OR 1=1 --", "%", "_", "a?tag=b", std::string("nul\0key", 7),
                              "Main_Data?tag=GameData", ""};
  int n = 0;
  // The keys get the numbers 1 to 8 in order, and the loop below expects the same sequence. Two
  // keys that were mixed up would show the later number for both.
  for (const auto& key : keys) PlayerPrefs::SetInt(key, ++n);
  PlayerPrefs::SetInt("x", 99);
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  n = 0;
  for (const auto& key : keys) EXPECT_EQ(PlayerPrefs::GetInt(key, 0), ++n) << key;
  EXPECT_EQ(PlayerPrefs::GetInt("x", 0), 99);
  EXPECT_FALSE(PlayerPrefs::HasKey("nul")) << "a key is compared whole, past an embedded NUL";
  PlayerPrefs::DeleteKey("%");
  EXPECT_EQ(PlayerPrefs::GetInt("x", 0), 99) << "LIKE wildcards in a key match nothing else";
}

TEST(PlayerPrefs, DeleteKeyAndDeleteAllBeforeAndAfterSave) {
  ScopedDataDir dir;
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetInt("b", 2);
  PlayerPrefs::Save();
  // "a" is already in the file, so the unsaved deletion has to hide the stored row from reads at
  // once, and the next Save has to remove it.
  PlayerPrefs::DeleteKey("a");
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));

  PlayerPrefs::DeleteAll();
  PlayerPrefs::SetInt("c", 3);  // written after the clear, so it stays
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
  EXPECT_EQ(PlayerPrefs::GetInt("c", 0), 3);
  ASSERT_EQ(PlayerPrefs::Entries().size(), 1u);
}

// Writes between two Saves: seen at once, committed by a normal exit, lost by a crash; what
// Save committed is never lost.
TEST(PlayerPrefs, WritesBetweenSavesSurviveNormalExitButNotACrash) {
  ScopedDataDir dir;
  struct Case {
    const char* name;
    void (*end)();
    bool unsavedKept;
  };
  // std::exit runs the exit handlers, through which pending writes get committed; _exit and
  // SIGKILL end the process without them. The lambdas capture nothing, so they convert to the
  // plain function pointer in Case.
  const Case cases[] = {
      {"return through exit()", [] { std::exit(0); }, true},
      {"Close", [] { PlayerPrefs::Close(); }, true},
      {"_exit (crash)", [] { _exit(0); }, false},
      {"SIGKILL", [] { raise(SIGKILL); }, false},
  };
  for (const auto& c : cases) {
    // Clears what the previous case left and commits that, so that a key found below can only come
    // from this child.
    PlayerPrefs::DeleteAll();
    PlayerPrefs::Save();
    InChild([&] {
      PlayerPrefs::SetInt("saved", 1);
      PlayerPrefs::Save();
      PlayerPrefs::SetInt("unsaved", 2);
      if (PlayerPrefs::GetInt("unsaved", 0) != 2) _exit(3);
      c.end();
    });
    // InChild closed the parent's store, so this read opens the file anew and sees what the child
    // left.
    EXPECT_EQ(PlayerPrefs::GetInt("saved", 0), 1) << c.name;
    EXPECT_EQ(PlayerPrefs::HasKey("unsaved"), c.unsavedKept) << c.name;
  }
}

TEST(PlayerPrefs, FollowsTheDataFolder) {
  ScopedDataDir first;
  PlayerPrefs::SetString("where", "first");  // unsaved: committed when the folder changes
  {
    ScopedDataDir second;
    EXPECT_FALSE(PlayerPrefs::HasKey("where"));
    PlayerPrefs::SetString("where", "second");
    PlayerPrefs::Save();
    EXPECT_TRUE(second.Exists(PrefsDatabase::FileName));
  }
  // Leaving the block restores the first folder, and the store must go back to its file, not keep
  // serving "second".
  EXPECT_EQ(PlayerPrefs::GetString("where"), "first");
}

// A full disk during Save: the call throws with ENOSPC or another errno, what was saved before
// stays readable, and the unsaved writes are kept for the next Save.
TEST(PlayerPrefs, FailedSaveThrowsAndLosesNothing) {
  ScopedDataDir dir;
  PlayerPrefs::SetString("backup", "old");
  PlayerPrefs::Save();

  // 512 KiB, well over the 64 KiB file limit set below, so the commit cannot fit.
  const std::string big(512 * 1024, 'n');
  PlayerPrefs::SetString("backup", big);
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  // Writing past the limit raises SIGXFSZ, which ends the process by default. With the signal
  // ignored, the write fails with an error code that Save can report.
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  // Only the soft limit is lowered; the hard one stays, so the process may raise it again
  // afterwards.
  small.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  bool threw = false;
  try {
    PlayerPrefs::Save();
  } catch (const PlayerPrefsException& e) {
    threw = true;
    EXPECT_NE(e.code().value(), 0);
  }
  // Limit and handler are process-wide, so they are put back before the ASSERT, which may leave
  // the test early and would carry the limit into later ones.
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  ASSERT_TRUE(threw) << "a failed commit is never reported as success";

  EXPECT_EQ(PlayerPrefs::GetString("backup"), big) << "the unsaved value is still what reads see";
  // Nothing is set again: this Save has to commit the value kept from the failed one.
  PlayerPrefs::Save();
  PlayerPrefs::Close();
  EXPECT_EQ(PlayerPrefs::GetString("backup"), big);
}

TEST(PlayerPrefs, CommittedValueSurvivesAFailedSave) {
  ScopedDataDir dir;
  PlayerPrefs::SetString("backup", "old");
  PlayerPrefs::Save();
  PlayerPrefs::SetString("backup", std::string(512 * 1024, 'n'));
  rlimit old{};
  getrlimit(RLIMIT_FSIZE, &old);
  auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  rlimit small = old;
  small.rlim_cur = 64 * 1024;
  setrlimit(RLIMIT_FSIZE, &small);
  EXPECT_THROW(PlayerPrefs::Save(), PlayerPrefsException);
  setrlimit(RLIMIT_FSIZE, &old);
  std::signal(SIGXFSZ, oldHandler);
  // Drops the pending 512 KiB value without committing, unlike Close, so the read below shows only
  // what the file holds.
  PrefsDatabase::Instance().DiscardAndClose();  // as if the game died now
  EXPECT_EQ(PlayerPrefs::GetString("backup"), "old");
}

TEST(PlayerPrefs, DamagedFileIsSetAsideAndANewStoreBegun) {
  struct Case {
    const char* name;
    std::string (*make)(const ScopedDataDir&);
  };
  const Case cases[] = {
      {"text", [](const ScopedDataDir&) { return std::string("this is not a database at all, only words\n"); }},
      {"binary", [](const ScopedDataDir&) { return std::string(4096, '\xa5'); }},
      {"truncated", [](const ScopedDataDir& d) {
         // Writes about 100,000 bytes of values, so that half the file cuts into real data.
         for (int i = 0; i < 200; ++i) PlayerPrefs::SetString("k" + std::to_string(i), std::string(500, 'v'));
         PlayerPrefs::Save();
         PlayerPrefs::Close();
         std::string whole = d.Read(PrefsDatabase::FileName);
         // The write-ahead log next to the file could restore pages missing from the cut copy, so
         // it goes too. Removing a file that is not there is no error.
         std::filesystem::remove(d.File(std::string(PrefsDatabase::FileName) + "-wal"));
         return whole.substr(0, whole.size() / 2);
       }},
  };
  for (const auto& c : cases) {
    ScopedDataDir dir;
    // make may use the store in this folder, and the truncated case does; its result then replaces
    // the file before the next access opens it.
    const std::string bytes = c.make(dir);
    dir.Write(PrefsDatabase::FileName, bytes);
    LogCapture log;
    // This first read opens the damaged file. "k0" was once stored in the truncated case, but
    // nothing is salvaged, so the default comes back.
    EXPECT_EQ(PlayerPrefs::GetInt("k0", -5), -5) << c.name;
    EXPECT_TRUE(log.Contains("damaged")) << c.name;
    EXPECT_EQ(dir.Read(std::string(PrefsDatabase::FileName) + ".corrupt"), bytes) << c.name << ": kept for support";
    // The replacement store must be fully usable: write, commit and reopen.
    PlayerPrefs::SetInt("fresh", 1);
    PlayerPrefs::Save();
    PlayerPrefs::Close();
    EXPECT_EQ(PlayerPrefs::GetInt("fresh", 0), 1) << c.name;
  }
}

TEST(PlayerPrefs, ReadOnlyNeitherCreatesNorWrites) {
  ScopedDataDir dir;
  PlayerPrefs::SetReadOnly(true);
  // Reading with no file present gives the default and, as the next check shows, does not create
  // one.
  EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 4);
  EXPECT_FALSE(dir.Exists(PrefsDatabase::FileName));
  EXPECT_THROW(PlayerPrefs::SetInt("a", 1), PlayerPrefsException);
  PlayerPrefs::SetReadOnly(false);
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::Save();
  PlayerPrefs::SetReadOnly(true);
  EXPECT_EQ(PlayerPrefs::GetInt("a", 4), 1);
  // The mode is static and outlasts the test, so it is switched off again for those that follow.
  PlayerPrefs::SetReadOnly(false);
}

}  // namespace
}  // namespace wobu
