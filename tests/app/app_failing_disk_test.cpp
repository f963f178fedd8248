// The built-in player on a disk that takes no writes: the save-failed dialog opens at every save
// and the player presses its OK, so --autoplay --runs N still ends.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <nlohmann/json.hpp>

#include "app/App.h"
#include "run/autoplay/AutoPlayer.h"
#include "support/TempDir.h"

namespace wobu {
namespace {

TEST(AppFailingDiskTest, TheBuiltInPlayerPressesTheSaveFailedOkAndFinishesItsRuns) {
  test::TempDir dir(false);
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // No file may grow: every save of both copies fails, as on a full disk.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit none{0, 0};
    getrlimit(RLIMIT_FSIZE, &none);
    none.rlim_cur = 0;
    setrlimit(RLIMIT_FSIZE, &none);
    AppOptions o;
    o.headless = o.noRender = true;
    o.autoplay = true;
    o.runs = 2;
    o.seed = 7;
    o.frames = 60 * 60 * 30;  // a safety net far beyond two runs
    o.dataDir = dir.str();
    App app(o);
    if (app.Run() != 0) _exit(2);
    const auto summary = nlohmann::json::parse(AutoPlayer::SummaryJson());
    if (summary["runs"].size() != 2) _exit(3);
    if (summary["frames"].get<int64_t>() >= o.frames) _exit(4);
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace wobu
