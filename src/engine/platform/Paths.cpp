/*
 * Resolves the folders the game reads and writes. The data folder, the asset roots and the
 * pictures override live in function-local statics, created on first use, which the setters
 * overwrite. The data folder and asset roots are remembered, while the pictures folder is asked of
 * xdg-user-dir at each call unless an override is set.
 */
#include "engine/platform/Paths.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/base/Log.h"
#include "engine/platform/AssetPaths.h"

extern char** environ;

namespace wobu {
namespace {

std::string& DataDirStorage() {
  static std::string dir;
  return dir;
}

// The default lookup runs once, at the first call, even when that call comes from SetAssetRoots
// and its result is replaced at once. Nothing found leaves the list empty, and FindAsset then
// finds nothing.
std::vector<std::string>& Roots() {
  // Until the game names its checked folder, the one beside the program (tests, tools).
  static std::vector<std::string> roots = [] {
    const AssetPaths::Located found = AssetPaths::Find("", std::getenv(AssetPaths::kEnvironmentVariable),
                                                       AssetPaths::ProgramFolder());
    return found.folder.empty() ? std::vector<std::string>{} : std::vector<std::string>{found.folder};
  }();
  return roots;
}

std::string& PicturesOverride() {
  static std::string dir;
  return dir;
}

// The first line `xdg-user-dir PICTURES` prints, run without a shell.
std::string AskXdgUserDir() {
  int pipeFds[2];
  // Close-on-exec keeps both pipe ends out of the started program; the copy that dup2 puts on its
  // standard output doesn't inherit the flag and stays open.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, pipeFds[1], STDOUT_FILENO);
  char tool[] = "xdg-user-dir";
  char kind[] = "PICTURES";
  char* argv[] = {tool, kind, nullptr};
  pid_t pid = 0;
  const int rc = posix_spawnp(&pid, tool, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(pipeFds[1]);
  // The parent's own write end had to be closed first: while it is open, read would never report
  // the end of the output.
  std::string out;
  if (rc == 0) {
    char buffer[4096];
    for (;;) {
      const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
      if (n < 0 && errno == EINTR) continue;
      // Stops at the end of the output, on an error, or once more than 64 KiB have gathered.
      if (n <= 0 || out.size() > 65536) break;
      out.append(buffer, static_cast<size_t>(n));
    }
    int status = 0;
    // Collects the child so that it doesn't stay behind as a zombie; a signal interrupting the
    // wait just repeats it.
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Output of a tool that failed or was killed isn't trusted as a path.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) out.clear();
  }
  ::close(pipeFds[0]);
  const auto newline = out.find('\n');
  if (newline != std::string::npos) out.resize(newline);
  return out;
}

}  // namespace

std::string Paths::PicturesDir() {
  if (!PicturesOverride().empty()) return PicturesOverride();
  const std::string dir = AskXdgUserDir();
  std::error_code ec;
  const char* home = std::getenv("HOME");
  // Only an absolute path to an existing folder counts; the error_code overload reports trouble as
  // false instead of throwing.
  if (dir.empty() || dir.front() != '/' || !std::filesystem::is_directory(dir, ec)) return {};
  // Without a pictures folder set up, xdg-user-dir answers the home folder itself.
  if (home && std::filesystem::equivalent(dir, home, ec)) return {};
  return dir;
}

void Paths::SetPicturesDir(const std::string& dir) { PicturesOverride() = dir; }

std::string Paths::DefaultDataDir() {
  // A variable that is set but empty counts as unset, so it can't yield "/wobu-tower" at the file
  // system's root.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/wobu-tower";
  if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/wobu-tower";
  return "wobu-tower-data";
}

const std::string& Paths::DataDir() {
  std::string& dir = DataDirStorage();
  // Empty means not chosen yet, so SetDataDir("") brings the default back at the next call.
  if (dir.empty()) dir = DefaultDataDir();
  return dir;
}

void Paths::SetDataDir(const std::string& dir) { DataDirStorage() = dir; }

bool Paths::EnsureDataDir() {
  std::error_code ec;
  std::filesystem::create_directories(DataDir(), ec);
  if (ec) {
    // Every writer asks; the player needs to hear it once per folder.
    static std::string reported;
    // Remembers only the last folder reported, so switching to another failing folder logs again.
    if (reported != DataDir()) {
      reported = DataDir();
      Log::Error("Cannot create the data folder " + DataDir() + ": " + ec.message());
    }
    return false;
  }
  return true;
}

const std::vector<std::string>& Paths::AssetRoots() { return Roots(); }

void Paths::SetAssetRoots(std::vector<std::string> roots) { Roots() = std::move(roots); }

std::string Paths::FindAsset(const std::string& relative) {
  std::error_code ec;
  // Earlier roots win when several hold the same asset; a folder of that name is passed over.
  for (const auto& root : Roots()) {
    std::string candidate = root + "/" + relative;
    if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
  }
  return {};
}

}  // namespace wobu
