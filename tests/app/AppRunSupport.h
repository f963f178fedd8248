#pragma once
// The game's process run headless inside a test, kept after its last frame so the test can look
// at what it left on screen; several runs in one test each start as a fresh process would.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "app/AppOptions.h"
#include "game/RunFixture.h"
#include "services/leaderboard/GameCenterManager.h"
#include "services/leaderboard/SocialPlatform.h"

namespace wobu::test {

// What the process keeps between two runs of the game, back to a fresh start.
inline void FreshProcess() {
  run_test::ResetRunStatics();
  GameCenterManager::ResetForTests();
  SocialPlatform::ResetForTests();
}

// Headless at 750 x 1334 in `dataDir` for `frames`, with `taps` in the reference frame.
inline AppOptions HeadlessOptions(const std::string& dataDir, std::vector<AppOptions::Tap> taps, int64_t frames,
                                  uint64_t seed) {
  AppOptions o;
  o.headless = true;
  o.frames = frames;
  o.width = 750;
  o.height = 1334;
  o.seed = seed;
  o.dataDir = dataDir;
  o.tapAt = std::move(taps);
  return o;
}

inline std::unique_ptr<App> RunApp(const AppOptions& options) {
  FreshProcess();
  auto app = std::make_unique<App>(options);
  EXPECT_EQ(app->Run(), 0);
  return app;
}

}  // namespace wobu::test
