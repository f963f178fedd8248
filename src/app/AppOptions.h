#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace wobu {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  int64_t frames = -1;  // quit after this many frames; -1 runs until the player quits
  double dt = 1.0 / 60.0;
  std::optional<uint64_t> seed;
  std::string dataDir;
  std::string startScene;
  std::string ads = "ready";
  std::vector<std::string> remote;
  std::string channel = "1000";
};

// Parses argv. Returns the exit status to leave with (0 after --help or --version, 2 for a bad
// option, with the message already printed), or nothing to go on and run the game.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace wobu
