#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/time/TimeServer.h"
#include "engine/platform/Screen.h"
#include "engine/platform/SystemLanguage.h"

namespace wobu {

// What the command line asked for.
struct AppOptions {
  bool headless = false;
  int64_t frames = -1;  // quit after this many frames; -1 runs until the player quits
  double dt = 1.0 / 60.0;
  std::optional<uint64_t> seed;
  // Headless: the simulated UTC clock's start (ticks), instead of the wall clock's now.
  std::optional<int64_t> utcStart;
  std::string dataDir;
  std::string assetsDir;  // --assets: the game's assets folder instead of the one beside the program
  std::string startScene;
  std::string ads = "ready";
  std::string interstitials = "capped";  // always | capped | never
  std::vector<std::string> remote;
  std::string channel = "1000";
  // Window size in points, or the offscreen target in pixels when headless.
  int width = 375;
  int height = 667;
  bool noRender = false;   // headless without drawing at all (pure logic)
  std::string screenshot;  // write the last drawn frame here at exit
  bool autoplay = false;   // the built-in player plays from the title screen on
  int runs = 0;            // with autoplay: quit once this many runs are back on the title screen
  bool autoplayAccept = false;  // with autoplay: take the offers (watch their videos) and draw at the gacha
  std::string autoplaySkill;    // with autoplay: novice, casual or expert (default: expert)
  bool summary = false;    // print one JSON line about the runs at exit
  std::vector<int64_t> pressBackAt;  // frames at which the back key goes down
  // A tap (finger down at `frame`, up at the next) at a point of the 750 x 1334 reference frame,
  // origin top left, y down: where a designer measures a screen.
  struct Tap {
    int64_t frame = 0;
    float x = 0;
    float y = 0;
    bool operator==(const Tap&) const = default;
  };
  std::vector<Tap> tapAt;
  // The device language to report instead of the environment's (a stored choice still wins).
  std::optional<SystemLanguage> language;
  // The time servers the clock check asks (one or two; empty: the built-in pair).
  std::vector<TimeServer> timeServers;
  bool offline = false;  // the device reports no network
  // Insets of the screen to keep clear, as a notched phone reports them (output pixels).
  std::optional<SafeAreaInsets> safeArea;
};

// "375x667" into its two numbers (each 1..8192); false when malformed.
bool ParseSize(const std::string& text, int& width, int& height);

// "120:375,900" into a tap; false when malformed or outside the reference frame.
bool ParseTap(const std::string& text, AppOptions::Tap& tap);

// "88,0,68,0" (top, right, bottom, left) into insets (each 0..8192); false when malformed.
bool ParseSafeArea(const std::string& text, SafeAreaInsets& insets);

// Parses argv. Returns the exit status to leave with (0 after --help or --version, 2 for a bad
// option, with the message already printed), or nothing to go on and run the game.
std::optional<int> ParseCommandLine(int argc, char** argv, AppOptions& options);

}  // namespace wobu
