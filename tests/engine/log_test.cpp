// The log's console: lines written while it is held come out afterwards, in order.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "engine/base/Log.h"

namespace wobu {
namespace {

// stderr into a pipe for the test's life.
class StderrPipe {
 public:
  StderrPipe() {
    std::fflush(stderr);
    if (pipe(fds_) != 0) return;
    saved_ = dup(STDERR_FILENO);
    dup2(fds_[1], STDERR_FILENO);
  }
  ~StderrPipe() {
    std::fflush(stderr);
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    close(fds_[0]);
    close(fds_[1]);
  }
  // What reached stderr so far.
  std::string Read() {
    std::fflush(stderr);
    std::string out;
    char buffer[4096];
    for (;;) {
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fds_[0], &set);
      timeval none{0, 0};
      if (select(fds_[0] + 1, &set, nullptr, nullptr, &none) <= 0) break;
      const ssize_t n = read(fds_[0], buffer, sizeof buffer);
      if (n <= 0) break;
      out.append(buffer, static_cast<size_t>(n));
    }
    return out;
  }

 private:
  int fds_[2] = {-1, -1};
  int saved_ = -1;
};

TEST(LogTest, LinesWrittenWhileTheConsoleIsHeldComeOutAfterInOrder) {
  LogCapture capture;
  StderrPipe err;
  Log::Warning("before");
  EXPECT_EQ(err.Read(), "[warn] before\n");
  Log::HoldConsole(true);
  Log::Warning("one");
  Log::Error("two");
  Log::Info("quiet");  // below the console's level: never printed
  EXPECT_EQ(err.Read(), "");
  EXPECT_EQ(capture.Count("two"), 1) << "captures see every line at once";
  Log::HoldConsole(false);
  EXPECT_EQ(err.Read(), "[warn] one\n[error] two\n");
}

}  // namespace
}  // namespace wobu
