/*
 * Starts child processes from an argument vector and, if asked, waits for them under a time limit.
 * Run builds on Spawn and polls the child until it ends or the deadline passes. IsOnPath starts
 * nothing; it walks PATH itself.
 */
#include "engine/platform/ProcessRunner.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <thread>

extern char** environ;

namespace wobu {

std::optional<pid_t> ProcessRunner::Spawn(const std::vector<std::string>& argv, bool quietOutput) {
  if (argv.empty() || argv[0].empty()) return std::nullopt;
#ifdef __EMSCRIPTEN__
  // A web page starts no programs.
  (void)quietOutput;
  return std::nullopt;
#endif
  std::vector<char*> args;
  // The pointers refer to argv's own strings, which must stay unchanged until the spawn call
  // returns. The list has to end with a null pointer.
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (quietOutput) posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return std::nullopt;
  // The child now belongs to the caller, who has to wait for it; Run does so below.
  return pid;
}

std::optional<int> ProcessRunner::Run(const std::vector<std::string>& argv, double timeoutSeconds) {
  const auto pid = Spawn(argv, true);
  if (!pid) return std::nullopt;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(timeoutSeconds);
  int status = 0;
  for (;;) {
    // WNOHANG returns 0 while the child still runs, so the loop can check the clock every 5 ms
    // instead of blocking.
    const pid_t done = waitpid(*pid, &status, WNOHANG);
    if (done == *pid) break;
    if (done < 0) return std::nullopt;
    if (std::chrono::steady_clock::now() >= deadline) {
      kill(*pid, SIGKILL);
      // SIGKILL can't be ignored, so this wait ends soon, and it removes the dead child from the
      // process table.
      waitpid(*pid, &status, 0);
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  if (!WIFEXITED(status)) return std::nullopt;
  return WEXITSTATUS(status);
}

bool ProcessRunner::IsOnPath(const std::string& program) {
  // A name with a slash would bypass the PATH search, so it is refused.
  if (program.empty() || program.find('/') != std::string::npos) return false;
  const char* path = std::getenv("PATH");
  std::string folders = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  size_t start = 0;
  // The <= lets a trailing colon count: in "/bin:" the second round starts at 5, the string's
  // length, and sees an empty folder.
  while (start <= folders.size()) {
    const size_t end = folders.find(':', start);
    std::string folder = folders.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // An empty PATH entry stands for the current folder, by long-standing Unix convention.
    if (folder.empty()) folder = ".";
    if (access((folder + "/" + program).c_str(), X_OK) == 0) return true;
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return false;
}

}  // namespace wobu
