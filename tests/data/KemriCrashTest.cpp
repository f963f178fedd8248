// A writer process saving the record (file and backup) is killed at random moments; after
// every kill both copies read back exactly as the last value begun or the one before it.
//
// WOBU_CRASH_KILLS sets the number of kills (scripts/storage-crash-soak runs thousands).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

#include "data/KemriStorageManager.h"
#include "data/KemriTestSupport.h"
#include "engine/base/Random.h"
#include "engine/storage/PlayerPrefs.h"

namespace wobu {
namespace {

using test::KemriTest;
using K = KemriStorageManager;
constexpr auto Main = KemriStorageFilename::Main_Data;

// The value saved in step i: it grows with i (a saw tooth, so a long soak stays small) and
// every byte depends on i, so any mix of two steps is seen.
std::string ValueFor(int64_t i) {
  std::string v = "v" + std::to_string(i) + ":";
  const std::size_t size = 1000 + static_cast<std::size_t>(i % 1500) * 20;
  for (std::size_t k = v.size(); k < size; ++k) v += static_cast<char>('a' + (i * 7 + static_cast<int64_t>(k)) % 26);
  return v;
}

// The step a stored value belongs to; empty when it is no value of ValueFor.
std::optional<int64_t> StepOf(const std::string& v) {
  if (v.size() < 3 || v[0] != 'v') return std::nullopt;
  const std::size_t colon = v.find(':');
  if (colon == std::string::npos) return std::nullopt;
  const int64_t i = std::strtoll(v.c_str() + 1, nullptr, 10);
  if (ValueFor(i) != v) return std::nullopt;
  return i;
}

bool ReadAll(int fd, void* buf, std::size_t n) {
  auto* p = static_cast<char*>(buf);
  while (n > 0) {
    const ssize_t r = read(fd, p, n);
    if (r < 0 && errno == EINTR) continue;
    if (r <= 0) return false;
    p += r;
    n -= static_cast<std::size_t>(r);
  }
  return true;
}

[[noreturn]] void Writer(int fd, int64_t start) {
  try {
    K::Reset();
    for (int64_t i = start;; ++i) {
      if (write(fd, &i, sizeof i) != sizeof i) _exit(3);
      K::SaveAndBackup(Main, "GameData", ValueFor(i));
    }
  } catch (...) {
    _exit(2);
  }
}

int KillCount() {
  const char* env = std::getenv("WOBU_CRASH_KILLS");
  const int n = env ? std::atoi(env) : 0;
  return n > 0 ? n : 200;
}

struct Copies {
  int64_t main = -1;    // -1: absent
  int64_t backup = -1;
};

// Reads both copies as the next start of the game would; every failure is a test failure.
Copies ReadCopies(const test::ScopedDataDir& dir) {
  Copies c;
  K::Reset();
  if (dir.Exists("Main_Data.kemri")) {
    std::string text;
    try {
      text = K::Load<std::string>(Main, "GameData");
    } catch (const std::exception& e) {
      ADD_FAILURE() << "main copy unreadable: " << e.what();
    }
    auto step = StepOf(text);
    EXPECT_TRUE(step.has_value()) << "main copy is no value ever saved";
    c.main = step.value_or(-2);
  }
  if (K::ExistsBackup(Main, "GameData")) {
    auto step = StepOf(K::LoadBackup(Main, "GameData"));
    EXPECT_TRUE(step.has_value()) << "backup is no value ever saved";
    c.backup = step.value_or(-2);
  }
  PlayerPrefs::Close();  // the next writer opens the store itself
  return c;
}

TEST_F(KemriTest, KilledWriterLeavesTheLastOrThePreviousValueInBothCopies) {
  Random random(0xC0FFEE);
  const int kills = KillCount();
  Copies before;
  int64_t next = 0;
  int roundsWithSteps = 0;
  int mainBehind = 0;    // killed inside the file write
  int backupBehind = 0;  // killed between the file and the backup

  for (int round = 0; round < kills; ++round) {
    PlayerPrefs::Close();
    K::Reset();
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      Writer(fds[1], next);
    }
    close(fds[1]);
    // Let it get some steps in, then kill it at a random moment of the next one.
    const int steps = random.NextInt(4);
    int64_t last = -1;
    bool alive = true;
    for (int s = 0; s < steps && alive; ++s) alive = ReadAll(fds[0], &last, sizeof last);
    usleep(static_cast<useconds_t>(random.NextInt(1500)));
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the writer stopped by itself: " << status;
    int64_t marker;
    while (ReadAll(fds[0], &marker, sizeof marker)) last = marker;
    close(fds[0]);

    const Copies after = ReadCopies(dir);
    SCOPED_TRACE("round " + std::to_string(round) + ", last step begun " + std::to_string(last));
    if (last < 0) {
      EXPECT_EQ(after.main, before.main);
      EXPECT_EQ(after.backup, before.backup);
    } else {
      ++roundsWithSteps;
      // The step before `last` finished in this round, or it is what the copy held before.
      const int64_t mainBefore = last > next ? last - 1 : before.main;
      const int64_t backupBefore = last > next ? last - 1 : before.backup;
      EXPECT_TRUE(after.main == last || after.main == mainBefore) << after.main;
      mainBehind += after.main != last;
      backupBehind += after.main == last && after.backup != last;
      EXPECT_TRUE(after.backup == last || after.backup == backupBefore) << after.backup;
      next = last + 1;
    }
    EXPECT_FALSE(after.main < 0 && after.backup < 0 && next > 1) << "both copies lost";
    if (HasFailure()) break;
    before = after;
  }
  EXPECT_GT(roundsWithSteps, kills / 2) << "most kills land inside a save";
  RecordProperty("kills", kills);
  std::printf("%d kills: %d after a save began, %d inside the file write, %d between file and backup\n", kills,
              roundsWithSteps, mainBehind, backupBehind);
}

}  // namespace
}  // namespace wobu
