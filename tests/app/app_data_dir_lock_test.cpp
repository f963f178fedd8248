// Two games on one data folder: the second one says so and leaves; the last writer no longer
// silently wins.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "app/App.h"
#include "engine/base/Log.h"
#include "engine/platform/DataDirLock.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

AppOptions Headless(const std::string& dir, int64_t frames) {
  AppOptions o;
  o.headless = o.noRender = true;
  o.frames = frames;
  o.dataDir = dir;
  return o;
}

TEST(AppDataDirLockTest, ASecondGameOnTheSameFolderExitsWithStatusOne) {
  test::TempDir dir(false);
  const pid_t first = fork();
  ASSERT_GE(first, 0);
  if (first == 0) {
    App app(Headless(dir.str(), 60 * 60 * 60));
    _exit(app.Run());
  }
  // Wait until the first game holds the folder.
  bool held = false;
  for (int i = 0; i < 400 && !held; ++i) {
    held = DataDirLock::HeldElsewhere(dir.str());
    if (!held) std::this_thread::sleep_for(std::chrono::milliseconds(25));
  }
  ASSERT_TRUE(held);

  LogCapture log;
  EXPECT_EQ(App(Headless(dir.str(), 5)).Run(), 1);
  EXPECT_EQ(log.Count(LogLevel::Error, "already running with the data folder " + dir.str()), 1);
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "Main_Data.kemri")) << "the second game wrote nothing";

  kill(first, SIGKILL);
  int status = 0;
  waitpid(first, &status, 0);
  // A killed game leaves no stale lock behind.
  EXPECT_FALSE(DataDirLock::HeldElsewhere(dir.str()));
  EXPECT_EQ(App(Headless(dir.str(), 5)).Run(), 0);
}

TEST(AppDataDirLockTest, TheLockFileIsNeverALink) {
  test::TempDir dir(false);
  test::TempDir elsewhere(false);
  std::filesystem::create_symlink(elsewhere.path() / "victim", dir.path() / DataDirLock::FileName);
  DataDirLock lock;
  std::string problem;
  EXPECT_EQ(lock.Acquire(dir.str(), &problem), DataDirLock::Result::Unavailable);
  EXPECT_NE(problem.find("is a link"), std::string::npos) << problem;
  EXPECT_FALSE(std::filesystem::exists(elsewhere.path() / "victim"));
}

}  // namespace
}  // namespace wobu
