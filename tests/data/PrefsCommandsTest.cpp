// wobu-data prefs list|get, run as support staff would on a data folder.
#ifdef WOBU_DATA_TOOL
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "engine/storage/EncryptedKeyValueStore.h"
#include "engine/storage/PlayerPrefs.h"
#include "engine/storage/PrefsDatabase.h"
#include "support/ScopedDataDir.h"

namespace wobu {
namespace {

// The status stays at -1 when the tool could not be started or did not exit by itself, which none
// of the expected values match.
struct ToolRun {
  int status = -1;
  std::string out;
};

// Runs the tool in a child process and collects its standard output. The path of the tool becomes
// the first argument, as a program expects.
ToolRun Tool(std::vector<std::string> args) {
  args.insert(args.begin(), WOBU_DATA_TOOL);
  int fds[2];
  if (pipe(fds) != 0) return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    // The pointers refer into args, which stays alive until execv, and execv needs the closing
    // null pointer.
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    // Reached only if execv fails. _exit skips the exit handlers and buffered output that the
    // child inherited from the test process.
    _exit(127);
  }
  // While the parent holds a write end open, read() never reports the end of the output and the
  // loop below would not finish.
  close(fds[1]);
  ToolRun run;
  char buf[4096];
  ssize_t n;
  while ((n = read(fds[0], buf, sizeof buf)) > 0) run.out.append(buf, static_cast<std::size_t>(n));
  close(fds[0]);
  int status = 0;
  // Waiting comes after the output is drained, because a child blocked on a full pipe would never
  // exit.
  waitpid(pid, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

TEST(PrefsCommands, ListsAndGetsBothStoresWithoutChangingThem) {
  test::ScopedDataDir dir;
  PlayerPrefs::SetInt("GMS_FLAG", 1);
  PlayerPrefs::SetString("Main_Data?tag=GameData", "line one\nline\ttwo");
  PlayerPrefs::SetFloat("volume", 0.5f);
  EncryptedKeyValueStore::SetInt("rocketNum", 3);
  PlayerPrefs::Save();  // left open: the tool reads beside a running game

  const std::string& d = dir.path();
  struct Case {
    std::vector<std::string> args;
    int status;
    std::string out;
  };
  // Status 1 stands for a key or folder that is not found, 2 for a get without a key. A list
  // escapes newline and tab to keep one entry per line, whereas get prints the text as stored. The
  // key rocketNum is found only with --secure.
  const Case cases[] = {
      {{"prefs", "list", "--data-dir", d}, 0,
       "GMS_FLAG\tint\t1\nMain_Data?tag=GameData\tstring\tline one\\nline\\ttwo\nvolume\tfloat\t0.5\n"},
      {{"prefs", "get", "GMS_FLAG", "--data-dir", d}, 0, "1\n"},
      {{"prefs", "get", "Main_Data?tag=GameData", "--data-dir", d}, 0, "line one\nline\ttwo\n"},
      {{"prefs", "list", "--secure", "--data-dir", d}, 0, "rocketNum\tint\t3\n"},
      {{"prefs", "get", "rocketNum", "--secure", "--data-dir", d}, 0, "3\n"},
      {{"prefs", "get", "rocketNum", "--data-dir", d}, 1, ""},
      {{"prefs", "get", "absent", "--data-dir", d}, 1, ""},
      {{"prefs", "list", "--data-dir", d + "/nowhere"}, 1, ""},
      {{"prefs", "get", "--data-dir", d}, 2, ""},
  };
  for (const auto& c : cases) {
    const ToolRun run = Tool(c.args);
    EXPECT_EQ(run.status, c.status) << c.args[1] << " " << c.args[2];
    EXPECT_EQ(run.out, c.out) << c.args[1] << " " << c.args[2];
  }
  EXPECT_FALSE(dir.Exists("nowhere")) << "reading never creates a folder or a store";

  PlayerPrefs::Close();
  EXPECT_EQ(Tool({"prefs", "get", "GMS_FLAG", "--data-dir", d}).out, "1\n") << "and after the game closed it";
}

}  // namespace
}  // namespace wobu
#endif
